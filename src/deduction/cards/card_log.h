#pragma once

#include "frame/sound/se_setting.h"

namespace platform {
class Control;
}

namespace casebook {

class CardSetting;
class SLLog;

/// The icon that opens the list of the cards that the player owns, over a talk or a question. Its children are the
/// button "card_icon", the flourish "card_get1" and the list "scrolllist_card".
class CardLog final : public Component {
public:
    SESetting SECardIconTouchOn;
    SESetting SECardIconTouchOff;
    SESetting CardGetSE{true, eSE::SE_013_};
    /// The depth of the mask while the list is open.
    float MaskZPos = 0;

    void describe(Fields& fields) override;

    /// Brings the icon in.
    Routine startLog();
    /// Takes the icon away; with `isHiddenSL` an open list is closed first.
    Routine startHiddenLog(bool isHiddenSL);
    /// Starts the flourish for a new card.
    Routine startGetAnim();
    void setCardControllState(bool active);

    /// Opens the list or closes it, unless the input lock lies in front of the icon.
    Routine play();
    void setupScrollList();
    Routine hiddenSLLog();
    void clearAllList();

    /// Whether the icon is shown.
    bool isShowing() const { return showing; }
    bool isFinishUpdate() const { return runningUpdates_ == 0; }
    bool isSLShowing() const;
    bool isShowScrollList() const { return isSLShowing(); }

private:
    Routine firstRun() override;
    void callEvent(platform::Control&);

    Routine openList();
    Routine setChoiceAside();
    Routine bringChoiceBack();

    Handle<SceneObject> CardIcon;
    Handle<SceneObject> CardGetIcon;
    Handle<SLLog> ScrollList;
    Vec3 PreMaskPosition{0};
    std::vector<Handle<CardSetting>> listedCards_;
    /// Those that the card choice beneath the list has selected.
    std::vector<Handle<CardSetting>> selCardList_;
    bool showing = false;
    int runningUpdates_ = 0;
    int runningToggles_ = 0;
    /// Whether the list was opened over a card choice.
    bool isCardSelected_ = false;
};

} // namespace casebook
