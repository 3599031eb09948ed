/*
 * Sets up a camera point and decides how its button looks. `init` gives the point its index and
 * passes it on to the button, and has to run before the index can be relied on. Markers are looked
 * up by name in the spot on each call, so the answers follow their present state.
 */
#include "exploration/camera/camera_param.h"

#include "exploration/camera/camera_point_setting.h"
#include "exploration/markers/marker.h"
#include "exploration/spot_config.h"

#include <algorithm>

namespace casebook {

void CameraPointFlag::describe(Fields& fields) {
    SpotCondition::describe(fields);
    fields("IsNew", IsNew);
}

void CameraParam::describe(Fields& fields) {
    fields("PlacePosition", PlacePosition)("Position", Position)("Angle", Angle)("Angle2D", Angle2D);
    fields("ZoomDistance", ZoomDistance)("Button", Button)("MarkerParams", MarkerParams)("Flags", Flags);
}

void CameraParam::init(const Handle<EventSetBirdsEyeView>& viewBtn, int index) {
    index_ = index;
    Button->setPointParamIdx(index);
    Button->setPointViewButton(viewBtn);
    // Brings the angle into the range above 0 and up to 360 by a single turn: -90 becomes 270, 0
    // becomes 360 and 370 becomes 10.
    if (Angle.y <= 0) {
        Angle.y += 360;
    } else if (Angle.y > 360) {
        Angle.y -= 360;
    }
}

std::vector<Handle<Marker>> CameraParam::markers() const {
    std::vector<Handle<Marker>> markers;
    for (const MarkerParam& entry : MarkerParams) {
        if (const auto marker = SpotConfig::getMarker(entry.EviObjName)) {
            markers.push_back(marker);
        }
    }
    return markers;
}

bool CameraParam::isFinished() const {
    // Entries whose marker the spot lacks, or whose flags do not hold, do not count against the
    // point. One without entries is finished.
    return std::ranges::none_of(MarkerParams, [](const MarkerParam& entry) {
        const auto marker = SpotConfig::getMarker(entry.EviObjName);
        return marker && entry.isCheckFlags() && !marker->isLook();
    });
}

void CameraParam::showButton() const {
    using enum CameraPointSetting::eObjType;
    const bool isFin = isFinished();
    const auto rule = std::ranges::find_if(Flags, &CameraPointFlag::isCheckFlags);
    const bool hasRule = rule != Flags.end();
    // When flags are listed but none holds, the parts are left untouched, so the caller has to
    // hide them beforehand. A new point shows "new" even if it is finished, never both marks.
    if (hasRule || Flags.empty()) {
        const bool isNew = hasRule && rule->IsNew;
        Button->setActive(New, isNew);
        Button->setActive(Fin, isFin && !isNew);
        Button->setActive(Point, true);
    }
    Button->setCameraPointColor(isFin);
}

} // namespace casebook
