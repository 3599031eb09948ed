/*
 * Takes a picture of what lies behind a plane, shows it in place of the live scene and checks the
 * result pixel by pixel. Two cameras share one texture: the 3D one copies the room's view, then
 * the 2D one draws over it. renderBG takes the picture, showBG puts it up and hiddenBG gives the
 * live cameras back. The remaining tests cover a moving camera, a layer without a depth of its own
 * and a change of background while the picture is up.
 */
#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "frame/overlays/fade.h"
#include "frame/overlays/render_bg.h"
#include "platform/desktop/drawing/offscreen.h"
#include "platform/graphics/render_texture.h"
#include "platform/graphics/sprite.h"
#include "platform/motion/tween.h"
#include "support/game_fixture.h"
#include "support/pixel_matchers.h"

namespace casebook::test {
namespace {

using platform::Camera;

/// The game asks for snapshots in mid-frame, before the cameras draw.
Routine withinAFrame(Routine routine) {
    // Resuming with the next frame puts the routine inside that frame instead of between two.
    co_await nextFrame();
    co_await routine;
}

/// A red wall behind the snapshot's plane, a green sign in front of it, and a blue room to the right of the wall.
class Snapshot : public GameFixture {
protected:
    void SetUp() override {
        start(R"(
- RenderBG:
    Layers: [{LayerType: TalkEvent, LayersPosZ: -156}]
    perspectiveCamera: {name: snapshot_3d, Camera: {Order: -2, Layers: [Room], TargetTexture: shot}}
    OrthoCamera: {name: snapshot_2d, Camera: {Orthographic: true, Order: -1, Layers: [Default], TargetTexture: shot}}
    RenderPlane: {name: plane, position: [0, 0, -50], Sprite: {Material: {RenderTexture: shot}}}
- {name: room_camera, position: [1, 2, 3], rotation: [0, 90, 0], Camera: {Order: -1, Layers: [Room], Background: "#0000ff"}}
- {name: wall, position: [-240, 0, 0], Sprite: {Size: [480, 640], Color: "#ff0000"}}
- {name: sign, position: [-240, 200, -160], Sprite: {Size: 40, Color: "#00ff00"}}
- {name: change, EventChangeBG: {Target: wall, BG: {Color: "#ffff00"}, FadeColor: "#ffffff"}}
)");
        overlay = component<Camera>("OrthoCamera");
        // The overlay camera must not clear, or it would wipe out what the room camera drew before
        // it.
        overlay->Clear = platform::Clearing::Nothing;
        room = component<Camera>("room_camera");
        snapshot = RenderBG::Instance();
    }

    void take(RenderLayer::eLayer layer, const Handle<Camera>& camera3D) {
        const Task taking = run(withinAFrame(snapshot->renderBG(layer, overlay, camera3D)));
        // One frame in, the snapshot cameras are on, the 3D one only if there is a room to copy.
        // Both have to be off again at the end, or they would go on drawing into the texture.
        player.waitFrames();
        EXPECT_TRUE(object("snapshot_2d")->isActive());
        EXPECT_EQ(object("snapshot_3d")->isActive(), bool(camera3D));
        player.waitUntil("the snapshot is taken", [&] { return !taking.isRunning(); });
        EXPECT_FALSE(object("snapshot_2d")->isActive() || object("snapshot_3d")->isActive());
    }

    void takeAndShow(const Handle<Camera>& camera3D) {
        take(RenderLayer::eLayer::TalkEvent, camera3D);
        snapshot->showBG(overlay, camera3D);
    }

    platform::Offscreen screen;
    Handle<Camera> overlay;
    Handle<Camera> room;
    Handle<RenderBG> snapshot;
};

TEST_F(Snapshot, StandsInForWhatIsBehindItsPlane) {
    takeAndShow(room);
    // The picture already contains the room, so its camera rests while the picture is up.
    EXPECT_FALSE(room->isEnabled());
    // A turn of 90 degrees about y makes the room camera look along x, and the snapshot camera has
    // taken that over.
    EXPECT_TRUE(platform::isNear(object("snapshot_3d")->forward(), {1, 0, 0}));
    // Changes the live scene after the picture was taken, to tell the one from the other.
    object("wall")->setActive(false);
    object("sign")->setPosition({-240, -200, -160});

    const platform::Image frozen = screen.capture();
    // Rows count from the bottom: the sign was at 320 + 200 = 520 and is now at 320 - 200 = 120.
    // At depth -160 it lies before the plane at -156, so it is drawn live at its new place and
    // missing from the picture, which still shows the red wall.
    EXPECT_THAT(frozen.at(240, 520), IsAbout(red));
    EXPECT_THAT(frozen.at(720, 320), IsAbout(blue));
    EXPECT_THAT(frozen.at(240, 120), IsAbout(green));
    // The far plane is pulled in while the picture shows, which cuts off the live objects behind
    // it.
    EXPECT_EQ(overlay->FarPlane, 145.5f);

    snapshot->hiddenBG(overlay, room);
    // The wall is switched off, so blue in its place means that the room camera draws again.
    EXPECT_THAT(screen.capture().at(240, 320), IsAbout(blue));
    EXPECT_EQ(overlay->FarPlane, 1000);
}

TEST_F(Snapshot, OfARoomSeenOnTheMoveShowsItAsTheFrameThatTakesItEnds) {
    platform::tweenPosition(object("room_camera"), {9, 2, 3}, 5);
    const Task taking = run(withinAFrame(snapshot->renderBG(RenderLayer::eLayer::TalkEvent, overlay, room)));
    const platform::RenderTextureRef shot = platform::RenderTexture::named("shot");
    player.waitUntil("the snapshot is taken", [&] { return shot->contents() != nullptr; });

    // The camera has to be moving still, or a view from an earlier frame would match as well.
    ASSERT_TRUE(platform::isTweening(object("room_camera")));
    // The first pass is the 3D camera's, which has the lowest order.
    const platform::Mat4 taken = shot->contents()->passes.front().lens.view;
    const platform::Mat4 seen = room->lens().view;
    for (int column = 0; column < 4; ++column) {
        EXPECT_TRUE(platform::isNear(platform::Vec3(taken[column]), platform::Vec3(seen[column]))) << column;
    }
}

TEST_F(Snapshot, UnlistedLayerKeepsTheDepthAndNothingShowsUntilAsked) {
    take(RenderLayer::eLayer::CameraMove, nullptr);
    // Only TalkEvent is listed with a depth, so the plane keeps the one from the scene.
    EXPECT_EQ(object("plane")->depth(), -50);
    EXPECT_FALSE(snapshot->isShow());
    EXPECT_EQ(overlay->FarPlane, 1000);
}

TEST_F(Snapshot, ChangeOfBackgroundRenewsItAndPutsTheBlockBack) {
    takeAndShow(nullptr);
    // Gives the block a depth other than its first one: the change moves it to its initial
    // position and must restore -199 afterwards.
    BlockAllIcon::Instance()->object().setDepth(-199);
    beginCommands("change");
    player.wait(0.4);
    EXPECT_TRUE(BlockAllIcon::Instance()->isInitPos());
    // No green yet: the wall is still red at this point and turns yellow later in the change.
    EXPECT_EQ(component<platform::Sprite>("wall")->color().g, 0);
    waitUntilIdle();

    EXPECT_TRUE(snapshot->isShow() && Fade::isClear());
    EXPECT_THAT(screen.capture().at(240, 320), IsAbout(platform::Pixel(255, 255, 0, 255)));
    EXPECT_EQ(BlockAllIcon::Instance()->object().depth(), -199);

    // Once the picture is hidden, a change of background must not bring it back.
    snapshot->hiddenBG(overlay, nullptr);
    playCommands("change");
    EXPECT_FALSE(snapshot->isShow());
}

} // namespace
} // namespace casebook::test
