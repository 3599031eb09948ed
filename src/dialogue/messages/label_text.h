#pragma once

#include "frame/vocabulary.h"

namespace platform {
class SpriteText;
}

namespace casebook {

/// The text on that object. A missing one is logged.
Handle<platform::SpriteText> requireLabel(const SceneObject& object);

/// One step of a colour animation.
struct ColorAnimParam {
    /// Before the step starts.
    float WaitTime = 0;
    platform::Color From = platform::white;
    platform::Color To = platform::white;
    float Time = 1;

    void describe(Fields& fields);
};

using UpdateFinish = std::function<void()>;

/// Animations of a text's colour. Each frame closes a growing share of what is left, so they arrive early and softly.
namespace OperateLabelText {

Routine AlphaFade(Handle<platform::SpriteText> target, float from, float to, float time, UpdateFinish finishCall);
Routine ColorAnim(Handle<platform::SpriteText> target, ColorAnimParam param, UpdateFinish finishCall);
void setColor(platform::SpriteText& target, platform::Color col);

} // namespace OperateLabelText

/// Writes a fraction, such as a page counter, whose slash stays in place.
class DrawNumberFraction final : public Component {
public:
    enum class eDrawType { AlignmentRight };

    Handle<platform::SpriteText> labelText;
    int CurrentNumerator = 1;
    int Denominator = 1;
    /// The digits, or character cells, of each number.
    int numberNum = 2;
    eDrawType DrawType = eDrawType::AlignmentRight;
    bool UseZeroPading = false;

    void describe(Fields& fields) override;
    void draw();
    void setTextColor(platform::Color col) { OperateLabelText::setColor(*labelText, col); }

private:
    void created() override;
    std::string paddedWithBlanks(int number) const;
};

} // namespace casebook
