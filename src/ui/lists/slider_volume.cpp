/*
 * Keeps a volume slider, the sound player and the saved option in step. `firstRun` loads the saved
 * volume; from then on drags arrive through `play`, while taps are looked for in `everyFrame`.
 * Both store through `updateVolume`, and `confirmChange` follows once per change, for a drag when
 * the pointer is let go.
 */
#include "ui/lists/slider_volume.h"

#include "frame/log/debug.h"
#include "frame/sound/common_snd_player.h"
#include "platform/graphics/camera.h"
#include "platform/world/box_collider.h"
#include "save/save_data_mediator.h"
#include "save/save_icon.h"

namespace casebook {

using platform::Input;

namespace {

constexpr float tapReach = 300;

} // namespace

void SliderVolume::describe(Fields& fields) {
    SliderBase::describe(fields);
    fields("AudioType", AudioType)("SE", SE);
}

void SliderVolume::created() {
    if (!hasValidType()) {
        Debug::LogError("AudioType Invalid : {}", AudioType);
    }
}

Routine SliderVolume::firstRun() {
    // `isStarted_` stays false here, so a slider without a valid type answers neither drags nor
    // taps.
    if (!hasValidType()) {
        co_return;
    }
    co_await untilSaveDataIsReady();
    slider().setDefaultValue(savedVolume());
    setValueQuietly(savedVolume());
    isStarted_ = true;
}

Routine SliderVolume::play(Handle<platform::Control>) {
    if (CommonSndPlayer::isInstance() && isStarted_) {
        isPlayed_ = true;
        updateVolume();
    }
    co_return;
}

void SliderVolume::everyFrame() {
    if (!isStarted_) {
        return;
    }
    // Taps are looked for only when no drag is pending, so the frame that ends a drag does not
    // take its release for a tap.
    if (isPlayed_) {
        if (!Input::isPointerHeld()) {
            isPlayed_ = false;
            confirmChange();
        }
    } else if (const auto value = taps_.isTap() ? valueUnderPointer() : std::nullopt) {
        // `play` would mark this as a drag and have it confirmed a second time.
        setValueQuietly(*value);
        updateVolume();
        confirmChange();
    }
}

void SliderVolume::onUpdate() {
    slider().setValue(savedVolume());
}

float SliderVolume::savedVolume() const {
    const SaveData_Option& option = SaveDataMediator::Instance()->getSystemData().Option;
    return AudioType == eAudio::BGM ? option.BGMVolume : option.SEVolume;
}

std::optional<float> SliderVolume::valueUnderPointer() const {
    const auto ray = findComponent<platform::Camera>("OrthoCamera")->screenToRay(Input::pointerPosition());
    const auto hit = castRay(ray, tapReach, platform::Layer("2D"));
    if (!hit || hit->object != &object()) {
        return std::nullopt;
    }
    const float width = object().get<platform::BoxCollider>()->Size.x;
    // Measures from the middle of the track: with a width of 400, a hit 100 to the right gives 0.5
    // + 100 / 400 = 0.75. The collider is taken to be centred on the object.
    return 0.5f + (hit->point.x - object().position().x) / width;
}

void SliderVolume::updateVolume() {
    const auto sound = CommonSndPlayer::Instance();
    sound->setVolumeMax(AudioType, getValue());
    sound->setVolume(AudioType, getValue());

    SaveSystemData& saved = SaveDataMediator::Instance()->getSystemData();
    if (AudioType == eAudio::BGM) {
        saved.saveBGMVolume(getValue());
    } else {
        saved.saveSEVolume(getValue());
    }
}

void SliderVolume::confirmChange() {
    if (SaveIcon::isInstance()) {
        SaveIcon::Instance()->showForce();
    }
    SE.play();
}

} // namespace casebook
