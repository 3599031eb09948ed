/*
 * Draws two rows of arrow buttons and applies the pressed direction to the eye and mouth frames of
 * the talkers on stage, then labels the parts with their new values. The buttons are read once per
 * pass, before the loop, so one press changes the collected frames by the same step. The upper row
 * moves and the lower one scales.
 */
#include "debug/talk/parts_editor.h"

#include "debug/debug_text.h"
#include "dialogue/talk/stage/talk_resources.h"
#include "dialogue/talk/talkers/talker.h"
#include "platform/graphics/screen.h"
#include "platform/gui/gui.h"

namespace casebook {
namespace {

using platform::Gui;
using platform::GuiArea;

struct Arrow {
    std::string_view sign;
    Vec3 way;
};

constexpr std::array<Arrow, 4> arrows{{{"<", {-1, 0, 0}}, {">", {1, 0, 0}}, {"↑", {0, 1, 0}}, {"↓", {0, -1, 0}}}};

// In pixels, whatever the size of the screen.
constexpr Vec2 buttonSize{64, 64};
constexpr Vec2 buttonPitch{100, 72};
constexpr Vec2 readoutSize{256, 32};
constexpr float readoutPitch = 16;

constexpr platform::Color positionColor{1, 0, 0, 1};
constexpr platform::Color scaleColor{1, 0, 1, 1};

// Goes place by place, and for a talker right eye, left eye, mouth. Frames of one part are
// therefore neighbours in the list, which the comparison in drawPartsEditor relies on. Empty
// places add nothing.
PartFrames partsOnStage(const TalkResources& stage) {
    PartFrames parts;
    for (const auto pos : TalkResources::AllPositions) {
        if (const auto talker = stage.talkerAt(pos)) {
            for (const auto frames :
                 {&Talker::getPoseRightEyeObj, &Talker::getPoseLeftEyeObj, &Talker::getPoseMouthObj}) {
                std::ranges::copy(std::invoke(frames, *talker, stage.directionAt(pos)), std::back_inserter(parts));
            }
        }
    }
    return parts;
}

/// A row of the four arrows. Gives the way of the one that is pressed.
std::optional<Vec3> drawArrows(float y, std::string_view caption, bool repeats) {
    std::optional<Vec3> pressed;
    for (float x = 0; const Arrow& arrow : arrows) {
        const GuiArea area({x, y, buttonSize.x, buttonSize.y});
        if (repeats ? Gui::repeatButton(format("{0}{1}{1}", caption, arrow.sign), buttonSize)
                    : Gui::button(format("{}{}", caption, arrow.sign), buttonSize)) {
            pressed = arrow.way;
        }
        x += buttonPitch.x;
    }
    return pressed;
}

// The font size follows the screen's height within 8 to 16: a height of 480 gives 10, and 1080
// would give 22 but is held at 16, the distance between the two lines.
void drawReadout(Vec2 corner, Vec2 values, platform::Color color) {
    // Small enough that the lines of two talkers who stand side by side stay apart.
    const int fontSize = std::clamp(platform::Screen::height() / 48, 8, static_cast<int>(readoutPitch));
    const GuiArea area({corner.x, corner.y, readoutSize.x, readoutSize.y});
    Gui::label(format(" X = {} Y = {}", debugText(values.x), debugText(values.y)), readoutSize, {fontSize, color});
}

void drawReadouts(const SceneObject& part) {
    const Vec3 place = part.position();
    const Vec2 corner{TalkResources::getChange2DPosX(place.x), TalkResources::getChange2DPosY(place.y)};
    drawReadout(corner, part.localPosition(), positionColor);
    drawReadout(corner + Vec2(0, readoutPitch), part.localScale(), scaleColor);
}

} // namespace

void drawPartsEditor(const TalkResources& stage) {
    const auto move = drawArrows(0, "", stage.debugRepeatButton);
    const auto stretch = drawArrows(buttonPitch.y, "Scale\n", stage.debugRepeatButton);
    Handle<SceneObject> previous;
    for (const auto& part : partsOnStage(stage)) {
        if (move) {
            part->setPosition(part->position() + *move * stage.debugAddMovePartsValue);
        }
        if (stretch) {
            // The same arrows serve as signs here: "<" takes the step off the x scale, and "↑"
            // adds it to the y scale.
            part->setLocalScale(part->localScale() + *stretch * stage.debugAddScalePartsValue);
        }
        // The frames of one part mostly lie on top of each other.
        if (!previous || previous->position() != part->position() || previous->localScale() != part->localScale()) {
            drawReadouts(*part);
        }
        // Set after the edits, so the next frame, which has had the same step, is compared with
        // changed values and still counts as a duplicate.
        previous = part;
    }
}

} // namespace casebook
