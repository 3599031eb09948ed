/*
 * Builds rows that change the sound, the game's speed and the search timer while the game runs.
 * Each page first looks for the service or timer it works on, and gives no rows without it. A
 * press acts on the live object, and the volume page also stores the value through a save method
 * passed in as a member pointer.
 */
#include "debug/pages/game_pages.h"

#include "frame/scenes/case/main_setting.h"
#include "frame/scenes/case/timer.h"
#include "frame/settings/global.h"
#include "frame/sound/common_snd_player.h"
#include "save/save_data_mediator.h"

namespace casebook {

TablePage::Rows DebugMenuOption::rowsOf(SaveDataMediator& saves) {
    if (!CommonSndPlayer::isInstance()) {
        return {};
    }
    SaveSystemData& system = saves.getSystemData();
    const auto volume = [&](std::string_view label, float value, eAudio kind, void (SaveSystemData::*save)(float)) {
        // The row outlives this call, so the parameters are captured by value. The save data is
        // the exception: a plain [=] would copy the object behind the reference.
        return Row::number(label, value, {0, 1, 0.01f}, [=, &system](float next) {
            CommonSndPlayer::Instance()->setVolumeMax(kind, next);
            CommonSndPlayer::Instance()->setVolume(kind, next);
            (system.*save)(next);
        });
    };
    return {
        volume("BGM Volume : ", system.Option.BGMVolume, eAudio::BGM, &SaveSystemData::saveBGMVolume),
        volume("SE  Volume : ", system.Option.SEVolume, eAudio::SE, &SaveSystemData::saveSEVolume),
    };
}

TablePage::Rows DebugMenuGame::rows() {
    if (!Global::isInstance()) {
        return {};
    }
    // Shared by the row's upper bound and the Max button, so both stop at the same scale.
    constexpr float fastest = 99.99999f;
    const auto setScale = [](float scale) { frameClock().setTimeScale(scale); };
    return {
        Row::offOn("Enable Stop Trigger : ", Global::Instance()->EnableStopTrigger),
        Row::number("Time.Scale : ", frameClock().timeScale(), {0, fastest, 0.1f}, setScale),
        Row::button("Set Time.Scale Max", [=] { setScale(fastest); }),
        Row::button("Set Time.Scale Default", [=] { setScale(1); }),
    };
}

Routine DebugMenuTimer::setUp() {
    // Looked up here and not in rows, so a timer that appears later is not found until setUp runs
    // again.
    timer_ = MainSetting::getTimer();
    return {};
}

TablePage::Rows DebugMenuTimer::rows() {
    if (!timer_) {
        return {};
    }
    // The row edits DebugLimit but reads out the timer's own limit: with 60 here and 90 there it
    // shows 90, and the next press starts from 60.
    return {Row::number("", DebugLimit, {0, 9999}).reading("Limit : " + debugText(timer_->getLimit())).then([this] {
        timer_->DebugSetLimit(DebugLimit);
    })};
}

} // namespace casebook
