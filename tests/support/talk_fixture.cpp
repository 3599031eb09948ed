/*
 * Adds a snapshot background and a system window to the small stage, and lets tests follow a talk
 * page by page through what shownPage() reports.
 */
#include "support/talk_fixture.h"

namespace casebook::test {

TalkFixture::TalkFixture() {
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
)");
}

std::string TalkFixture::talkStore(std::string_view talks) {
    // Doubled braces come out as single ones; the lone pair within the brackets takes the talks.
    // The line breaks let the entry be joined to other scene text.
    return format("\n- {{tag: MainStatic, TalkEventParser: {{EventArray: [{}]}}}}\n", talks);
}

void TalkFixture::waitForPage(std::string_view text) {
    player.waitUntil(format("the page \"{}\" shows", text), [&] { return shownPage() == text; });
}

void TalkFixture::sendPage(std::string_view text) {
    waitForPage(text);
    // Leaves 12 frames between the page's appearance and the tap that sends it on.
    player.wait(0.2);
    player.tapScreen();
}

} // namespace casebook::test
