#pragma once

#include "platform/graphics/draw_list.h"
#include "platform/graphics/render_texture.h"
#include "platform/world/scene_object.h"

namespace platform {

struct Lens;
class Renderer;

/// Pictures that a drawing is asked to make ready before they show.
struct PicturesToPrepare {
    DrawList list;
    /// Set by the drawing.
    bool isReady = false;
};

/// What a camera does to the picture before it draws.
enum class Clearing { Background, Nothing };

/// Looks along its object's z. It draws over the cameras before it, whatever the depths.
class Camera final : public Component {
public:
    bool Orthographic = false;
    /// Half the height that an orthographic camera sees.
    float OrthographicSize = 320;
    /// Degrees from the bottom to the top of a perspective camera's view.
    float FieldOfView = 60;
    float NearPlane = 0.3f;
    float FarPlane = 1000;
    /// Cameras draw from the lowest to the highest.
    int Order = 0;
    LayerMask Layers = LayerMask::all();
    Clearing Clear = Clearing::Background;
    Color Background = black;
    /// When set, it draws into this in place of the screen.
    RenderTextureRef TargetTexture;

    void describe(Fields& fields) override;
    void afterReading() override;

    /// Screen points are pixels from the bottom left, with the distance in front of the camera as z.
    Vec3 worldToScreen(Vec3 point) const;
    Vec3 screenToWorld(Vec3 point) const;
    /// The ray through a pixel. It starts on the near plane.
    Ray screenToRay(Vec2 point) const;
    /// Whether the object is on one of its layers and stands between its near and its far plane.
    bool sees(const SceneObject& object) const;
    /// The same with this camera's lens, for a caller that asks about many objects.
    bool sees(const SceneObject& object, const Lens& lens) const;
    Lens lens() const;

    /// The enabled cameras that draw on the screen, in drawing order.
    static std::vector<Handle<Camera>> all();
    /// Tells a renderer that a reader of the screen looks at from one that it can pass over.
    using RendererTest = bool (*)(const Renderer& renderer);
    /// What the screen shows now: those cameras' views, and then the screen labels. With a test, the cameras record
    /// only the renderers for which it holds, in the same order.
    static DrawList recordScreen(RendererTest isWanted = nullptr);
    /// From now on, the scenes that a frame loads are kept for `recordLoaded` until the frame ends.
    static void watchSceneLoads();
    /// What the scenes loaded in this frame hold that has a picture, shown or not, each seen by the last camera that
    /// draws its layer, and the pictures that their files use for anything else, at their own size. The first call of a
    /// frame takes it: the drawing makes those pictures ready while the load is behind its cover, so that they hold up
    /// no frame that the player watches.
    static DrawList recordLoaded();
    /// What the background loads that have been read will show, for a drawing to make ready. A drawing that takes
    /// these every frame, and marks each that is ready, holds those loads back until then, for at most 1.5 s; without
    /// one, a load ends as soon as it has been read.
    static std::vector<std::shared_ptr<PicturesToPrepare>> recordAhead();
    /// The engine's last step of a frame: the cameras that have a target texture draw into it.
    static void recordTextures();

private:
    void enabled() override;
    void disabled() override;
    static std::vector<Handle<Camera>> inOrder(bool withTexture);
    DrawPass record(RendererTest isWanted = nullptr) const;
};

} // namespace platform
