/*
 * Shows the photo that belongs to the picked film frame and takes it away after a touch. play()
 * finds the photo through the frame's name, slides it in while the mask comes on, waits for the
 * touch through a helper command, slides it out while the mask goes off, and puts it back in its
 * place. Input is blocked from before the first slide until the photo is back.
 */
#include "ui/outline/sl_film.h"

#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "frame/events/event_wait_touch.h"
#include "frame/log/debug.h"
#include "frame/overlays/mask.h"
#include "frame/scenes/case/main_setting.h"
#include "platform/graphics/renderer.h"
#include "platform/motion/clip_player.h"

namespace casebook {
namespace {

constexpr float maskSeconds = 0.5f;
constexpr size_t frameNameLength = 11;
constexpr float invisibleAlpha = 0.01f;

Handle<SceneObject> photoOf(const SceneObject& frame) {
    constexpr std::string_view film = "film";
    // Keeps the length of "film001_002" and drops what follows: "film001_002_b" is cut to
    // "film001_002" and then becomes "photo001_002". A name without "film" is looked up as it is.
    std::string name = frame.name().substr(0, frameNameLength);
    if (const size_t place = name.find(film); place != std::string::npos) {
        name.replace(place, film.size(), "photo");
    }
    return MainSetting::getPhoto(name);
}

Routine slide(Handle<SceneObject> photo, bool isIn) {
    const auto clips = photo->get<platform::ClipPlayer>();
    const std::string_view clip = isIn ? "outline_in" : "outline_out";
    clips->play(clip);
    Mask::apply(isIn ? MaskParam::eSettingType::On : MaskParam::eSettingType::Off, maskSeconds);
    // Waits for the clip and the mask both, since either may take longer.
    co_await until([&] { return !clips->isPlaying(clip) && !Mask::Instance()->isFading(); });
}

void putBack(SceneObject& photo, Vec3 position) {
    photo.setPosition(position);
    // Alpha is reset only when the photo was left at 0.01 or less; one at 0.5 keeps its value.
    if (const auto renderer = photo.get<platform::Renderer>(); renderer && renderer->color().a <= invisibleAlpha) {
        renderer->setAlpha(1);
    }
}

} // namespace

void SLFilm::describe(Fields& fields) {
    SLBase::describe(fields);
    fields("TouchSE", TouchSE)("RemoveSE", RemoveSE);
}

void SLFilm::created() {
    pleaseWait();
    onAwake();
    waitTouch_ = addHelper<EventWaitTouch>(object());
}

Routine SLFilm::firstRun() {
    // Ends the wait begun in created(); nothing else needs setting up here.
    letgo();
    return {};
}

Routine SLFilm::play(Handle<platform::Control>) {
    if (!isFinishSetup()) {
        Debug::LogWarning("Not Finish Setup");
        co_return;
    }
    const auto frame = pickedObject();
    if (!frame) {
        co_return;
    }
    const InputBlock block;
    const auto photo = photoOf(*frame);
    // Read before the first clip plays, so that putBack() can undo whatever the clips do to the
    // position.
    const Vec3 restingPlace = photo->position();
    TouchSE.play();
    co_await slide(photo, true);
    co_await runCommand(object(), waitTouch_);
    RemoveSE.play();
    co_await slide(photo, false);
    putBack(*photo, restingPlace);
}

} // namespace casebook
