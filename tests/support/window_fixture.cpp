/*
 * Adds message windows and their texts to the resident scene in the constructor, ahead of the boot
 * that a test does later.
 */
#include "support/window_fixture.h"

#include "frame/events/block_all_icon.h"

namespace casebook::test {

WindowFixture::WindowFixture(std::string_view talkSetting) {
    writeContent("templates/question.yaml", R"(
children:
  - {name: belt, Sprite: {Size: [600, 300]}}
  - {name: text, position: [0, 60], SpriteText: {}}
  - {name: "yes", position: [-100, -60], Button: {Size: 80}, EventAutoPlayStack: {}}
  - {name: "no", position: [100, -60], Button: {Size: 80}, EventAutoPlayStack: {}}
)");
    // Doubled braces stand for single ones, so the argument "A: 1" gives "- TalkSetting: {A: 1}".
    addToScene(residentScene, format("- TalkSetting: {{{}}}", talkSetting));
    // The raw string leaves each \n in message 2 alone, and YAML turns it into a line break; the
    // lines "]" and "[" then part the three pages.
    addToScene(residentScene, R"(
- MessageResource: {}
  children:
    - MessageResourceSetter:
        TargetCommon: true
        MessageArray:
          FontData: sans
          MsgID: [1, 2, 40]
          MsgString: ["Sure?", "One\n]\n[\nTwo\n]\n[\nThree", "Quit?"]
- {use: question, name: select, position: [0, 0, -195], SelectWindow: {}}
- {name: quit, position: [0, 0, -290], EndWindow: {}, children: [{use: question, name: window}]}
)");
}

float WindowFixture::blockDepth() {
    return BlockAllIcon::Instance()->object().depth();
}

} // namespace casebook::test
