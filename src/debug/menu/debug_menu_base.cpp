/*
 * Runs one GUI pass of a menu page and keeps what was pressed in it. drawMenuItems() clears the
 * old presses, lets the page draw its rows, which record presses in `buttonInfos_` under their
 * item numbers, and then calls execute(), where the page reads them back by the same numbers.
 * Nothing is drawn until onStart() has found the menu.
 */
#include "debug/menu/debug_menu_base.h"

#include "debug/menu/debug_menu.h"
#include "platform/base/report.h"
#include "platform/gui/gui.h"

namespace casebook {
namespace {

using platform::Gui;

/// What a text field holds besides its label. Nothing, once the label has been cut short.
std::string withoutLabel(std::string edited, std::string_view label) {
    if (edited.size() < label.size()) {
        return {};
    }
    // Takes out the label wherever it stands: "Name : Bob" with the label "Name : " leaves "Bob".
    // An empty label is skipped, because find() would match it every time and the loop would never
    // end.
    for (std::size_t at = 0; !label.empty() && (at = edited.find(label, at)) != std::string::npos;) {
        edited.erase(at, label.size());
    }
    return edited;
}

} // namespace

Routine DebugMenuBase::onStart(int itemMax, std::string name) {
    if (const auto above = object().parent()) {
        parent_ = above->get<DebugMenuBase>();
    }
    for (const auto& child : object().children()) {
        std::ranges::copy(child->getAll<DebugMenuBase>(), std::back_inserter(menuList_));
    }
    menuName_ = std::move(name);
    // The name and the related pages are set before this wait, `menu_` only after it. Drawing
    // needs `menu_`, so `isStarted_` is raised last.
    co_await until(&DebugMenu::isInstance);
    menu_ = DebugMenu::Instance();
    setItemMax(itemMax);
    isStarted_ = true;
}

void DebugMenuBase::drawMenuItems() {
    if (!isStarted_) {
        return;
    }
    setup();
    {
        const platform::GuiArea area(menu_->getMenuArea());
        const platform::GuiScrollView view(scrollPos_, menu_->Skin->ScrollView);
        draw();
    }
    execute();
}

void DebugMenuBase::setup() {
    // A row that isn't drawn in this pass would otherwise keep its old press and act on it again.
    for (ButtonInfo& row : buttonInfos_) {
        row.LButton = row.RButton = row.CButton = false;
    }
}

bool DebugMenuBase::checkIndex(int itemID) const {
    const bool isValid = itemID >= 0 && itemID < std::ssize(buttonInfos_);
    if (!isValid) {
        platform::report(platform::Severity::Warning, "itemID Over : {}", itemID);
    }
    return isValid;
}

void DebugMenuBase::drawItem(int itemID, std::string_view text, eItemType type) {
    if (isStarted_ && checkIndex(itemID)) {
        ButtonInfo& row = buttonInfos_[itemID];
        const platform::GuiRow line;
        row.LButton = drawSideButton(row, "<", "<<");
        drawCenterButton(row, type, text, menu_->getCenterButtonWidth());
        row.RButton = drawSideButton(row, ">", ">>");
    }
}

void DebugMenuBase::drawItemCenterOnly(int itemID, std::string_view text, eItemType type) {
    if (isStarted_ && checkIndex(itemID)) {
        // Makes the row as wide as one from drawItem(): at the default sizes and a rate of 1, 480
        // + 2 * (80 + spacing).
        const float sides = 2 * (menu_->getSideButtonWidth() + Gui::spacing);
        drawCenterButton(buttonInfos_[itemID], type, text, menu_->getCenterButtonWidth() + sides);
    }
}

void DebugMenuBase::setSkin(int itemID, Handle<platform::GuiSkin> skin) {
    if (checkIndex(itemID)) {
        buttonInfos_[itemID].Skin = std::move(skin);
    }
}

platform::GuiStyle DebugMenuBase::buttonStyle(const ButtonInfo& row) const {
    if (!row.Skin || row.Skin == menu_->Skin) {
        return menu_->Skin->Button;
    }
    // The menu scales no skin but its own.
    platform::GuiStyle style = row.Skin->Button;
    // `style` is a copy, so the row's skin keeps its unscaled size for the next pass.
    style.FontSize = menu_->getFontSize(style.FontSize);
    return style;
}

bool DebugMenuBase::drawSideButton(const ButtonInfo& row, std::string_view once, std::string_view repeating) const {
    const Vec2 size{menu_->getSideButtonWidth(), menu_->getButtonHeight()};
    return menu_->isRepeat() ? Gui::repeatButton(repeating, size, buttonStyle(row))
                             : Gui::button(once, size, buttonStyle(row));
}

void DebugMenuBase::drawCenterButton(ButtonInfo& row, eItemType type, std::string_view text, float width) const {
    const Vec2 size{width, menu_->getButtonHeight()};
    if (type == eItemType::Button) {
        row.CButton = Gui::button(text, size, buttonStyle(row));
    } else {
        const auto skin = row.Skin ? row.Skin : menu_->Skin;
        // The field edits label and content as one text, so the label is put in front on each pass
        // and taken off again. `CButton` stays false for a text field.
        row.Text = withoutLabel(Gui::textField(std::string(text) + row.Text, size, skin->TextField), text);
    }
}

template <class Number>
bool DebugMenuBase::varyNumber(int itemID, Number& val, Number vary, Number min, Number max, bool bLoop) const {
    if (!checkIndex(itemID)) {
        return false;
    }
    const ButtonInfo& row = buttonInfos_[itemID];
    // The left button wins if both are set. The range is applied afterwards: 9 with a step of 3
    // and a maximum of 10 gives 12, then 10, or the minimum with `bLoop`.
    val += row.LButton ? -vary : row.RButton ? vary : 0;
    if (val < min) {
        val = bLoop ? max : min;
    } else if (val > max) {
        val = bLoop ? min : max;
    }
    return row.LButton || row.RButton;
}

bool DebugMenuBase::varyInt(int itemID, int& val, int vary, int min, int max, bool bLoop) const {
    return varyNumber(itemID, val, vary, min, max, bLoop);
}

bool DebugMenuBase::varyFloat(int itemID, float& val, float vary, float min, float max, bool bLoop) const {
    return varyNumber(itemID, val, vary, min, max, bLoop);
}

bool DebugMenuBase::varyBool(int itemID, bool& val) const {
    if (!checkIndex(itemID) || !(isPressLeftButton(itemID) || isPressRightButton(itemID))) {
        return false;
    }
    val = !isPressLeftButton(itemID);
    return true;
}

void DebugMenuBase::varyString(int itemID, std::string& text) const {
    if (checkIndex(itemID)) {
        text = buttonInfos_[itemID].Text;
    }
}

} // namespace casebook
