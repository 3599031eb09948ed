/*
 * Plays the scene in which a card gains new levels and a new sheet. `play` clears the view, hands
 * the card to `present`, and afterwards restores pose, card log and snapshot. `present` slides the
 * card in, lets `rewrite` change it behind the blaze, waits for a tap and slides it out. The
 * effect objects are shared through `CardResource`, and the new levels reach the card's save
 * record as well as the card.
 */
#include "deduction/cards/event_card_change_lv.h"

#include "deduction/cards/card_resource.h"
#include "deduction/cards/card_setting.h"
#include "deduction/cards/staged_card.h"
#include "deduction/questions/question_mode_top.h"
#include "dialogue/talk/stage/talk_snapshot.h"
#include "exploration/touch/touched_card.h"
#include "frame/clips.h"
#include "frame/events/event_player.h"
#include "frame/events/event_wait_touch.h"
#include "frame/log/debug.h"
#include "frame/scenes/case/main_setting.h"
#include "frame/scenes/case/main_state_mng.h"

namespace casebook {
namespace {

// The children of the card pool's "update" object.
constexpr auto effectName = "update_effect";
constexpr auto textName = "update_text";
constexpr auto particlesName = "Ef_shine";

/// Seconds into the blaze at which the card changes behind it.
constexpr float changeTime = 0.3f;

/// The log would take the card out of the production.
void allowCardLog(bool isAllowed) {
    // Outside question mode there is no instance, and nothing needs blocking.
    if (const auto question = QuestionModeTop::instance()) {
        question->setCardAbled(isAllowed);
    }
}

} // namespace

void TargetLv::describe(Fields& fields) {
    fields("Type", Type)("Level", Level);
}

void EventCardChangeLv::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("TargetCardName", TargetCardName)("TargetLvs", TargetLvs)("IsGorgeousSheet", IsGorgeousSheet);
    fields("SE", SE)("touchSE_", touchSE_);
}

void EventCardChangeLv::created() {
    // Made ahead of time because `waitForTap` runs this helper as a command of its own.
    waitTouch_ = addHelper<EventWaitTouch>(object());
}

Routine EventCardChangeLv::firstRun() {
    const auto update = CardResource::getUpdateObj();
    // Reports each missing part by name at the start; it logs and does not stop the command.
    for (const auto part : {effectName, textName, particlesName}) {
        if (!update || !update->child(part)) {
            Debug::LogError("{} NULL", part);
        }
    }
    return {};
}

Routine EventCardChangeLv::play(Handle<SceneObject>) {
    const auto card = MainSetting::getCard(TargetCardName);
    if (!card) {
        co_return;
    }
    const bool isInSpot = MainStateMng::getState() == eMainState::Spot;
    // The touched card flies back behind the snapshot, where it would not be seen.
    const bool liftsSnapshot = isInSpot && RenderBG::Instance()->isShow();
    if (liftsSnapshot) {
        TalkSnapshot::hide();
    }
    allowCardLog(false);
    if (isInSpot && TouchedCard::getSelectCard()) {
        co_await run(TouchedCard::removeCardProd());
    }
    co_await present(card);
    // `present` has ended, so its `StagedCard` has already put the card back below its parent,
    // though still where the clips left it. This restores the recorded pose. Doing it earlier
    // would pull the card out of its production.
    card->putAway();
    allowCardLog(true);
    if (liftsSnapshot) {
        co_await TalkSnapshot::takeAndShow(RenderLayer::eLayer::TalkEvent);
    }
}

Routine EventCardChangeLv::present(Handle<CardSetting> card) {
    // Lives until `present` returns, so the card stays a root object through the rewrite and the
    // wait for the tap, not just while a clip plays.
    const StagedCard staged(card->object(), CardResource::getUpdateObj()->child("slide_anime"));
    co_await staged.play("update_card_in");
    co_await rewrite(card);
    co_await waitForTap();
    co_await staged.play("update_card_out");
}

Routine EventCardChangeLv::rewrite(Handle<CardSetting> card) {
    // Comes after the slide-in, during which the card may enter the screen and fill its texts:
    // those should still show the old levels. The new ones stay unseen until `setCardText` below.
    for (const auto& [type, level] : TargetLvs) {
        card->setLv(type, level, true);
    }
    const auto blaze = CardResource::getUpdateObj();
    const auto effect = blaze->child(effectName);
    const auto text = blaze->child(textName);
    SE.play();
    blaze->setActiveWithChildren(true);
    playClip(effect, "update1");
    playClip(text, "update_text");

    co_await waitSeconds(changeTime);
    card->setMaterial(IsGorgeousSheet ? CardSetting::eMatType::Gorgeous : CardSetting::eMatType::Normal);
    card->setCardText();

    // The two clips may differ in length; switching the blaze off after the first would cut the
    // other short.
    co_await until([&] { return !isPlayingClip(effect) && !isPlayingClip(text); });
    blaze->setActiveWithChildren(false);
}

Routine EventCardChangeLv::waitForTap() {
    const auto icon = MainSetting::getTouchIcon();
    icon->setActiveWithChildren(true);
    co_await runCommand(object(), waitTouch_);
    icon->setActiveWithChildren(false);
    touchSE_.play();
}

} // namespace casebook
