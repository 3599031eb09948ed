/*
 * Draws the debug menu and moves between its pages. Each GUI pass fits the sizes to the screen,
 * draws the current page's items, then the floor panel with the pages below it and the option
 * panel with the way back. Scaling writes into the skin's font sizes, so the first values are kept
 * and put back when the menu goes.
 */
#include "debug/menu/debug_menu.h"

#include "debug/debug_menu_factory.h"
#include "debug/menu/debug_menu_base.h"
#include "platform/base/report.h"
#include "platform/graphics/screen.h"
#include "platform/gui/gui.h"

namespace casebook {

using platform::Gui;
using platform::Rect;

void DebugMenu::describe(Fields& fields) {
    fields("DefaultResolution", DefaultResolution)("Skin", Skin);
    fields("FloorMenu", FloorMenu)("OptionMenu", OptionMenu)("MenuArea", MenuArea);
    fields("CenterButtonWidth", CenterButtonWidth)("SideButtonWidth", SideButtonWidth)("ButtonHeight", ButtonHeight);
    fields("IsRatioConsider", IsRatioConsider);
}

void DebugMenu::created() {
    if (!Skin) {
        platform::report(platform::Severity::Error, "Skin NULL !!");
        // Without a skin nothing can be drawn, so the menu is switched off and Service::created()
        // is not reached.
        setEnabled(false);
        return;
    }
    if (isInstance()) {
        platform::report(platform::Severity::Warning, "loaded instance");
    }
    Service::created();
}

void DebugMenu::becameInstance() {
    // The sizes must be read before fitToScreen() overwrites them, as both later scaling and the
    // final restore start from them.
    initButtonFontSize_ = Skin->Button.FontSize;
    initBoxFontSize_ = Skin->Box.FontSize;
    fitToScreen();
}

void DebugMenu::destroyed() {
    // Only the instance has saved font sizes, so another menu must not write its own back.
    if (Instance() == this && Skin) {
        Skin->Button.FontSize = initButtonFontSize_;
        Skin->Box.FontSize = initBoxFontSize_;
    }
}

Routine DebugMenu::firstRun() {
    for (const auto& child : object().children()) {
        // The assignment is intended: the first child with a page wins, and with none the handle
        // ends up null.
        if ((currentMenu_ = child->get<DebugMenuBase>())) {
            break;
        }
    }
    return {};
}

// The old page loses focus before the new one gains it, and both learn whether this is a return.
// The new menu must not be null.
void DebugMenu::setCurrentMenu(Handle<DebugMenuBase> menu, bool bReturn) {
    if (currentMenu_) {
        currentMenu_->OnLostFocusMenu(bReturn);
    }
    currentMenu_ = std::move(menu);
    currentMenu_->OnFocusMenu(bReturn);
}

void DebugMenu::fitToScreen() {
    if (IsRatioConsider) {
        updateResolutionRate();
        updateFontSize();
    }
}

void DebugMenu::updateResolutionRate() {
    // A 1920x960 screen with a default of 960x640 gives a rate of (2, 1.5).
    resolutionRate_ = Vec2(platform::Screen::size()) / DefaultResolution;
}

void DebugMenu::updateFontSize() {
    // Scales from the saved size, not the present one, or the font would grow or shrink further
    // with every pass.
    Skin->Button.FontSize = getFontSize(initButtonFontSize_);
    Skin->Box.FontSize = getFontSize(initBoxFontSize_);
}

int DebugMenu::getFontSize(int referenceSize) const {
    return static_cast<int>(multiplyHeigth(static_cast<float>(referenceSize), resolutionRate_.y));
}

Rect DebugMenu::multiplyRect(Rect rect, Vec2 vec) {
    // With a rate of (2, 1.5), {10, 20, 300, 400} becomes {20, 30, 600, 600}.
    return {rect.x * vec.x, rect.y * vec.y, rect.width * vec.x, rect.height * vec.y};
}

Rect DebugMenu::onScreen(Rect rect) const {
    return IsRatioConsider ? multiplyRect(rect, resolutionRate_) : rect;
}

void DebugMenu::guiPass() {
    // Repeated on each pass, so a change of screen size is followed at once.
    fitToScreen();
    if (currentMenu_) {
        currentMenu_->drawMenuItems();
    }
    drawPanel(FloorMenu, &DebugMenu::drawFloor);
    drawPanel(OptionMenu, &DebugMenu::drawOptions);
}

void DebugMenu::drawPanel(MenuInfo& panel, void (DebugMenu::*drawWidgets)()) {
    setLayoutOption(IsRatioConsider ? multiplyVec2(panel.ButtonSize, resolutionRate_) : panel.ButtonSize);
    // The area and the scroll view last until the end of this method, so the widgets are drawn
    // inside both.
    const platform::GuiArea area(onScreen(panel.Area));
    const platform::GuiScrollView view(panel.scrollPos_, Skin->ScrollView);
    (this->*drawWidgets)();
}

void DebugMenu::drawFloor() {
    if (!currentMenu_) {
        return;
    }
    Gui::box(currentMenu_->getMenuName(), widgetSize_, Skin->Box);
    for (const auto& page : currentMenu_->getMenus()) {
        if (button(page->getMenuName())) {
            FocusMenu(page);
            // One press is enough for a pass; the remaining pages are not drawn in it.
            break;
        }
    }
}

void DebugMenu::drawOptions() {
    if (const auto parent = currentMenu_ ? currentMenu_->getParent() : nullptr) {
        if (button("Return")) {
            setCurrentMenu(parent, true);
        }
    } else if (currentMenu_) {
        // A top page has no parent, so a blank box takes the place of the Return button.
        Gui::box("", widgetSize_, Skin->Box);
    }
    if (button(isRepeat_ ? "Repeated" : "Repeat")) {
        isRepeat_ = !isRepeat_;
    }
    if (button("Closed")) {
        DebugMenuFactory::Instance()->destroyDebugMenu();
    }
}

bool DebugMenu::button(std::string_view text) const {
    return Gui::button(text, widgetSize_, Skin->Button);
}

} // namespace casebook
