#pragma once

#include "frame/vocabulary.h"

#include <array>

namespace casebook {

class EventChangeCamera;
class EventSetBirdsEyeView;

/// A camera point's button on the overlay: its children "point", and the marks "new" and "fin". When "point" carries
/// no `EventChangeCamera` it is a move point, which keeps its colour and does what its own commands say.
class CameraPointSetting final : public Component {
public:
    enum class eObjType { New, Fin, Point, Max, All };

    void setPointParamIdx(int idx);
    void setPointViewButton(const Handle<EventSetBirdsEyeView>& view);

    void setActive(eObjType type, bool flag);
    void setCameraPointColor(bool isFin);
    void setPosition(float x, float y);
    void setPointAngle(float angle, float camAngle);

private:
    void created() override;
    Routine firstRun() override;

    const Handle<SceneObject>& point() const { return objs_[size_t(eObjType::Point)]; }

    std::array<Handle<SceneObject>, size_t(eObjType::Max)> objs_;
    /// Empty on a move point.
    Handle<EventChangeCamera> changeCamera_;
};

} // namespace casebook
