#pragma once

#include "platform/gui/gui_skin.h"

#include <span>

// The immediate-mode GUI. A component describes its widgets anew in every `guiPass()`:
//
//     const GuiArea area({0, 0, 275, 385});
//     const GuiScrollView view(scrollPosition_, skin->ScrollView);
//     if (Gui::button("Close", {250, 50}, skin->Button)) { ... }
//
// Places and sizes are pixels, counted from the top left of the screen. Widgets follow each other downwards,
// `Gui::spacing` apart.
namespace platform {

/// A widget as the player sees it.
struct GuiWidget {
    std::string text;
    /// The part that is not scrolled or clipped away, in screen pixels from the bottom left, as the pointer counts.
    Rect screenRect;
    GuiStyle style;

    bool isVisible() const { return screenRect.width > 0 && screenRect.height > 0; }
};

class Gui {
public:
    static constexpr float spacing = 4;

    /// True once for each click.
    static bool button(std::string_view text, Vec2 size, const GuiStyle& style = GuiSkin::plainButton);
    /// True in every pass while it is held.
    static bool repeatButton(std::string_view text, Vec2 size, const GuiStyle& style = GuiSkin::plainButton);
    /// A centred text on a panel.
    static void box(std::string_view text, Vec2 size, const GuiStyle& style);
    /// A text in the top left of its room.
    static void label(std::string_view text, Vec2 size, const GuiStyle& style = {});
    /// Returns `text` with this pass's edits.
    static std::string textField(std::string text, Vec2 size, const GuiStyle& style);

    /// The widgets of the latest pass, in the order they were drawn.
    static std::span<const GuiWidget> widgets();
    /// Whether a panel or a button lies at that screen pixel. A press there is not for the controls beneath.
    static bool covers(Vec2 screenPoint);
    /// Whether the pointer went down in this frame, anywhere but on a panel or a button.
    static bool pointerWentDownOutside();

    /// Lets every component describe its widgets.
    static void runPass();
};

/// While this lives, widgets start at the top left of `rect` and are clipped to it.
class GuiArea {
public:
    explicit GuiArea(Rect rect);
    GuiArea(const GuiArea&) = delete;
    ~GuiArea();
};

/// While this lives, widgets follow each other to the right.
class GuiRow {
public:
    GuiRow();
    GuiRow(const GuiRow&) = delete;
    ~GuiRow();
};

/// Scrolls the rest of an area by a drag, the wheel or a bar. `position` says how far, and is updated when this goes.
class GuiScrollView {
public:
    GuiScrollView(Vec2& position, const GuiStyle& style);
    GuiScrollView(const GuiScrollView&) = delete;
    ~GuiScrollView();

private:
    Vec2& position_;
    Rect view_;
    Vec2 contentStart_;
    unsigned id_;
};

} // namespace platform
