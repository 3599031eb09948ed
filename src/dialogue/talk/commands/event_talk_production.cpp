/*
 * Plays a list of steps over a talk while timed sounds run beside them. `play` disables the title
 * icon, takes a snapshot for the background, starts the mask and the sounds without waiting for
 * them, and then waits for the steps alone. After that it gives the icon back and takes a second
 * snapshot with another layer.
 */
#include "dialogue/talk/commands/event_talk_production.h"

#include "dialogue/talk/script/talk_setting.h"
#include "dialogue/talk/stage/talk_snapshot.h"
#include "frame/events/title/event_title_button.h"
#include "frame/overlays/mask.h"
#include "frame/scenes/case/main_setting.h"
#include "platform/controls/button.h"

namespace casebook {

void EventTalkProduction::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("Datas", Datas)("SEDatas", SEDatas)("IsRenderBG", IsRenderBG)("IsMask", IsMask)("MaskOffTime", MaskOffTime);
}

Routine EventTalkProduction::firstRun() {
    setUpSteps();
    return {};
}

// Called from both `firstRun` and `play`, whichever comes first. The exchange sets the flag in the
// same step as it is tested, so the targets are looked up once.
void EventTalkProduction::setUpSteps() {
    if (!std::exchange(isSetUp_, true)) {
        std::ranges::for_each(Datas, &ProductionData::setup);
    }
}

Routine EventTalkProduction::play(Handle<SceneObject>) {
    setUpSteps();
    const auto titleIcon = MainSetting::getTitleIcon();
    if (titleIcon) {
        titleIcon->setTalkProdZ();
        titleIcon->setControlState(platform::ControlState::Disabled);
    }
    if (IsRenderBG) {
        co_await TalkSnapshot::takeAndShow(RenderLayer::eLayer::CutEvent);
    }
    if (IsMask) {
        start(bringMaskForward());
    }
    start(playInTurn(SEDatas));
    // `playSteps` takes a copy of the records, so this must come after `setUpSteps`: the copies
    // carry the handles found there.
    co_await playSteps(Datas);
    if (titleIcon) {
        titleIcon->resetZ();
        titleIcon->setControlState(platform::ControlState::Normal);
    }
    if (IsRenderBG) {
        co_await TalkSnapshot::takeAndShow(RenderLayer::eLayer::TalkEvent);
    }
}

// The mask outlives every scene, so it goes back also when the production is cut short.
Routine EventTalkProduction::bringMaskForward() {
    const Handle<SceneObject> mask = Mask::Instance()->object();
    // The position is captured before `setDepth` changes it. The handle is tested because the mask
    // may be gone by the time this runs.
    const Finally putBack([mask, position = mask->position()] {
        if (mask) {
            mask->setPosition(position);
        }
    });
    mask->setDepth(TalkSetting::Instance()->TalkProdMaskZPos);
    co_await waitSeconds(MaskOffTime);
}

Routine EventTalkProduction::playSteps(std::vector<ProductionData> steps) {
    for (const ProductionData& step : steps) {
        if (step.isWaitPlay()) {
            co_await step.waitPlay();
        }
        step.play();
        if (step.isWaitPlaying()) {
            co_await step.waitPlaying();
        }
    }
    // Steps that do not hold up the next one may still be playing after the loop. Cleaning up
    // before they end would deactivate their objects in the middle of a clip.
    co_await until([&] { return std::ranges::none_of(steps, &ProductionData::isPlaying); });
    std::ranges::for_each(steps, &ProductionData::cleanup);
}

} // namespace casebook
