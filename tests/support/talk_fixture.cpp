#include "support/talk_fixture.h"

#include "platform/scenes/scene_loader.h"

namespace casebook::test {

TalkFixture::TalkFixture() {
    addEffect("SE_005_SVoice", "voice");
    addToScene(residentScene, R"(
- RenderBG: {perspectiveCamera: room_camera, OrthoCamera: flat_camera, RenderPlane: plane}
  children:
    - {name: room_camera, Camera: {TargetTexture: snapshot}}
    - {name: flat_camera, Camera: {Orthographic: true, TargetTexture: snapshot}}
    - {name: plane}
- name: system_window
  position: [0, 0, -190]
  SystemWindow: {}
  children:
    - {name: belt, Sprite: {Size: [600, 200]}}
    - {name: text, SpriteText: {}, MessageDrawer: {}, children: [{name: send_icon}]}
- TalkResources: {}
  children:
    - {name: tap_camera, position: [0, 0, -301], Camera: {Orthographic: true, Enabled: false}}
    - name: Speak
      SpriteText: {}
      MessageDrawer: {UsingUserInput: true, orthoCamera: tap_camera}
      children: [{name: send_icon}]
    - Balloon: {}
      children:
        - BalloonDrawLine:
            {lineType: Line3, ArrowR: tail, ArrowL: tail, ThinkArrowR: tail, ThinkArrowL: tail,
             UseBlockR: {BlockType: [cloud]}, UseBlockL: {BlockType: [cloud]}}
          children: [{name: tail}, {name: cloud}]
)");
    writeContent("templates/talker.yaml", R"(
params: {id: }
name: "Talker00${id}"
Talker:
  PositionSetting: {PosSettings: [{Positioning: RightFront}, {Positioning: LeftFront, ShowPosition: [-250, -70]}]}
children:
  - name: move_locator
    children:
      - {name: pose01_r, Pose: {}}
      - {name: pose01_l, Pose: {}}
      - {name: pose02_r, Pose: {}}
      - {name: pose02_l, Pose: {}}
)");
    writeScene("talkers", R"(
- {use: talker, with: {id: 1}}
- {use: talker, with: {id: 2}}
- use: talker
  with: {id: 3}
  children:
    - name: heart_holder
      children: [{TalkHeartFace: {Heart: heart, HeartStateObjects: [[], [], []]}, children: [{name: heart}]}]
)");
}

std::string TalkFixture::talkStore(std::string_view talks) {
    return format("\n- {{tag: MainStatic, TalkEventParser: {{EventArray: [{}]}}}}\n", talks);
}

void TalkFixture::loadTalkers() {
    platform::scenes().load("talkers", platform::LoadMode::Additive);
    player.waitFrames(2);
}

void TalkFixture::waitForPage(std::string_view text) {
    player.waitUntil(format("the page \"{}\" shows", text), [&] { return shownPage() == text; });
}

void TalkFixture::sendPage(std::string_view text) {
    waitForPage(text);
    player.wait(0.2);
    player.tapScreen();
}

} // namespace casebook::test
