/*
 * Replaces the live background with a snapshot. `renderBG` sets the view, the plane's depth and
 * the cut, then lets the snapshot cameras draw for one frame. `showBG` puts up the plane and holds
 * back the scene's cameras, and `hiddenBG` gives them back. Both sides share one distance, just
 * behind the plane: there the snapshot begins and the live overlay camera ends.
 */
#include "frame/overlays/render_bg.h"

#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "frame/settings/plat_form.h"

#include <algorithm>

namespace casebook {
namespace {

// `hiddenBG` returns to this fixed value, not to the far plane that the camera had before
// `showBG`.
constexpr float uncutFarPlane = 1000;

float fieldOfViewForDevice() {
    return PlatForm::getDeviceRate() == PlatForm::eAspectRate::Rate_4_3 ? 63 : 72.5f;
}

} // namespace

void RenderLayer::describe(Fields& fields) {
    fields("LayerType", LayerType)("LayersPosZ", LayersPosZ);
}

// Adds only the warning: the service's own result is returned either way, so callers still have to
// test it.
Handle<RenderBG> RenderBG::Instance() {
    if (!isInstance()) {
        Debug::LogWarning("RenderBG Instance NULL");
    }
    return Service::Instance();
}

void RenderBG::describe(Fields& fields) {
    fields("Layers", Layers)("perspectiveCamera", perspectiveCamera)("OrthoCamera", OrthoCamera);
    fields("RenderPlane", RenderPlane);
}

Routine RenderBG::firstRun() {
    RenderPlane->setActiveWithChildren(false);
    perspectiveCamera->object().setActive(false);
    OrthoCamera->object().setActive(false);
    return {};
}

Routine RenderBG::renderBG(RenderLayer::eLayer layer, CameraRef ortho_camera, CameraRef pers_camera) {
    if (pers_camera) {
        copyView(*pers_camera);
    }
    // The plane moves first, because `distanceToCut` reads its depth.
    placePlane(layer);
    OrthoCamera->Clear = pers_camera ? platform::Clearing::Nothing : platform::Clearing::Background;
    OrthoCamera->object().setPosition(ortho_camera->object().position());
    OrthoCamera->NearPlane = distanceToCut(*ortho_camera);
    // If an earlier snapshot is on show, the plane may just have moved, so the live camera's cut
    // must move with it.
    if (isShow()) {
        ortho_camera->FarPlane = OrthoCamera->NearPlane;
    }
    // Set only around the drawing, so that `lateFrame` follows the scene's camera at no other
    // time.
    following_ = pers_camera;
    co_await run(updateBG(bool(pers_camera)));
    following_ = {};
}

/// The view is taken again once everything has moved in the frame in which the snapshot is drawn, so that the snapshot
/// shows the room as the player sees it then. The drawing can then draw the room once for both.
void RenderBG::lateFrame() {
    if (following_ && perspectiveCamera->object().isActive()) {
        copyView(*following_);
    }
}

void RenderBG::copyView(const platform::Camera& pers_camera) {
    perspectiveCamera->object().setPosition(pers_camera.object().position());
    perspectiveCamera->object().setRotation(pers_camera.object().rotation());
    perspectiveCamera->Background = pers_camera.Background;
    perspectiveCamera->FieldOfView = fieldOfViewForDevice();
}

void RenderBG::placePlane(RenderLayer::eLayer layer) {
    // A use without an entry leaves the plane where it was; of two entries for one use, the first
    // counts.
    if (const auto entry = std::ranges::find(Layers, layer, &RenderLayer::LayerType); entry != Layers.end()) {
        RenderPlane->setDepth(entry->LayersPosZ);
    }
}

float RenderBG::distanceToCut(const platform::Camera& ortho_camera) const {
    // A plane at -156 and a camera at -500 give 344.5. The extra half keeps the plane itself
    // inside the live camera's range.
    return RenderPlane->depth() - ortho_camera.object().depth() + 0.5f;
}

Routine RenderBG::updateBG(bool render_3d) {
    const auto letDraw = [&](bool isDrawing) {
        if (render_3d) {
            perspectiveCamera->object().setActive(isDrawing);
        }
        OrthoCamera->object().setActive(isDrawing);
    };
    letDraw(true);
    co_await nextFrame();
    letDraw(false);
}

void RenderBG::showBG(const CameraRef& ortho_camera, const CameraRef& pers_camera) {
    if (pers_camera) {
        pers_camera->setEnabled(false);
    }
    ortho_camera->FarPlane = distanceToCut(*ortho_camera);
    RenderPlane->setActiveWithChildren(true);
}

void RenderBG::hiddenBG(const CameraRef& ortho_camera, const CameraRef& pers_camera) {
    if (pers_camera) {
        pers_camera->setEnabled(true);
    }
    RenderPlane->setActiveWithChildren(false);
    ortho_camera->FarPlane = uncutFarPlane;
}

RenderBG::Targets RenderBG::getTargetTexture() const {
    return {perspectiveCamera->TargetTexture, OrthoCamera->TargetTexture};
}

void RenderBG::setTargetTexture(const Targets& targets) {
    if (targets.perspective) {
        perspectiveCamera->TargetTexture = targets.perspective;
    }
    if (targets.ortho) {
        OrthoCamera->TargetTexture = targets.ortho;
    }
}

} // namespace casebook
