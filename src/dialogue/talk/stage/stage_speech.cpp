/*
 * Lays out the balloon for a place on the stage and draws a page of text inside it. The balloon
 * comes first: `startSpeak` measures its current rectangle and depth to place the text and the
 * send icon. Drawing then runs as a routine of its own while the talker's mouth moves, and the
 * caller waits for the tap separately.
 */
#include "dialogue/talk/stage/stage_speech.h"

#include "dialogue/talk/balloon/balloon.h"
#include "dialogue/talk/script/talk_setting.h"
#include "dialogue/talk/talkers/talker.h"
#include "frame/events/event_player.h"

namespace casebook {
namespace {

/// Every page gets the largest balloon.
constexpr auto balloonSize = TalkParam::eMessageWindowType::Line3;

} // namespace

void StageSpeech::describe(Fields& fields) {
    fields("drawer", drawer)("balloon", balloon);
}

// A drawer or balloon that is set already is kept. Only a drawer found here is switched off, but
// the balloon gets its lines in both cases.
void StageSpeech::findBalloon() {
    if (const auto speak = object().child("Speak"); speak && !drawer) {
        drawer = speak->getInTree<MessageDrawer>();
        drawer->setActive(false);
    }
    if (!balloon) {
        balloon = object().getInTree<Balloon>();
    }
    if (balloon) {
        balloon->createLines();
    }
}

Routine StageSpeech::setWindow(Position pos, TalkParam::eWindowType type, WindowArrowPoseParam arrow_param) {
    const TalkMessageWindowParam window = TalkSetting::Instance()->window;
    // This has to be read before the close below. It decides whether the new layout appears at
    // once or with the opening animation, which the routine then waits for.
    const bool wasShown = balloon->getNowType() != TalkParam::eMessageWindowType::Invalid;
    closeMessageWindowQuick();
    // The window's position depends on whether the talker has stepped aside, so that state must be
    // up to date by now.
    setupMessageWindow(window.getWindowPos(pos, isEscape(pos)), type, pos, arrow_param);
    if (wasShown) {
        popupMessageWindowQuick(window.ScaleSize);
    } else {
        co_await run(popupMessageWindow(window.ScaleSize, window.ScalingSpeed));
    }
}

void StageSpeech::setupMessageWindow(Vec2 pos, TalkParam::eWindowType type, Position talk_pos,
                                     WindowArrowPoseParam arrow_param) {
    balloon->setup(pos, balloonSize, type, talk_pos, arrow_param);
}

Routine StageSpeech::popupMessageWindow(float scale_size, float duration) {
    co_await run(balloon->popup(scale_size, duration));
}

void StageSpeech::popupMessageWindowQuick(float scale_size) {
    balloon->popupQuick(scale_size);
}

void StageSpeech::closeMessageWindowQuick() {
    if (balloon->object().isActive()) {
        balloon->closeQuick();
    }
}

void StageSpeech::closeBalloon() {
    setActiveSpeak(false);
    closeMessageWindowQuick();
}

platform::Rect StageSpeech::getCurrentWindowRect(float chara_size) const {
    return balloon->getCurrentRect(chara_size);
}

// The text starts from the rectangle's top left corner and the icon from its bottom right, with y
// counting upwards. For x 100, y 50, width 400 and height 120 these are (100, 50) and (500, -70),
// before the offsets from the settings are added.
void StageSpeech::startSpeak(MessageDrawInfo info, Position pos, int mouth_cnt, bool play_voice, float font_scale) {
    const TalkMessageParam& offsets = TalkSetting::Instance()->message;
    const platform::Rect rect = getCurrentWindowRect(drawer->getCharaSize());
    const float z = balloon->getCurrentZ();
    const Vec3 textPos = Vec3(rect.x, rect.y, z) + offsets.getOffsetPosition(balloonSize, pos);
    const Vec3 iconPos = Vec3(rect.x + rect.width, rect.y - rect.height, z) + offsets.SendIconOffset;
    // The routine is not awaited, so this method returns while the page is still being drawn;
    // `isSpeaking` tells when that is over.
    run(speak(std::move(info), textPos, font_scale, 0, getTalker(pos), iconPos, play_voice));
    startAnimationMouth(getTalker(pos), pos, mouth_cnt);
}

// The page is taken by value, so the routine keeps its own while it is suspended. With nobody at
// the place, or without `play_voice`, the text is drawn with the voice `Invalid`.
Routine StageSpeech::speak(MessageDrawInfo info, Vec3 pos, float scale_size, float step_speed, int talker,
                           Vec3 icon_pos, bool play_voice) {
    const auto script = findTalker(talker);
    const eSE voice = play_voice && script ? script->voiceType : eSE::Invalid;
    co_await run(drawer->drawMessage(std::move(info), pos, scale_size, step_speed, voice, icon_pos, true));
}

Routine StageSpeech::waitSendIcon() {
    co_await run(drawer->waitSendIcon());
}

// Empty places need no check, since the calls pass over a talker that is not there.
void StageSpeech::setSuspend(bool suspend) {
    setSuspendMessage(suspend);
    for (const Position pos : AllPositions) {
        suspendAnimationMouth(getTalker(pos), pos, suspend);
        suspendAnimationEye(getTalker(pos), pos, suspend);
    }
}

} // namespace casebook
