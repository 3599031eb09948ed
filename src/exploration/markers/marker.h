#pragma once

#include "exploration/markers/marker_base.h"

namespace casebook {

class Line;

/// What the player taps to examine a touch object. Its material shows whether that has been looked at.
class Marker final : public MarkerBase {
public:
    /// The name of its object, a child of the touch object.
    static constexpr std::string_view childName = "marker_point";

    Routine onStart() override;

    // The look flag is in the current set of the save record's working copy, and is shared by all variants.
    bool isLook() const;
    void setMarkerLookFlg(bool flg);

    // These change the variants' markers too.
    void setMerkerLookMat();
    void resetMerkeMat();
    void updateMaterial();

    Handle<Line> getLine() const;

private:
    void lateFrame() override;

    platform::MaterialRef dueMaterial() const;
    void shareMaterial(const platform::MaterialRef& material);

    /// None for a badly named touch object.
    std::optional<int> uniqueID_;
};

} // namespace casebook
