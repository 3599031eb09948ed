/*
 * Plays all that follows a tap on a marker as one routine: a copy of the card flies out, the card
 * is granted, the touched object reacts, the copy goes back, and the guide and markers are
 * refreshed. `play` runs these steps in order, and `eveParamIdx_` carries the chosen reaction from
 * `talkEventPlay` to the auto event at the end. `setTouchObj` has to come before `play`, which
 * reads the marker at once. In the timed search the question, the talk and the auto event are
 * skipped.
 */
#include "exploration/touch/event_object_touch.h"

#include "deduction/cards/card_setting.h"
#include "dialogue/messages/message.h"
#include "dialogue/talk/runner/call_talk_event.h"
#include "exploration/camera/camera_setting.h"
#include "exploration/camera/event_zoom_camera.h"
#include "exploration/markers/event_set_marker_param_id.h"
#include "exploration/markers/line.h"
#include "exploration/markers/marker.h"
#include "exploration/markers/touch_object_name.h"
#include "exploration/search/event_enable_target_card_list.h"
#include "exploration/spot_config.h"
#include "exploration/touch/tap_rays.h"
#include "exploration/touch/touch_object_event.h"
#include "frame/clips.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_lists.h"
#include "frame/events/event_player.h"
#include "frame/events/event_wait_touch.h"
#include "frame/log/until_found.h"
#include "frame/scenes/case/main_setting.h"
#include "frame/scenes/case/main_state_mng.h"
#include "platform/graphics/text/sprite_text.h"
#include "platform/input/input.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"
#include "ui/guide/event_update_guide_message.h"
#include "ui/menu/event_menu_tab_button.h"

namespace casebook {
namespace {

bool isTimed() {
    return MainStateMng::isSearchCriminalMode();
}

} // namespace

void EventObjectTouch::describe(Fields& fields) {
    MainObjBase::describe(fields);
    fields("GetSE", GetSE)("YesSE", YesSE)("NoSE", NoSE)("TouchSE", TouchSE)("StartSE", StartSE);
    fields("CardGetObj", CardGetObj)("SelectObj", SelectObj)("TalkEvent", TalkEvent);
    fields("QuestionIcon", QuestionIcon)("FilterButton", FilterButton);
}

void EventObjectTouch::created() {
    // Until `onStart` calls `letgo`, `play` returns at once, since the handles it needs have not
    // been found yet.
    pleaseWait();
    waitTouch_ = addHelper<EventWaitTouch>(object());
}

Routine EventObjectTouch::onStart() {
    co_await untilFound("DrawGuideMessage", "DrawGuideMessage Find Miss");
    guideMsgUpdateEvent_ = findComponent<EventUpdateGuideMessage>("DrawGuideMessage");
    co_await untilFound(EventSetMarkerParamID::objectName, "SetMarkerParam Find Miss");
    markerParamIdEvent_ = findComponent<EventSetMarkerParamID>(EventSetMarkerParamID::objectName);
    // The reply button is looked up only in the timed search, the one mode in which `moveControls`
    // dereferences it.
    if (isTimed()) {
        co_await untilFound("reply_button", "reply_button Find Miss");
        ansCriminalBtn_ = findObject("reply_button");
    }
    // The later steps take the camera, the slider and the card's place from `SpotConfig`, so this
    // object is not ready before that is.
    co_await until(&SpotConfig::isFinishSetup);
    letgo();
}

Routine EventObjectTouch::play(Handle<SceneObject>) {
    if (!isFinishSetup()) {
        co_return;
    }
    // The marker hangs below the touch object, whose name leads to the card. Without a card the
    // routine ends here, before any control has moved, so there is nothing to restore.
    const Handle<SceneObject> touched = touchMarker_->object().parent();
    const Handle<CardSetting> card = MainSetting::getCard(cardNameOf(touched->name()));
    if (!card) {
        co_return;
    }
    enableMenuTab(false);
    hiddenUI();

    co_await present(card);
    co_await examine(touched);
    // A command played during the talk may have sent the copy back already, and it must not fly
    // twice.
    if (!isRemoveCard()) {
        co_await run(removeCardProd());
    }
    co_await catchUp();
    discardCopy();

    // Taken just before the auto event, so the comparison below notices a change of state that
    // comes while that event plays.
    const eMainState state = MainStateMng::getState();
    // The index is the one kept from the talk. A new search could find another reaction, because
    // the talk's flags have been set since. It is -1 after a no, or when no reaction held.
    if (!isTimed() && eveParamIdx_ != -1) {
        co_await run(touched->get<TouchObjectEvent>()->playAutoEvent(eveParamIdx_));
    }
    // Another state, or another spot, brings its own controls.
    if (MainStateMng::getState() == state && object().isActive()) {
        enableMenuTab(true);
        showUI();
    }
}

Routine EventObjectTouch::present(Handle<CardSetting> card) {
    co_await bringOutCopy(card, touchMarker_->object().position());
    // A card that the player already owns is only shown again, without sound, clip or saving.
    if (!card->isOwning()) {
        co_await grant(card);
    }
    touchMarker_->setMarkerLookFlg(true);
    touchMarker_->setMerkerLookMat();
    co_await nextFrame();
}

Routine EventObjectTouch::grant(Handle<CardSetting> card) {
    GetSE.play();
    // `cardGetProd` skips a card that is owned, so the copy may be marked as owned only after
    // this. Both the card and its copy are marked, as they are separate objects.
    co_await run(cardGetProd(getSelectCard()));
    card->setOwning(true, true);
    getSelectCard()->setOwning(true, false);
    currentMystery()->updateCardData();
    touchMarker_->getLine()->setMsgColorToOwning();
}

Routine EventObjectTouch::cardGetProd(Handle<CardSetting> card) {
    if (card->isOwning()) {
        co_return;
    }
    CardGetObj->setActiveWithChildren(true);
    co_await playWholeClip(CardGetObj, "card_get2");
    CardGetObj->setActiveWithChildren(false);
}

Routine EventObjectTouch::examine(Handle<SceneObject> touched) {
    // Clears the index of the previous tap, because the timed search and a no both return without
    // setting it.
    eveParamIdx_ = -1;
    if (isTimed()) {
        co_await waitForTap();
        co_return;
    }
    const auto reactions = touched->get<TouchObjectEvent>();
    // An id of -1 means that the guide has no question for this object. A tap then leads straight
    // on, with a sound only if some reaction holds.
    if (const int question = guideMsgUpdateEvent_->getAnswerMsgID(touched->name()); question != -1) {
        co_await askFirst(question);
        if (answer_ != eTouch::Yes) {
            co_return;
        }
    } else {
        co_await waitForTap();
        if (isEvent(reactions)) {
            TouchSE.play();
        }
    }
    co_await run(talkEventPlay(reactions));
}

Routine EventObjectTouch::waitForTap() {
    MainSetting::getTouchIcon()->setActiveWithChildren(true);
    co_await runCommand(object(), waitTouch_);
    MainSetting::getTouchIcon()->setActiveWithChildren(false);
}

Routine EventObjectTouch::askFirst(int messageID) {
    answer_ = eTouch::None;
    showMessage(*SelectObj->getInTree<platform::SpriteText>(Include::Inactive), messageID);
    SelectObj->setActiveWithChildren(true);
    // Lowers the surrounding block by one so that the answer can be tapped. `blockAgain` raises it
    // on every way out, even if the routine is dropped while it waits, which keeps the count
    // balanced.
    blockInput(false);
    const Finally blockAgain([] { blockInput(true); });

    co_await waitForTap();
    // Looked up while the plate is still shown. A tap that hits nothing gives an empty handle and
    // so counts as a no.
    const auto tapped = controlAt(platform::Input::pointerPosition());
    answer_ = tapped && tapped->name() == "text_base" ? eTouch::Yes : eTouch::No;
    (answer_ == eTouch::Yes ? YesSE : NoSE).play();
    SelectObj->setActiveWithChildren(false);
}

bool EventObjectTouch::isEvent(const Handle<TouchObjectEvent>& touchObjEvent) {
    return touchObjEvent && touchObjEvent->checkCallEvent();
}

Routine EventObjectTouch::talkEventPlay(Handle<TouchObjectEvent> touchObjEvent) {
    eveParamIdx_ = touchObjEvent ? touchObjEvent->checkCallEvent().index : -1;
    if (eveParamIdx_ == -1) {
        co_return;
    }
    // A copy, because the talk and the list take many frames and a reference would dangle if the
    // touch object went away meanwhile.
    const TouchObjEventParam reaction = touchObjEvent->EventParameters[size_t(eveParamIdx_)];
    // `TalkEvent` is shared by all reactions, so an empty list has to be written too, or the
    // interrupts of the previous talk would stay.
    TalkEvent->Interrupt = reaction.Interrupt ? reaction.Interrupt->InterrputParam : std::vector<TalkInterruptParam>();
    TalkEvent->setEventDirect(reaction.EventCode);
    TalkEvent->LoadAsyncSceneNames = reaction.LoadAsyncSceneNames;
    co_await runCommand(object(), TalkEvent);

    if (holdsList(reaction.AfterTalkAutoEvent)) {
        co_await runCommand(object(), reaction.AfterTalkAutoEvent);
    }
    // Set last, so that conditions checked during the talk and its list still see the flags as
    // they were before.
    reaction.Flag.setApplyFlags();
}

/// Lets the guide and the markers see what the reaction has changed.
Routine EventObjectTouch::catchUp() {
    if (!isTimed()) {
        co_await runCommand(object(), guideMsgUpdateEvent_);
    }
    SpotConfig::getCameraSetting()->updateMarkerFlag();
    // Empty when the object found in `onStart` has no such component; the step is then left out.
    if (markerParamIdEvent_) {
        co_await runCommand(object(), markerParamIdEvent_);
    }
}

void EventObjectTouch::moveControls(bool isAppear) {
    // The point controls can be sent away in any view, but are brought back only outside the
    // bird's-eye view.
    if (const auto camera = SpotConfig::getCameraSetting(); !isAppear || !camera->isBirdsEyeView()) {
        camera->playPointControls(isAppear);
    }
    SpotConfig::getZoomCameraSlider()->setActiveCollider(isAppear);

    if (isTimed()) {
        slideButton(*ansCriminalBtn_, "reply_button", isAppear);
        return;
    }
    slideButton(*QuestionIcon, "question_icon", isAppear);
    if (FilterButton->isAppear()) {
        FilterButton->playAppearProd(isAppear);
    }
}

} // namespace casebook
