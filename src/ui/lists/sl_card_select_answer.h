#pragma once

#include "frame/sound/se_setting.h"
#include "ui/lists/card_selection.h"
#include "ui/lists/sl_base.h"

namespace casebook {

class CardSetting;
class EventSimpleDecideButton;

/// Which of the case's cards a question offers: those of the types, and then those of the names. Without either it
/// offers all.
struct CardFilter {
    std::vector<eCardType> types;
    CardNames names;
    bool isOwningOnly = true;

    std::vector<Handle<CardSetting>> offeredCards() const;
};

/// The list in which the player picks the cards that answer a question. It keeps a stack of selections, one for each
/// card question of a chain; taps edit the newest.
///
/// Its object has the clips "card_down01", to come in, and "card_down02". Its children with "dummy" in their names keep
/// the places of the chosen cards when those rise out of it. Times are in seconds.
class SLCardSelectAnswer final : public SLBase {
public:
    SESetting SEStart;
    SESetting SEClickCardOn;
    /// Also for a card that is one too many.
    SESetting SEClickCardOff;
    SESetting SECardUp{true, eSE::SE_031_};
    SESetting SECardUnion{true, eSE::SE_032_};
    /// Where the chosen cards fan out, and by how much from one to the next.
    Vec2 CardMovePos{0};
    Vec2 CardPosOffset{5};
    /// The depth of the fan's last card, and the step to the one before it.
    float CardPosZ = -172;
    float CardPosZInterval = -3;
    float CardMoveTime = 1;
    /// The fan closes into one card in this time, after that pause.
    float CardCenterMoveTime = 0.5f;
    float WaitCardCenterMoveTime = 0.5f;
    /// From the start of the flash to where all but one of the cards go.
    float WaitCardEraceTime = 0.03f;

    void describe(Fields& fields) override;

    void init() { object().setActiveWithChildren(false); }
    /// Makes it the current selection. One that a repeated question has left on the stack moves to the top.
    void addSelectCards(CardSelection selectCards);
    void setUserSelectNum(int num);
    void setup(Handle<EventSimpleDecideButton> decide_button, CardFilter filter);

    /// Coming in, it fills itself anew.
    void playAppearAnime(bool isAppear);
    /// With `isHidden` a list that has left lets go of its cards.
    Routine waitAppearAnime(bool isAppear, bool isHidden);
    bool isShowing() const { return object().isActive(); }

    /// Picks the tapped card or takes it back, if it is the centred one.
    Routine play(Handle<platform::Control>) override;
    bool isDecideButton() const;
    void hiddenDecideButton();
    CardNames getTopSelectCards() const;
    /// Oldest first.
    std::vector<CardNames> getSelectCards() const;

    /// The chosen cards rise out of the list and fan out, with a copy in the place of the first.
    Routine prodCardConvergence();
    /// Puts them away. For an attack they unite in the copy, which stays.
    Routine prodCardCleanup(bool isAttack);
    Handle<SceneObject> getTopProdCard() const;
    void destroyCloneCard();

    /// Puts the list away, and drops that selection if it is on the stack.
    void hidden(const CardSelection& selectCards);
    /// Drops every selection.
    void clearSelectCard();

private:
    void created() override;
    void everyFrame() override { onUpdate(); }

    void fill();
    void sendCardsHome();
    void toggle(const std::string& name, CardNames& selection) const;
    void updateDecideButton() const;

    void lift(CardSetting& card);
    Routine replaceTopCardWithCopy();
    void gatherCards(Vec2 step, float seconds) const;
    Routine untilCardsStop();
    Routine uniteCards();
    void putCardsAway(bool keepsCopy) const;

    Handle<EventSimpleDecideButton> decideButton;
    std::vector<CardSelection> selectCardsList_;
    /// After the convergence the first is the copy.
    std::vector<Handle<CardSetting>> prodCards;
    std::vector<Handle<platform::ListItem>> dummyCards;
    int userSelectNum_ = 0;
    CardFilter filter_;
};

} // namespace casebook
