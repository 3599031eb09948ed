/*
 * Runs the card icon and the list that it opens over a talk or a question. A press goes through
 * `callEvent` to `play`, which opens or closes the list according to `isSLShowing`. Opening moves
 * the mask, suspends the scene, sets the card choice aside and fills the list; closing takes these
 * steps back. One counter covers the icon's coming and going, another the toggling of the list,
 * and `startHiddenLog` waits for the second before it closes an open list.
 */
#include "deduction/cards/card_log.h"

#include "deduction/cards/card_setting.h"
#include "deduction/questions/question_mode_top.h"
#include "dialogue/talk/stage/talk_resources.h"
#include "frame/clips.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "frame/overlays/mask.h"
#include "frame/scenes/case/main_setting.h"
#include "platform/world/box_collider.h"
#include "platform/world/children.h"
#include "ui/lists/card_lists.h"

namespace casebook {
namespace {

/// The list shows the people first, then what they said, then the evidence.
constexpr int sectionCount = 3;

int sectionOf(eCardType type) {
    switch (type) {
        case eCardType::Sus:
        case eCardType::Vic: return 0;
        case eCardType::Tes: return 1;
        case eCardType::Evi: return 2;
        // A section that the loop in `setupScrollList` never reaches, which keeps cards of other
        // types out of the list.
        default: return sectionCount;
    }
}

/// Pauses the talk beneath the list, and keeps the player from leaving the question.
void suspendScene(bool isSuspended) {
    if (const auto stage = TalkResources::Instance()) {
        stage->setSuspend(isSuspended);
    }
    const auto state = isSuspended ? platform::ControlState::Disabled : platform::ControlState::Normal;
    QuestionModeTop::instance()->setStateQuestionReturnIcon(state);
    QuestionModeTop::instance()->setStateResetChain(state);
}

} // namespace

void CardLog::describe(Fields& fields) {
    fields("SECardIconTouchOn", SECardIconTouchOn)("SECardIconTouchOff", SECardIconTouchOff);
    fields("CardGetSE", CardGetSE)("MaskZPos", MaskZPos);
}

Routine CardLog::firstRun() {
    CardIcon = object().child("card_icon");
    CardGetIcon = object().child("card_get1");
    ScrollList = platform::getOnChild<SLLog>(object(), "scrolllist_card");
    CardIcon->get<platform::Button>()->setHandler({this, &CardLog::callEvent});
    CardIcon->setActive(false);
    CardGetIcon->setActive(false);
    ScrollList->object().setActive(false);
    if (!QuestionModeTop::instance()) {
        Debug::LogWarning("Not Get QuestionModeTop Object !!!");
    }
    return {};
}

// The icon

Routine CardLog::startLog() {
    // The count is held across the wait, so `isFinishUpdate` is false until the clip has ended.
    // Being a number and not a flag, it also covers a `startLog` and a `startHiddenLog` that
    // overlap.
    const Counted updating(runningUpdates_);
    showing = true;
    CardIcon->setActive(true);
    co_await playWholeClip(CardIcon, "card_icon_in");
}

Routine CardLog::startHiddenLog(bool isHiddenSL) {
    const Counted updating(runningUpdates_);
    CardGetIcon->setActive(false);
    if (isHiddenSL) {
        // A pause may have caught the list on its way in or out.
        co_await until([this] { return runningToggles_ == 0; });
        // Asked after the wait, because the toggle that has just ended may have left the list open
        // or closed.
        if (isSLShowing()) {
            co_await hiddenSLLog();
        }
    }
    if (CardIcon->isActive()) {
        const auto touchArea = CardIcon->get<platform::BoxCollider>();
        // Keeps a touch from opening the list while the icon leaves. It's switched on again before
        // the icon is deactivated, so that the next `startLog` brings in an icon that can be
        // pressed.
        touchArea->setEnabled(false);
        co_await playWholeClip(CardIcon, "card_icon_out");
        // Nothing waits for the icon, so the case may have ended meanwhile.
        if (isGone()) {
            co_return;
        }
        touchArea->setEnabled(true);
        CardIcon->setActive(false);
    }
    // Cleared last, whereas `startLog` sets it first, so `isShowing` is true during both clips.
    showing = false;
}

Routine CardLog::startGetAnim() {
    CardGetSE.play();
    CardGetIcon->setActive(true);
    playClip(CardGetIcon, "card_get1");
    co_return;
}

void CardLog::setCardControllState(bool active) {
    CardIcon->get<platform::Button>()->setAvailable(active);
}

void CardLog::callEvent(platform::Control&) {
    run(play());
}

Routine CardLog::play() {
    // A smaller depth is nearer, and a tie counts as blocked: with the lock at 5, an icon at 5
    // does nothing and one at 4 responds.
    if (BlockAllIcon::Instance()->object().depth() <= CardIcon->depth()) {
        co_return;
    }
    const Counted toggling(runningToggles_);
    const auto stage = TalkResources::Instance();
    // The button is off until the list has come or gone, so a second press can't start another
    // toggle halfway.
    setCardControllState(false);
    if (stage) {
        stage->resetBlockPos();
    }
    co_await (isSLShowing() ? hiddenSLLog() : openList());
    if (stage) {
        stage->setupBlockPos();
    }
    setCardControllState(true);
}

// The list

bool CardLog::isSLShowing() const {
    // The list's active state is the record of its being open. `setupScrollList` turns it on and
    // `hiddenSLLog` turns it off after the closing clip, so a list on its way out still counts as
    // showing.
    return ScrollList && ScrollList->object().isActive();
}

Routine CardLog::openList() {
    SceneObject& mask = Mask::Instance()->object();
    // Saved before the depth changes, since `hiddenSLLog` restores the whole position from it.
    PreMaskPosition = mask.position();
    mask.setDepth(MaskZPos);
    SECardIconTouchOn.play();
    suspendScene(true);
    // The choice has to be away first: `setupScrollList` then hides the marks of the selected
    // cards and adds the cards' own objects, not copies, to this list.
    co_await setChoiceAside();
    setupScrollList();
    ScrollList->playAppearAnime(true);
    co_await ScrollList->waitAppearAnime(true);
}

Routine CardLog::hiddenSLLog() {
    Mask::Instance()->object().setPosition(PreMaskPosition);
    SECardIconTouchOff.play();
    ScrollList->playAppearAnime(false);
    co_await ScrollList->waitAppearAnime(false);
    ScrollList->clear();
    ScrollList->object().setActive(false);
    // Has to come before `bringChoiceBack`, which empties `listedCards_`. The scene is released
    // last, when the choice is back in place.
    for (const auto& card : listedCards_) {
        card->putAway();
    }
    co_await bringChoiceBack();
    suspendScene(false);
}

Routine CardLog::setChoiceAside() {
    const auto question = QuestionModeTop::instance();
    // Remembered for `bringChoiceBack`, which must undo the same branch: either the card list
    // returns or the decide button is enabled again.
    isCardSelected_ = question->isShowingCardSelectList();
    if (isCardSelected_) {
        question->playCardListAppearAnime(false);
        co_await question->waitCardListAppearAnime(false, true);
    } else {
        question->setWardDecideButton(false);
    }
}

Routine CardLog::bringChoiceBack() {
    // Selects again the cards whose marks `setupScrollList` hid, before the lists are emptied.
    for (const auto& card : selCardList_) {
        card->setSelected(true);
    }
    clearAllList();
    const auto question = QuestionModeTop::instance();
    if (std::exchange(isCardSelected_, false)) {
        question->playCardListAppearAnime(true);
        co_await question->waitCardListAppearAnime(true, false);
    } else {
        question->setWardDecideButton(true);
    }
}

void CardLog::setupScrollList() {
    clearAllList();
    // One pass for each section keeps the dictionary's order within it. Owned cards stored as Evi,
    // Sus, Tes, Vic are listed as Sus, Vic, Tes, Evi.
    for (int section = 0; section < sectionCount; ++section) {
        std::ranges::copy_if(MainSetting::getCardDic(), std::back_inserter(listedCards_), [=](const auto& card) {
            return card->isOwning() && sectionOf(card->getCardType()) == section;
        });
    }
    for (const auto& card : listedCards_) {
        if (card->isSelected()) {
            selCardList_.push_back(card);
            card->showSelected(false);
        }
        // A slide leaves a card as large and as tilted as its clip has made it.
        card->initForm();
        ScrollList->addItem(card->object());
    }
    ScrollList->setTouchScroll(listedCards_.size() > 1);
    ScrollList->scrollToItem(0, 0);
    ScrollList->object().setActive(true);
}

void CardLog::clearAllList() {
    listedCards_.clear();
    selCardList_.clear();
}

} // namespace casebook
