/*
 * Finds a track's value at a given time by blending the two keys around it.
 */
#include "platform/motion/clip.h"

#include <algorithm>

namespace platform {

Vec4 Clip::Track::valueAt(float time, Vec4 start) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // Outside the keys the nearest one holds. Between them `last.time <= time < next->time`, so
    // the division below is never by zero. With keys at 0 and 2, time 0.5 gives 0.25 before
    // easing.
    if (next == keys.begin() || next == keys.end()) {
        return (next == keys.begin() ? keys.front() : keys.back()).value.value_or(start);
    }
    const Key& last = *std::prev(next);
    const float progress = eased(next->ease, (time - last.time) / (next->time - last.time));
    return glm::mix(last.value.value_or(start), next->value.value_or(start), progress);
}

Vec4 Clip::Track::firstValue() const {
    const auto given = std::ranges::find_if(keys, [](const Key& key) { return key.value.has_value(); });
    return given == keys.end() ? Vec4(0) : *given->value;
}

} // namespace platform
