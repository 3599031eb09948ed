/*
 * Changes the colour of a text at once or over time, and writes fractions with a slash that keeps
 * its place. Both kinds of fade share one loop, which runs on game time.
 */
#include "dialogue/messages/label_text.h"

#include "frame/log/debug.h"
#include "platform/graphics/text/sprite_text.h"

namespace casebook {
namespace {

using platform::Color;
using platform::SpriteText;

Routine approach(Handle<SpriteText> target, Color color, Color to, float time, UpdateFinish finishCall) {
    const double start = frameClock().gameTime();
    // The loop ends early when the text is gone. With a time of 0 it is not entered, so `spent /
    // time` does not divide by zero.
    for (double spent = 0; target && spent < time; spent = frameClock().gameTime() - start) {
        // The blend starts from the last colour, not the first. With a time of 1 and frames of
        // 0.25, the steps leave 0.75, then 0.375, then about 0.094 of the difference.
        color = platform::blend(color, to, static_cast<float>(spent / time));
        target->setColor(color);
        co_await nextFrame();
    }
    // This is called even when the text has disappeared on the way.
    if (finishCall) {
        finishCall();
    }
}

} // namespace

Handle<SpriteText> requireLabel(const SceneObject& object) {
    const auto label = object.get<SpriteText>();
    if (!label) {
        Debug::LogError("This Class Necessary LabelText With Same Component");
    }
    return label;
}

void ColorAnimParam::describe(Fields& fields) {
    fields("WaitTime", WaitTime)("From", From)("To", To)("Time", Time);
}

Routine OperateLabelText::AlphaFade(Handle<SpriteText> target, float from, float to, float time,
                                    UpdateFinish finishCall) {
    if (target) {
        const Color color = target->color();
        co_await approach(target, withAlpha(color, from), withAlpha(color, to), time, std::move(finishCall));
    }
}

Routine OperateLabelText::ColorAnim(Handle<SpriteText> target, ColorAnimParam param, UpdateFinish finishCall) {
    if (target) {
        // With a `Time` of 0 the loop below does nothing, so the end colour has to be set here.
        target->setColor(param.Time == 0 ? param.To : param.From);
        co_await approach(target, param.From, param.To, param.Time, std::move(finishCall));
    }
}

void OperateLabelText::setColor(SpriteText& target, Color col) {
    target.setColor(col);
}

void DrawNumberFraction::describe(Fields& fields) {
    fields("labelText", labelText)("CurrentNumerator", CurrentNumerator)("Denominator", Denominator);
    fields("numberNum", numberNum)("DrawType", DrawType)("UseZeroPading", UseZeroPading);
}

void DrawNumberFraction::created() {
    if (!labelText) {
        labelText = requireLabel(object());
    }
}

void DrawNumberFraction::draw() {
    // With two digits, 3 of 12 reads "03 / 12". The width is kept at 1 or more.
    labelText->setText(UseZeroPading
                           ? format("{0:0{2}} / {1:0{2}}", CurrentNumerator, Denominator, std::max(numberNum, 1))
                           : paddedWithBlanks(CurrentNumerator) + '/' + paddedWithBlanks(Denominator));
}

std::string DrawNumberFraction::paddedWithBlanks(int number) const {
    const std::string digits = std::to_string(number);
    const auto cells = static_cast<float>(numberNum);
    // Half the width of the full cells: size 20, spacing 2 and two cells give (40 + 2) / 2 = 21.
    // Digits 10 wide and a blank of 5 then leave room for 2.2 blanks, cut to 2.
    const float room = (labelText->characterSize() * cells + labelText->characterSpacing() * (cells - 1)) / 2;
    const float blank = labelText->widthOf(" ");
    const float blanks = blank > 0 ? (room - labelText->widthOf(digits)) / blank : 0;
    // Digits wider than the room get no blanks; a negative count must not reach the cast.
    return std::string(static_cast<size_t>(std::max(blanks, 0.0f)), ' ') + digits;
}

} // namespace casebook
