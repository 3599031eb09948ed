#pragma once

namespace platform {

enum class Ease {
    Linear,
    /// Stays at the start, and jumps at the end.
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
};

/// How far a motion has come at the fraction `t` of its time: exactly 0 up to its start and 1 from its end. In between,
/// some curves overshoot.
float eased(Ease ease, float t);

} // namespace platform
