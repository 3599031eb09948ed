// One line of a talk: its talker, its photos, its pages and its arrows.

#include "dialogue/talk/runner/call_talk_event.h"

#include "dialogue/talk/script/talk_setting.h"
#include "dialogue/talk/stage/talk_resources.h"
#include "frame/events/event_player.h"
#include "frame/events/presentation/event_play_animation.h"
#include "frame/events/title/event_title_button.h"
#include "frame/log/debug.h"
#include "frame/scenes/case/main_setting.h"
#include "frame/scenes/main_start_cache.h"
#include "ui/windows/system_window.h"

namespace casebook {
namespace {

using namespace TalkParam;

TalkArrows::eTeam teamAt(eTalkPosition pos) {
    // A position that is not on the right counts as the player's side, an invalid one included.
    return isRightPos(pos) ? TalkArrows::eTeam::Criminal : TalkArrows::eTeam::Player;
}

bool hasArrows(const TalkEventParam& line) {
    // 0 is a valid arrow message; a negative id means that the line has no arrows.
    return line.arrowMsgID >= 0;
}

bool isOnStage(const CallTalkEvent::Speaker& speaker) {
    return TalkResources::Instance()->isExistTalker(speaker.position, speaker.talker);
}

Routine waitForSend() {
    if (!TalkSetting::isAutoSend()) {
        co_await run(TalkResources::Instance()->waitSendIcon());
    }
}

Routine fireArrows(TalkEventParam line, eTalkPosition pos) {
    const auto stage = TalkResources::Instance();
    const auto areAtRest = [&] { return !stage->isPlayingArrows(); };
    // Comes before the test for arrows, so even a line without any waits for those still in
    // flight.
    co_await until(areAtRest);
    if (!hasArrows(line)) {
        co_return;
    }
    // The arrows may already have been readied by setReadyArrows(), which looks at the id alone;
    // without a state they are logged and not fired.
    if (line.arrowState == eArrowState::Invalid) {
        Debug::LogWarning("Not Set ArrowSetting !! -> {}", line.arrowMsgID);
        co_return;
    }
    stage->actionArrows(teamAt(pos), line.arrowState, line.heartType, line.addFigureState);
    co_await until(areAtRest);
}

} // namespace

CallTalkEvent::Speaker CallTalkEvent::checkContinueParam(const TalkEventParam& line, const Speaker& previous) {
    const auto stage = TalkResources::Instance();
    Speaker speaker{line.talker, line.pose, line.pos, line.window};
    // The talker is resolved first, because the pose and the position below are looked up for the
    // resolved talker and not for the "continue" value. On a first line there is no previous
    // talker, so the default one speaks.
    if (line.talker == TalkerContinue) {
        speaker.talker = previous.talker == TalkerInvalid ? TalkerDefaultValue : previous.talker;
    }
    if (line.pose == ePose::Continue) {
        speaker.pose = stage->getTalkPose(speaker.talker);
    }
    if (line.pos == eTalkPosition::Continue) {
        const eTalkPosition standing = stage->getTalkPos(speaker.talker);
        // A talker who has no place on the stage yet gets the right front.
        speaker.position = isStagePos(standing) ? standing : eTalkPosition::RightFront;
    }
    if (line.window == eWindowType::Continue) {
        speaker.window = previous.window == eWindowType::Invalid ? eWindowType::Normal : previous.window;
    }
    return speaker;
}

// A count given in the script wins, 0 included. Otherwise the count grows with the kind of window:
// from Line1 on, a kind numbered 1 gives min(3, 4) = 3, and 2 or more gives 4.
int CallTalkEvent::getMouthCnt(eMessageWindowType line, const TalkEventParam& param) {
    if (param.mouthCnt >= 0) {
        return param.mouthCnt;
    }
    return line < eMessageWindowType::Line1 ? 0 : std::min(static_cast<int>(line) + 2, 4);
}

bool CallTalkEvent::getPlayVoice(int mouth_cnt, const TalkEventParam& param) {
    // Tests the script's own value beside the resolved count, so a line marked VOICE_SE_OFF is
    // silent whatever count was worked out for it.
    return mouth_cnt != 0 && param.mouthCnt != VOICE_SE_OFF;
}

void CallTalkEvent::setReadyArrows(eTalkPosition talk_pos, const TalkEventParam& param) {
    if (!hasArrows(param)) {
        return;
    }
    const auto stage = TalkResources::Instance();
    stage->readySetArrows(teamAt(talk_pos), param.arrowMsgID);
    // The gargoyle comes with the first arrows of the player's side and then stays until the stage
    // is cleared, so later lines must not bring it in again.
    if (teamAt(talk_pos) == TalkArrows::eTeam::Player && !stage->isShowingGargoyle()) {
        stage->showGargoyleAll();
    }
}

// Line and speaker are taken by value, so that the coroutine keeps its own copies across its
// waits. The order matters to what the player sees: the photo is in before the words, and goes out
// after the arrows have landed.
Routine CallTalkEvent::playLine(TalkEventParam line, Speaker speaker, bool isQuick) {
    const auto stage = TalkResources::Instance();
    // A talker that the stage does not contain skips this step, but the line is still spoken.
    if (stage->isContainsTalker(speaker.talker, speaker.pose, speaker.position)) {
        co_await run(stage->setTalkerToAction(speaker.talker, speaker.pose, speaker.position, line.effType, isQuick));
    }
    co_await playInterrput(HookPoint::Inter04_BeforeShowWindow, line.messageID);
    co_await slidePhotos(&SlidePhotoSetting::InterrupInMsgID, line.messageID, SlideInTemplateObj);
    co_await (isRadioWindow(speaker.window) ? speakOverRadio(line, speaker) : speakInBalloon(line, speaker));
    // An absent speaker has no effect to wait for.
    if (isOnStage(speaker)) {
        co_await run(stage->waitUpdateEffect(speaker.talker, speaker.position, line.effType));
    }
    co_await fireArrows(line, speaker.position);
    co_await slidePhotos(&SlidePhotoSetting::InterrupOutMsgID, line.messageID, SlideOutTemplateObj);
}

Routine CallTalkEvent::speakOverRadio(TalkEventParam line, Speaker speaker) {
    const auto window = SystemWindow::Instance();
    TalkResources::Instance()->closeBalloon();
    // Consecutive radio lines share one open window, so the title icon's depth is changed when it
    // opens and not again for each line.
    if (!window->isShowing()) {
        setTitleIconZWhenRadioWindow();
        window->setShow(true);
    }
    // Played once for the line, however many pages it has.
    if (const eSE voice = getRadioSE(speaker.window); voice != eSE::Invalid) {
        SESetting(true, voice).play();
    }
    const std::vector<MessageDrawInfo> pages = window->getMessageDrawInfo(line.messageID);
    for (const MessageDrawInfo& page : pages) {
        co_await run(window->drawMessageByInfo(page));
        window->drawSendIcon();
        // `page` refers into `pages`, so comparing addresses finds the first one. The drawing has
        // been awaited by now, so over the radio the Inter06 hook comes after the page is drawn;
        // in the balloon it runs while the talker speaks.
        if (&page == &pages.front()) {
            co_await accompanyFirstPage(line, speaker);
        }
        co_await waitForSend();
    }
}

Routine CallTalkEvent::speakInBalloon(TalkEventParam line, Speaker speaker) {
    const auto stage = TalkResources::Instance();
    // Also puts back the title icon's depth if a radio line came before.
    closeRadioWindow();
    const std::vector<MessageDrawInfo> pages = stage->getMessageInfo(line.messageID);
    for (const MessageDrawInfo& page : pages) {
        stage->setActiveSpeak(true);
        co_await untilCardLogCloses();
        const WindowArrowPoseParam tail = stage->getTalkerPoseArrowOffset(speaker.talker, speaker.pose);
        // Set again for each page, as a hook or the card log may have come in between.
        co_await run(stage->setWindow(speaker.position, speaker.window, tail));
        co_await playInterrput(HookPoint::Inter05_BeforeSpeaking, line.messageID);

        // Whoever stands in the place of an absent speaker must not lend it a mouth or a voice.
        const int mouthCount = isOnStage(speaker) ? getMouthCnt(page.line, line) : 0;
        // The voice is decided from the count that was just set to 0 for an absent speaker, so
        // that one is silent as well.
        stage->startSpeak(page, speaker.position, mouthCount, getPlayVoice(mouthCount, line), line.fontScale);
        if (&page == &pages.front()) {
            co_await accompanyFirstPage(line, speaker);
        }
        co_await waitForSend();
    }
}

Routine CallTalkEvent::accompanyFirstPage(TalkEventParam line, Speaker speaker) {
    const auto stage = TalkResources::Instance();
    // Readied once per line, while the text shows; fireArrows() lets them go after the last page
    // has been sent.
    setReadyArrows(speaker.position, line);
    co_await playInterrput(HookPoint::Inter06_Speaking, line.messageID);
    // The hook above is awaited first, so the page is held until both the hook and the speech are
    // over, whichever takes longer.
    co_await until([&] { return !stage->isSpeaking(); });
    co_await untilCardLogCloses();
    co_await stage->untilHeartFaceRests();
    co_await playInterrput(HookPoint::Inter07_BeforeSendMessage, line.messageID);
}

Routine CallTalkEvent::slidePhotos(int SlidePhotoSetting::* moment, int msg, Handle<SceneObject> placeholder) {
    // Walks a copy, so a change to SlidePhoto during a wait cannot upset the loop. `moment`
    // chooses which of the two ids is compared: the one for sliding in or the one for sliding out.
    for (const auto photos = SlidePhoto; const SlidePhotoSetting& photo : photos) {
        if (photo.*moment == msg) {
            // Resolved only when a photo matches, so a talk without photos never touches its
            // placeholder.
            const auto slide = resolveCache(placeholder, true)->get<EventPlayAnimation>();
            // The command needs a first target to overwrite. Photos of the same line share the
            // command, so each slide is awaited before the next photo takes that place.
            slide->AnimTarget.at(0).Target = photo.PhotoObj;
            co_await runCommand(object(), slide);
        }
    }
}

void CallTalkEvent::closeRadioWindow() {
    // The icon's depth is reset only if the radio window is really open, which makes this harmless
    // to call before every balloon line.
    if (SystemWindow::isInstance() && SystemWindow::Instance()->isShowing()) {
        resetTitleIconZWhenRadioWindow();
        SystemWindow::Instance()->setShow(false);
    }
}

void CallTalkEvent::setTitleIconZWhenRadioWindow() {
    if (const auto icon = MainSetting::getTitleIcon()) {
        icon->setRadioZ();
    }
}

void CallTalkEvent::resetTitleIconZWhenRadioWindow() {
    if (const auto icon = MainSetting::getTitleIcon()) {
        icon->resetZ();
    }
}

} // namespace casebook
