/*
 * Tests a list of guide rules that is read from the top, where the first rule that holds decides,
 * even if it brings no text. The same list answers two questions: which text to draw, and which
 * prompt a touched object gets. The constructor starts the case, and the tests then change flags
 * or ownership and ask again.
 */
#include "frame/scenes/case/main_setting.h"
#include "save/mystery/save_card_data.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"
#include "support/game_fixture.h"
#include "ui/guide/event_update_guide_message.h"
#include "ui/guide/guide_message.h"

namespace casebook::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Guide : public GameFixture {
protected:
    Guide() {
        writeCase();
        addToScene(residentScene, R"(
- MessageResource: {}
- MessageResourceSetter:
    TargetCommon: true
    MessageArray: {MsgID: [1, 2, 3], MsgString: [Find the clock, Ask the baker, Look around]}
)");
        writeScene("m001_save_data_GBR", "- SaveMysteryDataSetter: {CardDatas: [card001_evi_001]}");
        // The order of the rules matters to the expected values below. Rules with a
        // TouchObjectName count only when that object is touched, so drawing passes over the ones
        // for clock and rug. The last rule is the fallback, and flag 6 shuts it off.
        writeScene("m001_setting_GBR", R"(
- MainSetting: {}
  children:
    - name: guide_message
      GuideMessage: {UpdateSE: SE_003_Dicede}
      children:
        - {name: text, SpriteText: {}, SimpleMessageDraw: {}}
        - name: subject_update
          children: [{name: flash, Sprite: {Size: 10}, ClipPlayer: {Clips: {update1: {alpha: {0: 1, 0.6: 0}}}}}]
- name: DrawGuideMessage
  EventUpdateGuideMessage:
    Params:
      - {Flag: {Flags: [not 5], TouchObjectName: clock}, AnswerMsgID: 50, MessageID: 2}
      - {Flag: [1], MessageID: 2, Draw: false}
      - {Flag: [2]}
      - {Flag: {TouchObjectName: rug}, AnswerMsgID: 60}
      - {Flag: [3, not 4], MessageID: 1}
      - Flag: {OwningCardNames: [card001_evi_001]}
        MessageID: 2
        GuideChangeAfterEvent: {EventAutoPlay: {AutoEvents: [{name: after, Mark: {}}]}}
      - {Flag: [not 6], MessageID: 3}
)");
        startCase();
    }

    static void setFlags(const std::vector<int>& flags) {
        // Flags not listed are cleared, so nothing carries over from one case to the next; ids 0
        // to 7 cover the 1 to 6 that the rules use.
        for (int id = 0; id < 8; ++id) {
            currentMystery()->setFlag(id, std::ranges::count(flags, id) > 0);
        }
    }

    static void giveCard() { currentMystery()->getCardData("card001_evi_001")->setOwning(true); }
};

TEST_F(Guide, ShowsTheFirstRuleThatHoldsIfThatHasAText) {
    // With {1, 3}, the rule for flag 1 comes before the one for flag 3 and has Draw: false, so no
    // text appears.
    const struct {
        std::vector<int> flags;
        std::vector<std::string> texts;
    } cases[] = {
        {{}, {"Look around"}},
        {{3}, {"Find the clock"}},
        {{3, 4}, {"Look around"}},
        {{1, 3}, {}},
        {{2, 3}, {}},
        {{6}, {}},
    };
    for (const auto& [flags, texts] : cases) {
        // Hides the text of the case before, which could otherwise pass for a new one.
        MainSetting::getGuideMessage()->show(false);
        setFlags(flags);
        playCommands("DrawGuideMessage");
        EXPECT_EQ(player.texts(), texts) << testing::PrintToString(flags);
    }
}

TEST_F(Guide, TheFirstRuleThatHoldsForATouchedObjectDecidesItsPrompt) {
    // {2} with "rug" gives -1, since the rule for flag 2 holds first and has no AnswerMsgID.
    const struct {
        std::vector<int> flags;
        const char* touched;
        int prompt;
    } cases[] = {
        {{}, "clock", 50}, {{5}, "clock", -1}, {{}, "rug", 60}, {{2}, "rug", -1}, {{}, "tea", -1}, {{6}, "tea", -1},
    };
    for (const auto& [flags, touched, prompt] : cases) {
        setFlags(flags);
        EXPECT_EQ(component<EventUpdateGuideMessage>("DrawGuideMessage")->getAnswerMsgID(touched), prompt) << touched;
    }
}

TEST_F(Guide, AnnouncesOnlyANewText) {
    playCommands("DrawGuideMessage");
    player.takeSounds();

    giveCard();
    beginCommands("DrawGuideMessage");
    // The old text is still there after 0.25 and the new one after 0.45; the rule's own event
    // waits until the announcement is over.
    player.wait(0.25);
    EXPECT_THAT(player.texts(), ElementsAre("Look around"));
    player.wait(0.2);
    EXPECT_THAT(player.texts(), ElementsAre("Ask the baker"));
    EXPECT_THAT(takeMarks(), IsEmpty());
    waitUntilIdle();
    EXPECT_THAT(player.takeSounds(), ElementsAre("decide"));
    EXPECT_THAT(takeMarks(), ElementsAre("after"));

    // The state change takes the text away, but drawing the same one again is not news, so neither
    // sound nor event follows.
    playNew("MainStateChange: {NextState: main_question}");
    EXPECT_THAT(player.texts(), IsEmpty());
    playCommands("DrawGuideMessage");
    EXPECT_THAT(player.texts(), ElementsAre("Ask the baker"));
    EXPECT_THAT(player.takeSounds(), IsEmpty());
    EXPECT_THAT(takeMarks(), IsEmpty());
}

} // namespace
} // namespace casebook::test
