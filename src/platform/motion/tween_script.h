#pragma once

#include "platform/motion/animated_property.h"
#include "platform/motion/easing.h"

#include <algorithm>
#include <optional>

namespace platform {

/// A named tween as it was written: steps that follow one another.
struct TweenScript {
    struct Setting {
        PropertyPath target;
        Vec4 value{0};
    };

    struct Step {
        /// Set at once when the step begins, before its delay.
        std::vector<Setting> from;
        std::vector<Setting> to;
        float delay = 0;
        float seconds = 0.3f;
        Ease ease = Ease::OutExpo;

        /// The value as written: read back from the object, an angle would have lost its whole turns.
        std::optional<Vec4> startOf(const PropertyPath& target) const {
            const auto given = std::ranges::find(from, target, &Setting::target);
            return given == from.end() ? std::nullopt : std::optional(given->value);
        }
    };

    std::vector<Step> steps;
};

} // namespace platform
