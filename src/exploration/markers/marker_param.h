#pragma once

#include "frame/events/flags/flag_conditions.h"

namespace casebook {

/// When a touch object's marker shows at one camera point.
struct MarkerParam {
    std::string EviObjName;
    /// The range of the zoom slider, with both its ends.
    float Min = 0;
    float Max = 1;
    /// Any one of them suffices; none means always.
    std::vector<FlagCheck> Flags;

    void describe(Fields& fields);

    bool isContain(float value) const { return Min <= value && value <= Max; }
    bool isCheckFlags() const;
};

} // namespace casebook
