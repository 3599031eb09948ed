/*
 * Abandons the running case from the title menu. Once the cover is up, drainEvents speeds the game
 * up and cuts talks short until just the menu's own commands are left. Then the case's data is
 * reset, the music is stopped and the scene command runs. The cover lifts last.
 */
#include "frame/events/title/event_remove_title.h"

#include "deduction/questions/question_mode_top.h"
#include "dialogue/talk/script/talk_setting.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "frame/events/screens/event_change_scene.h"
#include "frame/overlays/original_fade.h"
#include "frame/scenes/case/main_setting.h"
#include "frame/sound/common_snd_player.h"
#include "platform/motion/clip_player.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"
#include "save/slots/save_system_data.h"

namespace casebook {
namespace {

constexpr float hurriedTimeScale = 99;

// What the title menu keeps running: the icon, its list's holder, the question and the return itself; and that list.
constexpr int commandsOfMenu = 4;
constexpr int listsOfMenu = 1;

// Has to run before the reset of the current mystery's data, to which the break count is added.
void recordBreak() {
    if (const auto mystery = currentMystery()) {
        mystery->addBreakNum(1);
    }
    SaveDataMediator::Instance()->savePlayTime();
}

/// Runs the game fast and without effects for as long as it lives.
class [[nodiscard]] Hurry {
public:
    Hurry() {
        sound_->setVolumeMax(eAudio::SE, 0);
        frameClock().setTimeScale(hurriedTimeScale);
    }
    Hurry(const Hurry&) = delete;
    ~Hurry() {
        if (sound_) {
            sound_->setVolumeMax(eAudio::SE, effectVolume_);
        }
        // Goes to normal speed and not back to the earlier scale, which EventTitleButton sets to 0
        // before it runs its menu.
        frameClock().setTimeScale(1);
    }

private:
    Handle<CommonSndPlayer> sound_ = CommonSndPlayer::Instance();
    // Read from the saved options before the constructor mutes the effects, and put back by the
    // destructor.
    float effectVolume_ = SaveDataMediator::Instance()->getSystemData().Option.SEVolume;
};

void setTalksCutShort(bool areCut) {
    if (const auto talk = TalkSetting::Instance()) {
        talk->DebugTalkCut = talk->DebugTalkAutoSend = areCut;
    }
}

Routine putCardLogAway() {
    if (const auto question = QuestionModeTop::instance()) {
        question->hiddenCardLog(true);
        // A question that has been cut short takes the icon away, but leaves the list open.
        co_await until([&] { return !question->isShowingCardLog() && !question->isShowingSLCardLog(); });
    }
}

Routine drainEvents() {
    // Set up first, so that putting the card log away is hurried too. It is destroyed last, after
    // the talk switches are off again.
    const Hurry hurry;
    co_await putCardLogAway();
    setTalksCutShort(true);
    const Finally resumeTalks([] { setTalksCutShort(false); });
    // Commands that wait for a clip to end, as EventPlayAnimation does, can go on once it is
    // stopped.
    for (const auto& player : findComponents<platform::ClipPlayer>()) {
        player->stop();
    }
    const auto runner = EventPlayer::Instance();
    // The return itself is one of the counted commands, so waiting for zero would never end. With
    // six running, two have to finish.
    co_await until([&] { return runner->getPlayEventNum() <= commandsOfMenu; });
    co_await until([&] { return runner->getPlayAutoEventNum() <= listsOfMenu; });
}

Routine abandonCase(Handle<OriginalFade> cover) {
    const auto runner = EventPlayer::Instance();
    runner->setRemoveTitleFlg(true);
    // Lowers the flag on an early end as well. The runner is checked because it may be gone by
    // then.
    const Finally lowerFlag([&] {
        if (runner) {
            runner->setRemoveTitleFlg(false);
        }
    });
    recordBreak();
    cover->setActive(true);
    // Awaited before the drain, so that the hurried game is not seen.
    co_await cover->fadeIn();
    co_await drainEvents();
    // Waits for the drain, since events that still run could use this data.
    SaveDataMediator::Instance()->resetCurrentMsteryData();
}

Routine silenceMusic() {
    const auto sound = CommonSndPlayer::Instance();
    run(sound->stop(eAudio::BGM, true, sound->getVolume(eAudio::BGM, 0), 0, 2, false));
    co_await untilMusicEnds();
}

} // namespace

void EventRemoveTitle::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("ChangeScene", ChangeScene)("SE", SE);
}

Routine EventRemoveTitle::play(Handle<SceneObject>) {
    const InputBlock block;
    BlockAllIcon::Instance()->resetPos();
    SE.play();
    const auto cover = MainSetting::getFade();
    co_await abandonCase(cover);
    // A question that has been cut short leaves the block at the talk's depth.
    BlockAllIcon::Instance()->resetPos();
    co_await silenceMusic();
    co_await runCommand(object(), ChangeScene);
    // The scene command has left its own fade closed, so lifting the cover does not bring the case
    // back into view.
    co_await cover->fadeOut();
    cover->setActive(false);
}

} // namespace casebook
