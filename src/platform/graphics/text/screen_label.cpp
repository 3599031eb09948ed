/*
 * Turns the enabled labels into one draw pass. A label joins the roster when it is enabled and
 * leaves it when it is disabled, and `recordAll()` walks that roster and sets each text anew at
 * every call.
 */
#include "platform/graphics/text/screen_label.h"

#include "platform/graphics/draw_list.h"
#include "platform/graphics/screen.h"
#include "platform/scenes/fields.h"
#include "platform/world/roster.h"

#include <glm/ext/matrix_transform.hpp>

namespace platform {

void ScreenLabel::describe(Fields& fields) {
    fields("Text", Text)("Position", Position)("Anchor", Anchor)("Alignment", Alignment);
    fields("Color", Color)("Font", Font)("CharacterSize", CharacterSize);
}

void ScreenLabel::enabled() {
    Roster<ScreenLabel>::join(*this);
}

void ScreenLabel::disabled() {
    Roster<ScreenLabel>::leave(*this);
}

DrawPass ScreenLabel::recordAll() {
    const Vec2 screen = Screen::size();
    DrawPass pass;
    for (const ScreenLabel* label : Roster<ScreenLabel>::members()) {
        const TextStyle style{.font = label->Font,
                              .characterSize = label->CharacterSize,
                              .anchor = label->Anchor,
                              .alignment = label->Alignment};
        DrawItem& item = pass.items.emplace_back();
        item.what = DrawnText{std::make_shared<TextLayout>(label->Text, style), {.outline = 1.5f}};
        // `Position` times the screen size gives a pixel: {0, 1} on a screen of 1280 by 720 is (0,
        // 720), the upper left corner. The pass's own lens turns that into a world place.
        item.toWorld = glm::translate(Mat4(1), pass.lens.screenToWorld({label->Position * screen, 1}, screen));
        item.color = label->Color;
    }
    return pass;
}

} // namespace platform
