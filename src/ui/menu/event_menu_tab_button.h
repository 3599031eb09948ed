#pragma once

#include "frame/events/event_item_base.h"
#include "frame/sound/se_setting.h"

namespace platform {
class BoxCollider;
class ClipPlayer;
} // namespace platform

namespace casebook {

/// The tab that slides a case's menu in and out. It binds the taps of all the buttons beside it. It starts disabled,
/// and productions disable it while they run.
class EventMenuTabButton final : public EventItemBase {
public:
    enum class eMenu { Spot, Question, Outline, Info, Option, Battle, Max };

    /// Has the clips "menu_in", "menu_out", "menu_enable" and "menu_disable".
    Handle<SceneObject> Menu;
    SESetting OpenSE;
    SESetting CloseSE;
    /// The tab's collider while the menu is open.
    Vec3 OpenedColCenter{0};
    Vec3 OpenedColSize{0};
    float MaskZ = -210;

    void describe(Fields& fields) override;
    void afterReading() override;
    /// Opens or closes the menu.
    Routine play(Handle<SceneObject> target) override;

    Routine playMenuOpenAnime(bool isOpen, bool isPlaySE);
    bool isMenuOpen() const { return isMenuOpen_; }

    /// Enables or disables the tab. It is ignored while the menu is open.
    void playMenuInAnime(bool flg);
    bool isPlayMenuInAnime() const;
    Routine waitPlayMenuInAnime();
    bool isPlayAnimation() const;

private:
    Routine firstRun() override;
    void destroyed() override;

    Handle<platform::ClipPlayer> clips() const;
    platform::BoxCollider& tabCollider() const;
    void dimScene(bool isDimmed);

    Vec3 closedColCenter_{0};
    Vec3 closedColSize_{0};
    Vec3 prevMaskPos_{0};
    bool isMenuOpen_ = false;
    bool isStarted_ = false;
    bool isMenuActive_ = false;
};

/// `playMenuInAnime` on the running case's tab, if it has one.
void enableMenuTab(bool isEnabled);
/// False where there is no menu.
bool isTabMenuOpen();

} // namespace casebook
