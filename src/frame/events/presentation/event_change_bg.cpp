/*
 * Swaps the material behind a closed fade while talk and input are held back. firstRun finds the
 * cameras that the snapshot steps in play need. A snapshot in view is hidden before the swap and
 * rendered again after the fade-in, so that it holds the new material.
 */
#include "frame/events/presentation/event_change_bg.h"

#include "dialogue/talk/stage/talk_resources.h"
#include "exploration/spot_config.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "frame/overlays/render_bg.h"
#include "frame/scenes/case/main_state_mng.h"
#include "frame/scenes/main_start_cache.h"
#include "platform/graphics/renderer.h"
#include "ui/windows/select_window.h"

namespace casebook {
namespace {

// Where no talk stage exists this does nothing, so the command also works outside a talk.
void suspendTalk(bool suspend) {
    if (const auto stage = TalkResources::Instance()) {
        stage->setSuspend(suspend);
    }
}

} // namespace

void EventChangeBG::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("Target", Target)("UseCache", UseCache)("BG", BG);
    fields("IsFadeIn", IsFadeIn)("IsFadeOut", IsFadeOut)("FadeParam", FadeParam)("FadeColor", FadeColor);
}

Routine EventChangeBG::firstRun() {
    // Outside the Spot state mainCamera_ is not set here, and there is no setup to wait for.
    if (MainStateMng::getState() != eMainState::Spot) {
        orthoCamera_ = findComponent<platform::Camera>("OrthoCamera");
        co_return;
    }
    co_await until(&SpotConfig::isFinishSetup);
    orthoCamera_ = SpotConfig::getOrthoCamera();
    mainCamera_ = SpotConfig::getMainCamera();
}

Routine EventChangeBG::play(Handle<SceneObject>) {
    // Under the pause menu the fade would stand still, and the block would cover the menu for good.
    co_await until([] { return !SelectWindow::isShown() || frameClock().timeScale() > 0; });
    const BorrowedBlockPlane plane;
    BlockAllIcon::Instance()->resetPos();
    const InputBlock block;
    suspendTalk(true);
    // Runs when play's locals are destroyed, so talk also resumes if the routine ends early.
    // Locals go in reverse order: talk resumes before the input block is dropped.
    const Finally resumeTalk([] { suspendTalk(false); });
    if (IsFadeIn || IsFadeOut) {
        Fade::recolor(FadeColor);
    }
    // With IsFadeOut but not IsFadeIn the command ends without a fade-in, and revealing the screen
    // is left to what comes next.
    if (IsFadeOut) {
        co_await Fade::startFadeOut(FadeParam.getFadeTime());
    }
    const bool hadSnapshot = hideSnapshot();
    swapMaterial();
    if (IsFadeIn) {
        co_await Fade::startFadeIn(FadeParam.getFadeTime());
    }
    if (hadSnapshot) {
        co_await renewSnapshot();
    }
}

bool EventChangeBG::hideSnapshot() {
    const auto snapshot = RenderBG::Instance();
    if (!snapshot || !snapshot->isShow()) {
        return false;
    }
    snapshot->hiddenBG(orthoCamera_, mainCamera_);
    return true;
}

void EventChangeBG::swapMaterial() const {
    // A target that is not found skips the swap, but the fades still run.
    if (const auto background = resolveCache(Target, UseCache)) {
        background->get<platform::Renderer>()->setMaterial(BG);
    }
}

Routine EventChangeBG::renewSnapshot() {
    const auto snapshot = RenderBG::Instance();
    // Showing has to wait for the render, or the old picture could come back into view.
    co_await run(snapshot->renderBG(RenderLayer::eLayer::TalkEvent, orthoCamera_, mainCamera_));
    snapshot->showBG(orthoCamera_, mainCamera_);
}

} // namespace casebook
