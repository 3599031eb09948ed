#pragma once

#include "frame/vocabulary.h"
#include "platform/gui/gui_skin.h"

namespace casebook {

class DebugMenu;

/// A page of the debug menu. Its sub-pages are the pages on its object's children. Most pages are simpler to write as
/// a `TablePage`.
class DebugMenuBase : public Component {
public:
    enum class eItemType { Button, TextField };

    /// Acts on the presses that `draw` has just met.
    virtual void execute() = 0;
    virtual void draw() = 0;
    // `bReturn` is true on the way back to a parent page.
    virtual void OnFocusMenu(bool /*bReturn*/) {}
    virtual void OnLostFocusMenu(bool /*bReturn*/) {}

    /// One GUI pass of the page.
    void drawMenuItems();

    const std::string& getMenuName() const { return menuName_; }
    /// The sub-pages. A page may refill the list.
    std::vector<Handle<DebugMenuBase>>& getMenus() { return menuList_; }
    Handle<DebugMenuBase> getParent() const { return parent_; }
    bool isStarted() const { return isStarted_; }
    Vec2 getScrollPos() const { return scrollPos_; }
    void setScrollPos(Vec2 position) { scrollPos_ = position; }

    /// A centre control between a left and a right button.
    void drawItem(int itemID, std::string_view text, eItemType type = eItemType::Button);
    void drawItemCenterOnly(int itemID, std::string_view text, eItemType type = eItemType::Button);
    /// None stands for the menu's skin.
    void setSkin(int itemID, Handle<platform::GuiSkin> skin);

    bool isPressLeftButton(int itemID) const { return checkIndex(itemID) && buttonInfos_[itemID].LButton; }
    bool isPressRightButton(int itemID) const { return checkIndex(itemID) && buttonInfos_[itemID].RButton; }
    bool isPressCenterButton(int itemID) const { return checkIndex(itemID) && buttonInfos_[itemID].CButton; }

    // These tell whether a side button was pressed. A number is brought into its range even without a press: clamped,
    // or with `bLoop` sent to the other end.
    bool varyInt(int itemID, int& val, int vary, int min, int max, bool bLoop = false) const;
    bool varyFloat(int itemID, float& val, float vary, float min, float max, bool bLoop = false) const;
    bool varyBool(int itemID, bool& val) const;
    /// Takes the content of a text field.
    void varyString(int itemID, std::string& text) const;

protected:
    /// Every page awaits this in its first run.
    Routine onStart(int itemMax, std::string name);
    void setItemMax(int itemMax) { buttonInfos_.resize(itemMax); }

    Handle<DebugMenu> menu_;

private:
    struct ButtonInfo {
        bool LButton = false;
        bool RButton = false;
        bool CButton = false;
        std::string Text;
        Handle<platform::GuiSkin> Skin;
    };

    void setup();
    bool checkIndex(int itemID) const;
    template <class Number>
    bool varyNumber(int itemID, Number& val, Number vary, Number min, Number max, bool bLoop) const;

    platform::GuiStyle buttonStyle(const ButtonInfo& row) const;
    bool drawSideButton(const ButtonInfo& row, std::string_view once, std::string_view repeating) const;
    void drawCenterButton(ButtonInfo& row, eItemType type, std::string_view text, float width) const;

    std::vector<ButtonInfo> buttonInfos_;
    std::string menuName_;
    bool isStarted_ = false;
    Vec2 scrollPos_{0};
    std::vector<Handle<DebugMenuBase>> menuList_;
    Handle<DebugMenuBase> parent_;
};

} // namespace casebook
