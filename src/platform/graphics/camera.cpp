#include "platform/graphics/camera.h"

#include "platform/base/per_run.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/light.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/shape.h"
#include "platform/graphics/text/screen_label.h"
#include "platform/scenes/fields.h"
#include "platform/scenes/scene_loader.h"
#include "platform/world/roster.h"
#include "platform/world/world.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

namespace platform {
namespace {

/// The renderers with a picture of the scenes that the current frame has loaded, active or not.
struct LoadedRenderers {
    std::uint64_t frame = 0;
    std::vector<Handle<Renderer>> renderers;

    /// Forgets those of an earlier frame, so that a run without a screen holds on to nothing.
    std::vector<Handle<Renderer>>& ofThisFrame() {
        if (frame != frameClock().frame()) {
            frame = frameClock().frame();
            renderers.clear();
        }
        return renderers;
    }

    void take(std::string_view scene) {
        const auto& loaded = world().scenes();
        const auto newest = std::ranges::find(loaded.rbegin(), loaded.rend(), scene, &LoadedScene::name);
        if (newest == loaded.rend()) {
            return;
        }
        for (const auto& root : newest->roots) {
            for (auto& renderer : root->getAllInTree<Renderer>(Include::Inactive)) {
                if (renderer->picture()) {
                    ofThisFrame().push_back(std::move(renderer));
                }
            }
        }
    }
};

} // namespace

void Camera::describe(Fields& fields) {
    fields("Orthographic", Orthographic)("OrthographicSize", OrthographicSize)("FieldOfView", FieldOfView);
    fields("NearPlane", NearPlane)("FarPlane", FarPlane)("Order", Order)("Layers", Layers);
    fields("Clear", Clear)("Background", Background)("TargetTexture", TargetTexture);
}

void Camera::afterReading() {
    const bool hasView = Orthographic ? OrthographicSize > 0 : NearPlane > 0 && FieldOfView > 0 && FieldOfView < 180;
    if (!hasView || FarPlane <= NearPlane) {
        throw ContentError("the camera's planes, size or field of view leave nothing to see");
    }
}

void Camera::enabled() {
    Roster<Camera>::join(*this);
}

void Camera::disabled() {
    Roster<Camera>::leave(*this);
}

Lens Camera::lens() const {
    const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(object().rotation())), -object().position());
    return {view, Orthographic, OrthographicSize, FieldOfView, NearPlane, FarPlane};
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    return lens().worldToScreen(point, Screen::size());
}

Vec3 Camera::screenToWorld(Vec3 point) const {
    return lens().screenToWorld(point, Screen::size());
}

Ray Camera::screenToRay(Vec2 point) const {
    const Vec3 direction =
        Orthographic ? object().forward() : normalized(screenToWorld({point, FarPlane}) - object().position());
    return {screenToWorld({point, NearPlane}), direction};
}

bool Camera::sees(const SceneObject& other) const {
    const float depth = lens().depthOf(other.position());
    return Layers.contains(other.layer()) && depth >= NearPlane && depth <= FarPlane;
}

std::vector<Handle<Camera>> Camera::all() {
    return inOrder(false);
}

std::vector<Handle<Camera>> Camera::inOrder(bool withTexture) {
    std::vector<Handle<Camera>> cameras;
    for (Camera* camera : Roster<Camera>::members()) {
        if ((camera->TargetTexture != nullptr) == withTexture) {
            cameras.emplace_back(camera);
        }
    }
    // Among equals the overlay comes last, however the cameras have been switched off and on.
    std::ranges::sort(cameras, {}, [](auto& camera) { return std::pair(camera->Order, camera->Orthographic); });
    return cameras;
}

DrawList Camera::recordScreen() {
    DrawList list;
    for (const auto& camera : all()) {
        list.passes.push_back(camera->record());
    }
    list.passes.push_back(ScreenLabel::recordAll());
    return list;
}

void Camera::watchSceneLoads() {
    scenes().onLoaded([](std::string_view scene, LoadMode) { perRun<LoadedRenderers>().take(scene); });
}

DrawList Camera::recordLoaded() {
    const auto renderers = std::exchange(perRun<LoadedRenderers>().ofThisFrame(), {});
    DrawList list;
    if (renderers.empty()) {
        return list;
    }
    // The first pass holds the shapes, whose pictures are the same from every camera, and also when the camera that
    // will draw them has yet to be switched on. It holds the walls that are cut away now, which show once it turns.
    auto& passes = list.passes;
    passes.emplace_back();
    const auto cameras = all();
    for (const auto& camera : cameras) {
        passes.push_back({camera->lens(), std::nullopt, {}, {}});
    }
    for (const auto& renderer : renderers) {
        const auto sees = [&](const Handle<Camera>& camera) {
            return renderer && camera->Layers.contains(renderer->object().layer());
        };
        if (const auto* shape = dynamic_cast<const Shape*>(renderer.get())) {
            passes.front().items.push_back({DrawnShape{shape->Kind, shape->picture(), shape->Tiling, shape->Glow}});
        } else if (const auto camera = std::ranges::find_if(cameras.rbegin(), cameras.rend(), sees);
                   camera != cameras.rend()) {
            DrawPass& pass = passes[cameras.rend() - camera];
            renderer->record(pass.items, pass.lens);
        }
    }
    return list;
}

void Camera::recordTextures() {
    for (const auto& camera : inOrder(true)) {
        camera->TargetTexture->draw(camera->record());
    }
}

DrawPass Camera::record() const {
    DrawPass pass{lens(), std::nullopt, Light::gather(), {}};
    if (Clear == Clearing::Background) {
        pass.background = Background;
    }
    std::vector<std::tuple<float, std::uint64_t, const Renderer*>> farToNear;
    for (const Renderer* renderer : Roster<Renderer>::members()) {
        const bool showsOwnTarget = TargetTexture && renderer->renderTexture() == TargetTexture;
        if (Layers.contains(renderer->object().layer()) && renderer->color().a > 0 && !showsOwnTarget) {
            // Rounded, so that things authored at one depth stay level through the rounding of their transforms.
            const float depth = glm::round(pass.lens.depthOf(renderer->sortingPoint()) * 1000);
            farToNear.emplace_back(-depth, renderer->serial(), renderer);
        }
    }
    std::ranges::sort(farToNear);
    for (const auto& [depth, serial, renderer] : farToNear) {
        renderer->record(pass.items, pass.lens);
    }
    return pass;
}

} // namespace platform
