/*
 * Renders the background into a picture and only then shows it, passing the same pair of cameras
 * to each step and to the hiding.
 */
#include "dialogue/talk/stage/talk_snapshot.h"

#include "exploration/spot_config.h"
#include "frame/events/event_player.h"
#include "frame/scenes/case/main_state_mng.h"

namespace casebook::TalkSnapshot {
namespace {

RenderBG::CameraRef overlayCamera() {
    return findComponent<platform::Camera>("OrthoCamera");
}

// Outside the spot there is no room camera, and null is passed on instead.
RenderBG::CameraRef roomCamera() {
    return MainStateMng::getState() == eMainState::Spot ? SpotConfig::getMainCamera() : nullptr;
}

} // namespace

Routine takeAndShow(RenderLayer::eLayer layer) {
    co_await run(RenderBG::Instance()->renderBG(layer, overlayCamera(), roomCamera()));
    RenderBG::Instance()->showBG(overlayCamera(), roomCamera());
}

void hide() {
    RenderBG::Instance()->hiddenBG(overlayCamera(), roomCamera());
}

} // namespace casebook::TalkSnapshot
