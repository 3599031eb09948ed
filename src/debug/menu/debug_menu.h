#pragma once

#include "frame/service.h"
#include "platform/gui/gui_skin.h"

namespace casebook {

class DebugMenuBase;

/// A side panel of the debug menu.
struct MenuInfo {
    platform::Rect Area;
    Vec2 ButtonSize{250, 50};
    Vec2 scrollPos_{0};

    void describe(Fields& fields) { fields("Area", Area)("ButtonSize", ButtonSize); }
};

/// The debug menu, drawn over the running game. Its pages are the objects below it. Its fields are in pixels of
/// `DefaultResolution`, from the top left.
class DebugMenu final : public Service<DebugMenu> {
public:
    Vec2 DefaultResolution{960, 640};
    Handle<platform::GuiSkin> Skin;
    /// The current page's name and its sub-pages.
    MenuInfo FloorMenu{{0, 0, 275, 385}};
    MenuInfo OptionMenu{{0, 460, 275, 170}};
    platform::Rect MenuArea{270, 0, 680, 620};
    float CenterButtonWidth = 480;
    float SideButtonWidth = 80;
    float ButtonHeight = 50;
    /// Scales the layout and the fonts to the screen.
    bool IsRatioConsider = true;

    void describe(Fields& fields) override;

    void FocusMenu(Handle<DebugMenuBase> menu) { setCurrentMenu(std::move(menu), false); }
    /// `bReturn` is true for the way back to a parent page.
    void setCurrentMenu(Handle<DebugMenuBase> menu, bool bReturn);
    /// Whether the rows' side buttons repeat while they are held.
    bool isRepeat() const { return isRepeat_; }

    // In pixels of the real screen.
    platform::Rect getMenuArea() const { return onScreen(MenuArea); }
    float getCenterButtonWidth() const { return multiplyWidth(CenterButtonWidth, resolutionRate_.x); }
    float getSideButtonWidth() const { return multiplyWidth(SideButtonWidth, resolutionRate_.x); }
    float getButtonHeight() const { return multiplyHeigth(ButtonHeight, resolutionRate_.y); }
    int getFontSize(int referenceSize) const;

    Vec2 getResolutionRate() const { return resolutionRate_; }
    float multiplyWidth(float width, float rate) const { return IsRatioConsider ? width * rate : width; }
    float multiplyHeigth(float height, float rate) const { return multiplyWidth(height, rate); }
    static platform::Rect multiplyRect(platform::Rect rect, Vec2 vec);
    static Vec2 multiplyVec2(Vec2 a, Vec2 b) { return a * b; }

    void updateResolutionRate();
    void updateFontSize();
    /// Sets the size of the side panels' widgets.
    void setLayoutOption(Vec2 size) { widgetSize_ = size; }

private:
    void created() override;
    void becameInstance() override;
    void destroyed() override;
    Routine firstRun() override;
    void guiPass() override;

    void fitToScreen();
    platform::Rect onScreen(platform::Rect rect) const;
    void drawPanel(MenuInfo& panel, void (DebugMenu::*drawWidgets)());
    void drawFloor();
    void drawOptions();
    bool button(std::string_view text) const;

    Handle<DebugMenuBase> currentMenu_;
    bool isRepeat_ = false;
    int initButtonFontSize_ = 0;
    int initBoxFontSize_ = 0;
    Vec2 resolutionRate_{1};
    Vec2 widgetSize_{0};
};

} // namespace casebook
