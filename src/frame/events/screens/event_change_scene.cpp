/*
 * Leaves the current top-level scene: the music and the screen fade out side by side, then the
 * side banners are set and the next scene is reserved. The input block lasts until the command
 * ends.
 */
#include "frame/events/screens/event_change_scene.h"

#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "frame/overlays/fade.h"
#include "frame/settings/side_banner.h"
#include "frame/sound/common_snd_player.h"

namespace casebook {
namespace {

// A scene that is not named here gets side banners, and so will a newly added one.
bool hasSideBanners(eSceneSetter scene) {
    using enum eSceneSetter;
    return scene != Logo && scene != Title && scene != MysterySelect && scene != DataSelect;
}

} // namespace

void EventChangeScene::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("NextScene", NextScene)("isStopBGM", isStopBGM)("BGMStop", BGMStop)("SE", SE)("FadeColor", FadeColor);
}

Routine EventChangeScene::play(Handle<SceneObject>) {
    const InputBlock block;
    SE.play();
    BGMStop.stop();
    if (isStopBGM) {
        fadeOutMusic();
    }
    Fade::recolor(FadeColor);
    co_await Fade::startFadeOut();
    if (isStopBGM) {
        co_await untilMusicEnds();
    }
    showSideBanners(hasSideBanners(NextScene));
    // Not awaited, so the command and its input block end without waiting for the load.
    run(EventPlayer::Instance()->reserveLoadLevel(Scene::getSceneName(NextScene)));
}

} // namespace casebook
