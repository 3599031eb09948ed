#pragma once

#include "exploration/markers/marker_param.h"
#include "exploration/spot_conditions.h"

namespace casebook {

class CameraPointSetting;
class EventSetBirdsEyeView;
class Marker;

/// A condition under which a camera point's button shows.
struct CameraPointFlag : SpotCondition {
    bool IsNew = false;

    void describe(Fields& fields);
};

/// A camera point: a close view of a part of the room, with the markers that can be found there.
class CameraParam {
public:
    /// Where in the room its button stands, and where the flight to it heads.
    Vec3 PlacePosition{0};
    Vec3 Position{0};
    Vec3 Angle{0};
    float Angle2D = 0;
    /// How far the zoom can take the camera from `Position`.
    float ZoomDistance = 0;
    Handle<CameraPointSetting> Button;
    std::vector<MarkerParam> MarkerParams;
    /// The first that holds decides. With none listed the button always shows.
    std::vector<CameraPointFlag> Flags;

    void describe(Fields& fields);

    void init(const Handle<EventSetBirdsEyeView>& viewBtn, int index);
    /// -1 before `init`.
    int getIndex() const { return index_; }

    /// Those of its entries that the spot has.
    std::vector<Handle<Marker>> markers() const;
    /// Whether every marker that the flags let show here has been looked at.
    bool isFinished() const;
    /// Shows the button, if its flags let it, with the mark and the colour that are due.
    void showButton() const;

private:
    int index_ = -1;
};

} // namespace casebook
