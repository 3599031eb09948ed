#pragma once

#include "frame/service.h"
#include "platform/graphics/camera.h"

namespace casebook {

/// How deep the snapshot stands for one of its uses.
struct RenderLayer {
    enum class eLayer { TalkEvent, CutEvent, CameraMove, Num };

    eLayer LayerType = eLayer::TalkEvent;
    float LayersPosZ = -156;

    void describe(Fields& fields);
};

/// The background snapshot: all that lies behind a plane is drawn once, and that plane then stands in for it.
///
/// `ortho_camera` is the scene's overlay camera, and `pers_camera` its 3D camera if it has one.
class RenderBG final : public Service<RenderBG> {
public:
    using CameraRef = Handle<platform::Camera>;

    struct Targets {
        platform::RenderTextureRef perspective;
        platform::RenderTextureRef ortho;
    };

    std::vector<RenderLayer> Layers{3};
    CameraRef perspectiveCamera;
    CameraRef OrthoCamera;
    Handle<SceneObject> RenderPlane;

    static Handle<RenderBG> Instance();

    void describe(Fields& fields) override;

    /// Takes the snapshot, but does not show it.
    Routine renderBG(RenderLayer::eLayer layer, CameraRef ortho_camera, CameraRef pers_camera);
    /// Lets the snapshot cameras draw for one frame.
    Routine updateBG(bool render_3d);

    /// The scene's cameras stop drawing what the snapshot covers.
    void showBG(const CameraRef& ortho_camera, const CameraRef& pers_camera);
    void hiddenBG(const CameraRef& ortho_camera, const CameraRef& pers_camera);
    bool isShow() const { return RenderPlane->isActive(); }

    Targets getTargetTexture() const;
    /// A null target leaves that camera's as it is.
    void setTargetTexture(const Targets& targets);
    CameraRef getPersCamera() const { return perspectiveCamera; }

private:
    Routine firstRun() override;
    void lateFrame() override;

    void copyView(const platform::Camera& pers_camera);
    void placePlane(RenderLayer::eLayer layer);
    /// From that camera to just behind the plane.
    float distanceToCut(const platform::Camera& ortho_camera) const;

    /// The 3D camera whose view the snapshot takes, while it takes it.
    CameraRef following_;
};

} // namespace casebook
