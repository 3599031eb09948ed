/*
 * Plays a small spot with two camera points and checks which markers and buttons show, and where
 * the camera stands, after flights, zooms, flags and productions. SetUp writes the files, starts
 * the case and changes to the spot. From there a test flies to a point, moves the zoom slider and
 * reads the result through shownMarkers or partsOf. The test of names at the end needs no scene.
 */
#include "exploration/camera/camera_setting.h"
#include "exploration/camera/event_change_camera.h"
#include "exploration/markers/line.h"
#include "exploration/markers/marker.h"
#include "exploration/markers/touch_object_name.h"
#include "exploration/spot_config.h"
#include "frame/events/event_player.h"
#include "frame/overlays/render_bg.h"
#include "platform/controls/slider.h"
#include "platform/graphics/text/sprite_text.h"
#include "platform/world/box_collider.h"
#include "support/game_fixture.h"

namespace casebook::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr auto spotServices = R"(
- MessageResource: {}
- RenderBG: {perspectiveCamera: room_copy, OrthoCamera: overlay_copy, RenderPlane: talk_plane}
  children:
    - {name: room_copy, active: false, Camera: {TargetTexture: talk}}
    - {name: overlay_copy, active: false, Camera: {Orthographic: true, TargetTexture: talk}}
    - {name: talk_plane, Sprite: {Material: {RenderTexture: talk}}}
)";

constexpr auto evidence = R"(
children:
  - {name: marker_point, Sprite: {Size: 64, Enabled: false}, BoxCollider: {Enabled: false}, Marker: {}}
  - name: marker_line
    Sprite: {Size: [4, 40], Enabled: false}
    Line: {}
    children: [{name: title, SpriteText: {Text: untitled, Enabled: false}}]
)";

constexpr auto button = R"(
CameraPointSetting: {}
children: [{name: point, Sprite: {Size: 64}, EventChangeCamera: {}}, {name: new}, {name: fin}]
)";

/// Both points look along z from the origin's height; the evidence lies 20 ahead of them.
constexpr auto spot = R"(
- MainStartSetting: {SceneType: Spot}
  children:
    - SpotConfig:
        MarkerMat: {Color: "#ffff00"}
        MarkerLookMat: {Color: "#808080"}
        LineOffset: 40
        MsgOffset: 30
        CameraChangeBtnZValue: -60
        Slider: zoom_slider
        RenderBGPlane: cut_plane
        RenderTex: cut
    - {name: cut_plane, Sprite: {Material: {RenderTexture: cut}}}
    - name: zoom_slider
      position: [0, -280, -70]
      Slider: {Size: [400, 60]}
      EventZoomCamera: {}
      NamedTweens: {Tweens: {zoom_slider_in: {y: -280}, zoom_slider_out: {y: -500}}}
    - name: overview_button
      position: [-400, -280, -70]
      Button: {Size: 64}
      EventSetBirdsEyeView: {CameraSet: Main Camera, Position: [0, 30, -30], Rotation: [45, 0, 0]}
    - {name: production, EventCameraMove: {CameraSet: Main Camera, Position: [1, 0, 2]}}
    - {name: revert, EventCameraMoveRevert: {CameraSet: Main Camera}}
    - {name: call_overview, EventCallBirdsEyeView: {BirdsViewEvent: overview_button}}
    - {name: SetMarkerParam, EventSetMarkerParamID: {Flags: [{Flags: [9], MarkerParamID: 1}]}}
    - name: Main Camera
      Camera: {Layers: [Room]}
      CameraSetting:
        BirdsEyeViewButton: overview_button
        Rotate: {Rate: 1, Area: 30}
        CameraParams:
          - Button: near
            ZoomDistance: 10
            MarkerParams:
              - {EviObjName: obj001_evi_001}
              - {EviObjName: obj001_evi_002, Min: 0.25, Max: 0.75}
              - {EviObjName: obj001_evi_002}
              - {EviObjName: obj001_evi_003_a, Flags: [[1], [2, 3]]}
              - {EviObjName: obj001_evi_004}
              - {EviObjName: obj001_evi_064}
          - Button: far
            Position: [0, 0, -5]
            MarkerParams: [{EviObjName: obj001_evi_003_b, Flags: [[1]]}]
            Flags: [{Flags: [4], IsNew: true}, {Flags: [not 5]}]
    - {use: button, name: near}
    - {use: button, name: far}
    - name: touch_object
      children:
        - {use: evidence, name: obj001_evi_001, position: [0, 0, 20]}
        - {use: evidence, name: obj001_evi_002, position: [3, 0, 20]}
        - {use: evidence, name: obj001_evi_003_a, position: [-3, 0, 20]}
        - {use: evidence, name: obj001_evi_003_b, position: [-3, 3, 20]}
        - {use: evidence, name: obj001_evi_004, position: [0, 16, 20]}
        - {use: evidence, name: obj001_evi_064, position: [0, -3, 20]}
        - name: obj001_evi_005
)";

class SmallSpot : public GameFixture {
protected:
    // The files have to be written before the change of scene that reads them. The helpers below
    // rely on the loaded spot.
    void SetUp() override {
        writeCase();
        addToScene(residentScene, spotServices);
        writeContent("templates/evidence.yaml", evidence);
        writeContent("templates/button.yaml", button);
        writeScene("m001_spot_GBR", spot);
        startCase();
        playNew("EventChangeSpotScene: {NextState: main_spot}");
    }

    static CameraSetting& camera() { return *SpotConfig::getCameraSetting(); }
    static Vec3 cameraPlace() { return camera().object().position(); }
    static Marker& marker(std::string_view number) { return *SpotConfig::getMarker(format("obj001_evi_{}", number)); }

    // Writes every flag from 1 to 9, so those of an earlier case go off. With {2, 3}, flags 2 and
    // 3 are on and the other seven off.
    static void setFlags(const std::vector<int>& on) {
        for (int flag = 1; flag <= 9; ++flag) {
            FlagParam::set(flag, std::ranges::count(on, flag) > 0);
        }
    }

    // Returns while the cut is still running, so a test can look into it; flyTo waits for its end.
    void beginFlight(std::string_view point) {
        run(object(point)->child("point")->get<EventChangeCamera>()->playEvent());
    }
    void flyTo(std::string_view point) {
        beginFlight(point);
        waitUntilIdle();
    }
    void zoomTo(float value) { component<platform::Slider>("zoom_slider")->setValue(value); }

    /// The numbers of the touch objects whose markers show, once all fades have ended.
    std::string shownMarkers() {
        player.wait(0.15);
        std::string numbers;
        for (const auto& each : findComponents<Marker>()) {
            const bool isShown = each->object().get<platform::Renderer>()->isEnabled();
            EXPECT_EQ(each->getLine()->isShow(), isShown);
            EXPECT_EQ(each->getLine()->getText()->isEnabled(), isShown);
            if (isShown) {
                // Cuts off the 11 characters of obj001_evi_ and keeps, for example, 003_a.
                numbers += (numbers.empty() ? "" : " ") + each->object().parent()->name().substr(11);
            }
        }
        return numbers;
    }

    /// The parts of that button which show in the overview.
    std::string partsOf(std::string_view point) {
        // The buttons are judged in the overview, so go there first. Each name is followed by a
        // space, hence the blanks at the end of the expected texts.
        playCommands("call_overview");
        std::string parts;
        for (const auto& part : object(point)->children()) {
            parts += part->isActive() ? part->name() + " " : "";
        }
        return parts;
    }
};

TEST_F(SmallSpot, MarkersShowByPointZoomFlagsAndViewCone) {
    // Marker 004 lies 16 above the camera's line and 20 ahead. At zoom 0 that is about 39 degrees
    // off the line, at 0.75 about 52 and at 1 about 58, so the edge of the cone falls between the
    // last two. The second entry of 002 has no range and would show it at every zoom.
    const struct {
        const char* why;
        const char* point;
        float zoom;
        std::vector<int> flags;
        const char* shown;
    } cases[] = {
        {"of two entries the first counts, and a bad id never shows", "near", 0, {}, "001 004"},
        {"just short of the range", "near", 0.24f, {}, "001 004"},
        {"the range includes its start", "near", 0.25f, {}, "001 002 004"},
        {"and its end", "near", 0.75f, {}, "001 002 004"},
        {"past the range, and 004 has left the view cone", "near", 1, {}, "001"},
        {"one condition suffices", "near", 0, {1}, "001 003_a 004"},
        {"a condition needs all its flags", "near", 0, {2}, "001 004"},
        {"the other condition", "near", 0, {2, 3}, "001 003_a 004"},
        {"a point shows only what it lists", "far", 0, {1}, "003_b"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.why);
        playCommands("call_overview");
        EXPECT_EQ(shownMarkers(), "");
        // Flags go first, because a flight takes them over and a later change waits for
        // updateMarkerFlag.
        setFlags(each.flags);
        flyTo(each.point);
        zoomTo(each.zoom);
        EXPECT_EQ(shownMarkers(), each.shown);
    }
}

TEST_F(SmallSpot, MarkersHideInACutAndAProductionAndTakeFlagsOnlyWhenTold) {
    const auto collider = marker("001").object().get<platform::BoxCollider>();
    flyTo("near");
    setFlags({1});
    EXPECT_EQ(shownMarkers(), "001 004");
    EXPECT_TRUE(collider->isEnabled());
    camera().updateMarkerFlag();
    EXPECT_EQ(shownMarkers(), "001 003_a 004");

    // Even a flight to the point where the camera already is hides the markers and stops their
    // taps until it ends.
    beginFlight("near");
    EXPECT_EQ(shownMarkers(), "");
    EXPECT_FALSE(collider->isEnabled());
    waitUntilIdle();

    // A zoom of 0.1 puts the camera at z 1. The revert has to lead back there, not to the point's
    // own place at z 0.
    zoomTo(0.1f);
    playCommands("production");
    EXPECT_EQ(shownMarkers(), "");
    EXPECT_EQ(cameraPlace(), Vec3(1, 0, 2));
    playCommands("revert");
    EXPECT_EQ(shownMarkers(), "001 003_a 004");
    EXPECT_TRUE(platform::isNear(cameraPlace(), {0, 0, 1}));
}

TEST_F(SmallSpot, BadTouchObjectsAreLoggedByName) {
    // Both warnings come from loading the spot in SetUp: 005 has no children at all, and 064 has a
    // marker but an id out of range.
    const auto warnings = takeReports(platform::Severity::Warning);
    EXPECT_THAT(warnings, Contains(HasSubstr("obj001_evi_005 has no marker")));
    EXPECT_THAT(warnings, Contains(HasSubstr("obj001_evi_064 has no valid marker id")));
}

TEST_F(SmallSpot, AButtonShowsAsItsFlagsAndItsMarkersSay) {
    // The far button shows if flag 4 is on, then with new, or if flag 5 is off. Its one marker
    // needs flag 1; while that is off, nothing is left to look at and fin shows. With {1, 4, 5},
    // new takes the place of fin. With {1, 5} neither condition holds and no part remains.
    const struct {
        std::vector<int> flags;
        bool isLooked;
        const char* parts;
    } cases[] = {
        {{}, false, "point fin "},       {{1}, false, "point "}, {{1}, true, "point fin "},
        {{1, 4, 5}, true, "point new "}, {{1, 5}, false, ""},
    };
    for (const auto& each : cases) {
        flyTo("near");
        setFlags(each.flags);
        // The far point lists this marker's variant.
        marker("003_a").setMarkerLookFlg(each.isLooked);
        EXPECT_EQ(partsOf("far"), each.parts) << testing::PrintToString(each.flags);
    }
}

TEST_F(SmallSpot, ANewSetOfLookFlagsStartsUnseen) {
    // Red tells the materials apart: MarkerMat #ffff00 has all of it, MarkerLookMat #808080 does
    // not.
    const auto isGrey = [](Marker& each) { return each.object().get<platform::Renderer>()->color().r < 1; };
    flyTo("near");
    marker("003_a").setMarkerLookFlg(true);
    marker("003_a").setMerkerLookMat();
    // With flag 9 off, the set stays the same. 003_a and 003_b share id 3, so looking at one greys
    // the other, while 001 keeps its colour.
    playCommands("SetMarkerParam");
    EXPECT_TRUE(isGrey(marker("003_b")));
    EXPECT_FALSE(isGrey(marker("001")));

    // Flag 9 selects the set with MarkerParamID 1, in which nothing has been looked at, so 003_b
    // turns yellow again.
    setFlags({9});
    playCommands("SetMarkerParam");
    EXPECT_FALSE(marker("003_b").isLook());
    EXPECT_FALSE(isGrey(marker("003_b")));
}

TEST_F(SmallSpot, TheZoomStaysOnItsTrack) {
    flyTo("near");
    for (const float value : {0.5f, 1.0f, 0.2f, 0.0f}) {
        zoomTo(value);
        EXPECT_NEAR(cameraPlace().z, 10 * value, 1e-4);
    }
    // Asks for more than the track has; the distance stops at near's 10.
    camera().zoom(25);
    EXPECT_NEAR(camera().getDistance(), 10, 1e-4);
}

TEST_F(SmallSpot, ACutGivesTheSnapshotServiceItsOwnPlaneAndTextureBack) {
    // Has to be taken before the flight, while the service still holds its own texture.
    const auto own = RenderBG::Instance()->getTargetTexture().ortho;
    beginFlight("near");
    // Falls into the middle of the fade, when cut_plane is partly transparent. The picture of the
    // cut must not land in the service's own texture, so that is still empty.
    player.wait(0.4);
    const auto plane = component<platform::Renderer>("cut_plane");
    EXPECT_TRUE(plane->isActiveAndEnabled());
    EXPECT_THAT(plane->color().a, testing::AllOf(testing::Gt(0), testing::Lt(1)));
    EXPECT_EQ(own->contents(), nullptr);

    waitUntilIdle();
    EXPECT_FALSE(plane->isActiveAndEnabled());
    EXPECT_EQ(RenderBG::Instance()->RenderPlane, object("talk_plane"));
    EXPECT_EQ(RenderBG::Instance()->getTargetTexture().ortho, own);
}

TEST_F(SmallSpot, ATurnSkipsTheStepWhereTheAngleWraps) {
    const auto headingAfterMoveTo = [&](Vec2 pixel) {
        player.moveTo(pixel);
        return camera().object().angles().y;
    };
    // Left of the middle, from above its height to below it.
    player.press({280, 330});
    // The middle of the screen is (480, 320), so the finger is 200 left of it. Going from 10 above
    // to 1 above turns by atan(10/200) - atan(1/200) = 2.862 - 0.286 = 2.576 degrees. The next
    // step crosses from +180 to -180 degrees and is left out, instead of adding almost a full
    // turn. The last, from 1 below to 10 below, adds another 2.576.
    EXPECT_NEAR(headingAfterMoveTo({280, 320 + 1}), 2.576, 0.01);
    EXPECT_NEAR(headingAfterMoveTo({280, 320 - 1}), 2.576, 0.01);
    EXPECT_NEAR(headingAfterMoveTo({280, 310}), 5.152, 0.01);
}

TEST_F(SmallSpot, EveryLeaderLineEndsInItsTitle) {
    Line& line = *marker("001").getLine();
    for (int dir = 0; dir < 8; ++dir) {
        line.Dir = Line::eDir(dir);
        Vec3 toLine{0};
        Vec3 toTitle{0};
        line.setOffset(toLine, toTitle);
        // Directions go clockwise from straight up in steps of 45 degrees: 2 is right, 4 is down.
        const Vec3 named = platform::rotationFromAngles({0, 0, -45 * dir}) * Vec3(0, 1, 0);
        // The title's offset is given in the turned frame of the line, so it is turned by getAngle
        // first. Between unit vectors, a dot product of 1 means the same direction, whatever the
        // lengths were.
        const Vec3 turned = platform::rotationFromAngles({0, 0, line.getAngle()}) * toTitle;
        EXPECT_NEAR(dot(platform::normalized(toLine), named), 1, 1e-4) << dir;
        EXPECT_NEAR(dot(platform::normalized(turned), named), 1, 1e-4) << dir;
    }
}

TEST(TouchObjectName, TellsTheCardAndTheLookFlag) {
    // The card name keeps the three digits and drops a variant such as _b. The id leaves out the
    // hundreds, so 163 gives 63, and 64 is already too high. A name without a valid id still gets
    // its card name.
    const struct {
        const char* name;
        const char* card;
        std::optional<int> id;
    } cases[] = {
        {"obj001_evi_007", "card001_evi_007", 7},
        {"obj002_sus_163_b", "card002_sus_163", 63},
        {"obj001_evi_064", "card001_evi_064", {}},
        {"obj001_evi_0x1", "card001_evi_0x1", {}},
        {"obj1", "card1", {}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(cardNameOf(each.name), each.card);
        EXPECT_EQ(markerIDOf(each.name), each.id) << each.name;
    }
}

} // namespace
} // namespace casebook::test
