#pragma once

#include "platform/motion/animated_property.h"
#include "platform/motion/easing.h"

#include <optional>

namespace platform {

/// Keyframes for an object and those below it.
struct Clip {
    struct Key {
        float time = 0;
        /// Of the way to this key from the one before.
        Ease ease = Ease::Linear;
        /// None stands for the value that the clip found when it started.
        std::optional<Vec4> value;
    };

    struct Track {
        PropertyPath target;
        /// At least one, in the order of their times.
        std::vector<Key> keys;

        Vec4 valueAt(float time, Vec4 start) const;
        /// The first value that it gives outright.
        Vec4 firstValue() const;
    };

    std::vector<Track> tracks;
    float length = 0;
    bool loops = false;
};

} // namespace platform
