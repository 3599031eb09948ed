// The course of a whole talk: setting the stage, the lines, and clearing the stage.

#include "dialogue/talk/runner/call_talk_event.h"

#include "deduction/questions/question_mode_top.h"
#include "dialogue/talk/script/talk_setting.h"
#include "dialogue/talk/stage/talk_resources.h"
#include "dialogue/talk/stage/talk_snapshot.h"
#include "frame/events/event_player.h"
#include "frame/events/title/event_title_button.h"
#include "frame/log/debug.h"
#include "frame/overlays/fade.h"
#include "frame/scenes/case/main_setting.h"
#include "frame/scenes/case/main_state_mng.h"
#include "ui/windows/select_window.h"

namespace casebook {
namespace {

/// Nobody sees a move that is made behind the fade.
bool isQuick() {
    return !Fade::isClear();
}

/// Moves the title icon along with the talkers.
Routine withTitleIcon(Routine talkersMove, bool slidesIn) {
    const auto icon = MainSetting::getTitleIcon();
    // The prologue state makes the icon slide in with the talkers but not out again; on the way
    // out slidesWithEachTalk() alone decides. Without an icon just the talkers move.
    const bool slides = icon && (EventTitleButton::slidesWithEachTalk() ||
                                 (slidesIn && MainStateMng::getState() == eMainState::Prolougue));
    if (slides) {
        // Started before the talkers' move and awaited after it, so the two run side by side and
        // the longer one sets the length.
        icon->slide(slidesIn);
    }
    co_await run(std::move(talkersMove));
    if (slides) {
        co_await icon->waitEndAnime();
    }
}

Routine fadeMask(MaskParam::eSettingType setting) {
    if (setting != MaskParam::eSettingType::Through) {
        const bool isOn = setting == MaskParam::eSettingType::On;
        co_await run(TalkResources::Instance()->setMask(isOn, MaskParam::Default_FadeDurationTime));
    }
}

Routine setStage(TalkEventInitParam init, bool isQuick) {
    const auto stage = TalkResources::Instance();
    init.initPositioning.applyPositioning();
    co_await withTitleIcon(stage->applyReserve(isQuick), true);
    stage->setHeartbeat(init.initHeartType);
}

Routine clearStage(bool isQuick) {
    const auto stage = TalkResources::Instance();
    // The gargoyle goes once the heart face has come to rest, and before the talkers slide out.
    if (stage->isShowingGargoyle()) {
        co_await stage->untilHeartFaceRests();
        stage->hiddenGargoyle();
    }
    co_await withTitleIcon(stage->slideOutAll(isQuick), false);
    co_await CallTalkEvent::untilCardLogCloses();
    if (const auto question = QuestionModeTop::instance()) {
        question->hiddenCardLog(false);
    }
    stage->resetMaskPos();
    stage->resetBlockPos();
    TalkSnapshot::hide();
}

} // namespace

Routine CallTalkEvent::StartTalk(EventParserArray script) {
    // Inter02 and Inter11 stand outside the loop and come once, while the points between them come
    // again on each pass of a debug loop.
    co_await playInterrput(HookPoint::Inter02_StartEvent);
    do {
        co_await openTalk();
        co_await playLines(script);
        co_await closeTalk();
    } while (TalkSetting::Instance()->DebugLoop);
    co_await playInterrput(HookPoint::Inter11_EndEvent);
    Debug::Log("Finish CallTalkEvent = {}", name());
    co_await nextFrame();
}

Routine CallTalkEvent::openTalk() {
    co_await until([] { return !SelectWindow::isShown(); });
    TalkResources::Instance()->setupMaskPos();
    TalkResources::Instance()->setupBlockPos();
    co_await fadeMask(SetStartMask);
    if (isOutermost()) {
        co_await TalkSnapshot::takeAndShow(RenderLayer::eLayer::TalkEvent);
    }
}

Routine CallTalkEvent::playLines(EventParserArray script) {
    Speaker speaker;
    // `script` is held by value in the coroutine, so `line` stays a valid reference across the
    // waits below.
    for (const TalkEventParam& line : script.EventParam) {
        // Leaves the loop but not the talk: closeTalk() still runs and clears the stage.
        if (TalkSetting::isTalkCut()) {
            break;
        }
        // Taken once for both the stage and the line, although a hook in between may change the
        // fade.
        const bool isLineQuick = isQuick();
        if (&line == &script.EventParam.front() && isOutermost()) {
            co_await setStage(script.InitParam, isLineQuick);
        }
        co_await untilCardLogCloses();
        co_await playInterrput(HookPoint::Inter03_BeforeSetPositioning, line.messageID);
        // Stores the new speaker and hands back the old one. This follows the Inter03 hook because
        // checkContinueParam() asks the stage for pose and position, which the hook may have
        // changed.
        const Speaker previous = std::exchange(speaker, checkContinueParam(line, speaker));
        co_await untilCardLogCloses();
        // If talker 3 speaks after talker 3, the balloon stays open between the lines; if talker 5
        // follows, it closes first.
        if (speaker.talker != previous.talker) {
            TalkResources::Instance()->closeBalloon();
        }
        co_await playLine(line, speaker, isLineQuick);
        co_await playInterrput(HookPoint::Inter08_BeforeNextPositioning, line.messageID);
    }
}

Routine CallTalkEvent::closeTalk() {
    TalkResources::Instance()->resetAllArrow();
    co_await playInterrput(HookPoint::Inter09_BeforeEndCloseWindow);
    // A nested talk leaves the windows and the talkers to the outermost one, though its own hooks
    // still play.
    if (isOutermost()) {
        TalkResources::Instance()->closeBalloon();
        closeRadioWindow();
    }
    co_await playInterrput(HookPoint::Inter10_BeforeEndSlideOut);
    if (isOutermost()) {
        co_await clearStage(isQuick());
        Debug::Log("All Finish CallTalkEvent = {}", name());
    }
    // Runs for a nested talk too, so its SetEndMask decides how the outer talk finds the mask;
    // Through leaves it alone.
    co_await fadeMask(SetEndMask);
}

} // namespace casebook
