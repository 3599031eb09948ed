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
#include <set>

namespace platform {
namespace {

/// The cameras of the loaded scenes and of the roots that do not draw on the screen now.
std::vector<Handle<Camera>> camerasAtRest(const std::vector<std::shared_ptr<SceneObject>>& roots,
                                          const std::vector<Handle<Camera>>& drawing) {
    std::vector<Handle<Camera>> cameras;
    const auto takeFrom = [&](const std::vector<std::shared_ptr<SceneObject>>& objects) {
        for (const auto& root : objects) {
            for (auto& camera : root->getAllInTree<Camera>(Include::Inactive)) {
                if (std::ranges::find(drawing, camera.get(), &Handle<Camera>::get) == drawing.end()) {
                    cameras.push_back(std::move(camera));
                }
            }
        }
    };
    for (const LoadedScene& scene : world().scenes()) {
        takeFrom(scene.roots);
    }
    takeFrom(world().keptScene().roots);
    takeFrom(roots);
    return cameras;
}

std::vector<Handle<Renderer>> withPictures(const SceneObject& root) {
    auto renderers = root.getAllInTree<Renderer>(Include::Inactive);
    std::erase_if(renderers, [](const Handle<Renderer>& renderer) { return !renderer->picture(); });
    return renderers;
}

/// The pictures that a scene's file uses for other things than its renderers: for looks, for commands that change
/// pictures, for objects that are made later.
std::vector<PictureRef> loosePictures(const SceneDraft& draft) {
    std::set<const Picture*> shown;
    for (const auto& root : draft.roots) {
        for (const auto& renderer : withPictures(*root)) {
            shown.insert(renderer->picture().get());
        }
    }
    auto pictures = draft.assets.of<Picture>();
    std::erase_if(pictures, [&](const PictureRef& picture) { return shown.contains(picture.get()); });
    return pictures;
}

/// The first pass holds the shapes, whose pictures are the same from every camera, and also when the camera that
/// will draw them has yet to be switched on. It holds the walls that are cut away now, which show once it turns.
/// Each other renderer is seen by the last camera that draws its layer, an enabled one if there is one. The last pass
/// holds the unshown pictures at their own size in the design frame, and so the pictures of what draws nothing yet,
/// such as an emitter before its first burst.
DrawList recordPictures(const std::vector<Handle<Renderer>>& renderers, std::vector<PictureRef> unshown,
                        const std::vector<std::shared_ptr<SceneObject>>& roots) {
    DrawList list;
    if (renderers.empty() && unshown.empty()) {
        return list;
    }
    auto& passes = list.passes;
    passes.emplace_back();
    const auto enabled = Camera::all();
    std::vector<Handle<Camera>> cameras = enabled;
    for (const auto& camera : cameras) {
        passes.push_back({camera->lens(), std::nullopt, {}, {}});
    }
    bool hasCamerasAtRest = false;
    for (const auto& renderer : renderers) {
        if (!renderer) {
            continue;
        }
        if (const auto* shape = dynamic_cast<const Shape*>(renderer.get())) {
            passes.front().items.push_back({DrawnShape{shape->Kind, shape->picture(), shape->Tiling, shape->Glow}});
            continue;
        }
        const auto sees = [&](const Handle<Camera>& camera) {
            return camera->Layers.contains(renderer->object().layer());
        };
        auto camera = std::ranges::find_if(cameras.rbegin(), cameras.rend(), sees);
        if (camera == cameras.rend() && !std::exchange(hasCamerasAtRest, true)) {
            for (const auto& other : camerasAtRest(roots, enabled)) {
                cameras.push_back(other);
                passes.push_back({other->lens(), std::nullopt, {}, {}});
            }
            camera = std::ranges::find_if(cameras.rbegin(), cameras.rend(), sees);
        }
        bool isDrawn = false;
        if (camera != cameras.rend()) {
            DrawPass& pass = passes[cameras.rend() - camera];
            const std::size_t before = pass.items.size();
            renderer->record(pass.items, pass.lens);
            isDrawn = pass.items.size() > before;
        }
        if (!isDrawn) {
            unshown.push_back(renderer->picture());
        }
    }
    DrawPass& designFrame = passes.emplace_back();
    for (const PictureRef& picture : unshown) {
        const Vec2 size = picture->size();
        designFrame.items.push_back({DrawnSprite{{-size.x / 2, -size.y / 2, size.x, size.y}, picture}});
    }
    return list;
}

DrawList recordPictures(const SceneDraft& draft) {
    std::vector<Handle<Renderer>> renderers;
    for (const auto& root : draft.roots) {
        std::ranges::move(withPictures(*root), std::back_inserter(renderers));
    }
    return recordPictures(renderers, loosePictures(draft), draft.roots);
}

/// The renderers with a picture of the scenes that the current frame has loaded, active or not, and the pictures
/// that their files use for other things.
struct LoadedPictures {
    std::uint64_t frame = 0;
    std::vector<Handle<Renderer>> renderers;
    /// Weak, as the renderers' handles are.
    std::vector<std::weak_ptr<const Picture>> loose;

    /// Forgets those of an earlier frame, so that a run without a screen holds on to nothing.
    LoadedPictures& ofThisFrame() {
        if (frame != frameClock().frame()) {
            frame = frameClock().frame();
            renderers.clear();
            loose.clear();
        }
        return *this;
    }

    void take(std::string_view scene) {
        const auto& loaded = world().scenes();
        const auto newest = std::ranges::find(loaded.rbegin(), loaded.rend(), scene, &LoadedScene::name);
        if (newest == loaded.rend()) {
            return;
        }
        for (const auto& root : newest->roots) {
            std::ranges::move(withPictures(*root), std::back_inserter(ofThisFrame().renderers));
        }
    }

    void take(const SceneDraft& draft) {
        std::ranges::copy(loosePictures(draft), std::back_inserter(ofThisFrame().loose));
    }
};

/// What the background loads that wait for their pictures will show.
struct PicturesAhead {
    struct Load {
        std::uint64_t serial;
        double since;
        std::uint64_t askedFrame;
        std::shared_ptr<PicturesToPrepare> pictures;
    };

    /// The last frame whose drawing took the pictures to prepare.
    std::optional<std::uint64_t> drawnFrame;
    std::vector<Load> loads;

    bool mayEnd(const SceneDraft& draft) {
        const Clock& clock = frameClock();
        // Without a drawing there is nothing to wait for.
        if (!drawnFrame || *drawnFrame + 1 < clock.frame()) {
            return true;
        }
        auto load = std::ranges::find(loads, draft.serial, &Load::serial);
        if (load == loads.end()) {
            const DrawList list = recordPictures(draft);
            if (list.passes.empty()) {
                return true;
            }
            loads.push_back({draft.serial, clock.realTime(), clock.frame(),
                             std::make_shared<PicturesToPrepare>(PicturesToPrepare{list, false})});
            return false;
        }
        load->askedFrame = clock.frame();
        // A picture that would take longer holds up a frame rather than the story.
        constexpr double longestHold = 1.5;
        if (load->pictures->isReady || clock.realTime() - load->since > longestHold) {
            loads.erase(load);
            return true;
        }
        return false;
    }

    /// Those of loads that are no longer asked about, given up by a whole load, are dropped.
    std::vector<std::shared_ptr<PicturesToPrepare>> take() {
        const std::uint64_t frame = frameClock().frame();
        drawnFrame = frame;
        std::erase_if(loads, [frame](const Load& load) { return load.askedFrame + 1 < frame; });
        std::vector<std::shared_ptr<PicturesToPrepare>> pictures;
        for (const Load& load : loads) {
            pictures.push_back(load.pictures);
        }
        return pictures;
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
    return Layers.contains(other.layer()) && sees(other, lens());
}

bool Camera::sees(const SceneObject& other, const Lens& lens) const {
    if (!Layers.contains(other.layer())) {
        return false;
    }
    const float depth = lens.depthOf(other.position());
    return depth >= NearPlane && depth <= FarPlane;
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

DrawList Camera::recordScreen(RendererTest isWanted) {
    DrawList list;
    for (const auto& camera : all()) {
        list.passes.push_back(camera->record(isWanted));
    }
    list.passes.push_back(ScreenLabel::recordAll());
    return list;
}

void Camera::watchSceneLoads() {
    scenes().onRead([](const SceneDraft& draft) { perRun<LoadedPictures>().take(draft); });
    scenes().onLoaded([](std::string_view scene, LoadMode) { perRun<LoadedPictures>().take(scene); });
    scenes().holdBackgroundLoads([](const SceneDraft& draft) { return perRun<PicturesAhead>().mayEnd(draft); });
}

DrawList Camera::recordLoaded() {
    auto& loaded = perRun<LoadedPictures>().ofThisFrame();
    const auto renderers = std::exchange(loaded.renderers, {});
    std::vector<PictureRef> loose;
    for (const auto& picture : std::exchange(loaded.loose, {})) {
        if (auto held = picture.lock()) {
            loose.push_back(std::move(held));
        }
    }
    return recordPictures(renderers, std::move(loose), {});
}

std::vector<std::shared_ptr<PicturesToPrepare>> Camera::recordAhead() {
    return perRun<PicturesAhead>().take();
}

void Camera::recordTextures() {
    for (const auto& camera : inOrder(true)) {
        camera->TargetTexture->draw(camera->record());
    }
}

DrawPass Camera::record(RendererTest isWanted) const {
    DrawPass pass{lens(), std::nullopt, Light::gather(), {}};
    if (Clear == Clearing::Background) {
        pass.background = Background;
    }
    std::vector<std::tuple<float, std::uint64_t, const Renderer*>> farToNear;
    for (const Renderer* renderer : Roster<Renderer>::members()) {
        if (isWanted && !isWanted(*renderer)) {
            continue;
        }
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
