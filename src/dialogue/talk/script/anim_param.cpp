/*
 * Draws the random part of a pause and keeps it, so getInterval() repeats the same pause until
 * calcInterval() draws anew.
 */
#include "dialogue/talk/script/anim_param.h"

#include "platform/base/random.h"

namespace casebook {

void AnimParam::describe(Fields& fields) {
    fields("ShowTime", ShowTime)("Interval", Interval)("IntervalRandValue", IntervalRandValue);
    fields("RepeatBlinkPercent", RepeatBlinkPercent);
}

float AnimParam::calcInterval() {
    intervalValue_ = platform::randomFloat(0, IntervalRandValue);
    return getInterval();
}

} // namespace casebook
