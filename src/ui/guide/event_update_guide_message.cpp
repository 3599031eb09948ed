/*
 * Decides what the guide panel says. Playing takes the first rule whose flags hold, shows the
 * panel, offers the rule's cards to the filter and, if the message is a new one, flashes and swaps
 * the text. The filter's component is looked up once at set-up and may be absent, in which case
 * the steps that need it are left out.
 */
#include "ui/guide/event_update_guide_message.h"

#include "exploration/search/event_enable_target_card_list.h"
#include "frame/events/event_lists.h"
#include "frame/events/event_player.h"
#include "frame/log/until_found.h"
#include "frame/scenes/case/main_setting.h"
#include "ui/guide/guide_message.h"

namespace casebook {
namespace {

/// The text changes when the flash is at its brightest.
constexpr float secondsToFlashPeak = 0.3f;

} // namespace

void EventUpdateGuideMessageParam::describe(Fields& fields) {
    fields("Flag", Flag)("Draw", Draw)("MessageID", MessageID)("AnswerMsgID", AnswerMsgID);
    fields("CardNames", CardNames)("GuideChangeAfterEvent", GuideChangeAfterEvent);
}

void EventUpdateGuideMessage::describe(Fields& fields) {
    MainObjBase::describe(fields);
    fields("Params", Params);
}

Routine EventUpdateGuideMessage::onStart() {
    // The component can only be looked up once its object is there, so `letgo` waits for that too.
    co_await untilFound("filter_card", "filter_card Find Miss");
    listEnableBtn_ = findComponent<EventEnableTargetCardList>("filter_card");
    letgo();
}

Routine EventUpdateGuideMessage::play(Handle<SceneObject>) {
    const Rule* holding = firstHolding();
    // A first rule without text ends the run here: later rules are not tried, and the panel stays
    // as it was.
    if (!holding || !holding->hasText()) {
        co_return;
    }
    // Copied because `holding` points into `Params`, and the routine is suspended below before it
    // has finished with the rule.
    const Rule rule = *holding;
    const auto panel = MainSetting::getGuideMessage();
    panel->show(true);
    if (listEnableBtn_) {
        listEnableBtn_->offer(rule.CardNames);
    }
    // A message already set gets no sound, flash or follow-up event.
    if (panel->isChangeMessage(rule.MessageID)) {
        co_await changeText(panel, rule);
    }
    if (listEnableBtn_) {
        co_await listEnableBtn_->waitAppearProd();
    }
}

Routine EventUpdateGuideMessage::changeText(Handle<GuideMessage> panel, Rule rule) {
    panel->playSE();
    panel->playAnimation();
    co_await waitSeconds(secondsToFlashPeak);
    panel->setMessage(rule.MessageID);
    // The follow-up events start only when the flash has ended.
    co_await run(panel->waitPlayAnime());
    co_await playListOf(rule.GuideChangeAfterEvent);
}

int EventUpdateGuideMessage::getAnswerMsgID(std::string_view touchObjectName) const {
    const Rule* rule = firstHolding(touchObjectName);
    // So -1 can mean that no rule holds, or that the rule has no question.
    return rule ? rule->AnswerMsgID : -1;
}

bool EventUpdateGuideMessage::isChangeMessage() const {
    const auto shown =
        std::ranges::find_if(Params, [](const Rule& rule) { return rule.Flag.isCheckFlags() && rule.hasText(); });
    return shown != Params.end() && MainSetting::getGuideMessage()->isChangeMessage(shown->MessageID);
}

auto EventUpdateGuideMessage::firstHolding(std::string_view touchObjectName) const -> const Rule* {
    const auto found =
        std::ranges::find_if(Params, [=](const Rule& rule) { return rule.Flag.isCheckFlags(touchObjectName); });
    return found == Params.end() ? nullptr : &*found;
}

} // namespace casebook
