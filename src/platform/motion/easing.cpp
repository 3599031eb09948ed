/*
 * Maps a fraction of time to a fraction of the way travelled. The in curves are written out as
 * plain functions, and `out` and `inOut` take one of them by pointer to build the mirrored forms.
 * `eased` answers both ends itself, so a curve is evaluated only between them and rounding cannot
 * spoil the exact 0 and 1.
 */
#include "platform/motion/easing.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

using std::numbers::pi_v;

// Each curve eases in; the other forms are its mirror images.
using Curve = float (*)(float);

float sine(float t) {
    return 1 - std::cos(t * pi_v<float> / 2);
}

float quad(float t) {
    return t * t;
}

float cubic(float t) {
    return t * t * t;
}

float expo(float t) {
    // As 2^10 - 1 is 1023, this runs from 0 to 1; halfway through it has reached only 31 / 1023,
    // about 0.03.
    return (std::exp2(10 * t) - 1) / 1023;
}

/// Draws back by a tenth before it sets off.
float back(float t) {
    constexpr float pull = 1.7f;
    // Negative until t is 1.7 / 2.7, about 0.63, and lowest near 0.42.
    return t * t * ((pull + 1) * t - pull);
}

/// Hops that grow, and half of a last one.
float bounce(float t) {
    // The angle falls from 3.5 pi to 0, so the cosine starts at a zero, passes three more and ends
    // at 1.
    return quad(t) * std::abs(std::cos(3.5f * pi_v<float> * (1 - t) * (2 - t) / 2));
}

float elastic(float t) {
    return expo(t) * std::cos(6.5f * pi_v<float> * (1 - t));
}

float out(Curve in, float t) {
    // Runs the curve backwards and upside down: for `quad` at 0.25 it gives 1 - 0.75 * 0.75 =
    // 0.4375.
    return 1 - in(1 - t);
}

float inOut(Curve in, float t) {
    // Both halves give 0.5 in the middle, because each curve reaches 1 at 1. For `quad` at 0.75
    // this is 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::InSine: return sine(t);
        case Ease::OutSine: return out(sine, t);
        case Ease::InOutSine: return inOut(sine, t);
        case Ease::InQuad: return quad(t);
        case Ease::OutQuad: return out(quad, t);
        case Ease::InOutQuad: return inOut(quad, t);
        case Ease::InCubic: return cubic(t);
        case Ease::OutCubic: return out(cubic, t);
        case Ease::InOutCubic: return inOut(cubic, t);
        case Ease::InExpo: return expo(t);
        case Ease::OutExpo: return out(expo, t);
        case Ease::InOutExpo: return inOut(expo, t);
        case Ease::InBack: return back(t);
        case Ease::OutBack: return out(back, t);
        case Ease::InOutBack: return inOut(back, t);
        case Ease::OutBounce: return out(bounce, t);
        case Ease::OutElastic: return out(elastic, t);
    }
    // Reached only by a value that is none of the enumerators, which then moves linearly.
    return t;
}

} // namespace platform
