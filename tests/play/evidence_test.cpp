/*
 * Plays the first case's spot and checks what finding evidence changes: the cards owned, the
 * flags, the guide's words, the sounds and the filter list. Each test starts in the overview that
 * `SetUp` reaches on an empty store, then moves to a camera point, because markers are touched
 * from there. What the player can see is compared with the game's own state, read through `isOn`,
 * `clockLevel` and `SpotConfig`.
 */
#include "play/players/detective.h"

#include "deduction/cards/card_setting.h"
#include "exploration/spot_config.h"
#include "frame/events/block_all_icon.h"
#include "frame/overlays/mask.h"
#include "frame/scenes/case/main_setting.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"
#include "ui/lists/card_lists.h"

namespace casebook::test {
namespace {

using testing::Contains;
using testing::Not;

class Evidence : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        player.reachSpot();
    }

    // The level that the clock card's text has reached: 0 when the card is first found, 1 once the
    // clock has been lifted.
    static int clockLevel() { return MainSetting::getCard("card001_evi_001")->getLv(eCardTextType::Text); }
    static bool isOn(int flag) { return currentMystery()->isFlagOn(flag); }
};

TEST_F(Evidence, ACardFoundByZoomingSurvivesAPowerCutWhileItIsStillOut) {
    player.goToPoint("point_cabinet");
    EXPECT_FALSE(player.seesMarker("obj001_evi_004"));
    player.zoomTo(0.8f);
    EXPECT_FALSE(player.owns("card001_evi_004"));

    // Tapped directly and not through `touchMarker`, which would wait until the card asks for a
    // tap and so run past the "New card" moment that is photographed first.
    player.tap("obj001_evi_004/marker_point");
    player.waitForText("New card");
    player.wait(0.5);
    player.shot("evidence_new_card");
    player.waitForText("Tap to go on");
    player.shot("evidence_card");
    EXPECT_TRUE(player.reads("Forced Cabinet"));
    EXPECT_FALSE(player.canTap("overview_button"));

    // Nothing has been tapped away yet, so the card survives only if it was saved by the time it
    // was shown.
    player.killAndRestart();
    player.continueCase(0);
    player.readUntilFreeInSpot();
    EXPECT_TRUE(player.owns("card001_evi_004"));

    // The talk was not heard, so it is still to be had; but the card is no news.
    EXPECT_FALSE(isOn(5));
    player.goToPoint("point_cabinet");
    player.zoomTo(0.8f);
    // Empties the record, so that the next call returns just the sounds of this touch.
    player.takeSounds();
    player.touchMarker("obj001_evi_004");
    EXPECT_THAT(player.takeSounds(), Not(Contains("card_get")));
    player.tapScreen();
    player.readUntil("Scratches all round");
    player.shot("evidence_talk");
    player.readUntilFreeInSpot();
    EXPECT_TRUE(isOn(5));
}

TEST_F(Evidence, TheClockIsLiftedOnlyAfterAYes) {
    player.goToPoint("point_window");
    player.collect("obj001_evi_001_1");
    player.collect("obj001_evi_002");
    EXPECT_TRUE(player.reads("Take a second look at the clock."));

    // `collect` would say yes to the question by itself, so the refusal has to be played step by
    // step.
    player.touchMarker("obj001_evi_001_2");
    player.wait(0.3);
    EXPECT_TRUE(player.reads("Lift the clock?"));
    player.shot("evidence_prompt");
    player.takeSounds();
    player.tap("prompt/not_now");
    player.waitFor("overview_button");
    EXPECT_THAT(player.takeSounds(), testing::ElementsAre("back", "card_out"));
    EXPECT_FALSE(isOn(3));
    EXPECT_EQ(clockLevel(), 0);

    // This time the yes is given: flag 3 turns on and the card's level goes from 0 to 1 together.
    player.collect("obj001_evi_001_2");
    EXPECT_TRUE(isOn(3));
    EXPECT_EQ(clockLevel(), 1);
    EXPECT_TRUE(player.reads("Who was at the tea table?"));

    // Flag 3 is on by now, so the same marker leads straight to the card's new text, without a
    // question.
    player.touchMarker("obj001_evi_001_2");
    EXPECT_FALSE(player.reads("Lift the clock?"));
    EXPECT_TRUE(player.reads("soaked UNDER"));
    player.tapScreen();
    player.readUntil("Wet underneath");
}

TEST_F(Evidence, TheFilterShowsTheObjectivesCardsAndNothingElseCanBeTouched) {
    player.goToPoint("point_window");
    player.collect("obj001_evi_001_1");
    const auto depths = [] {
        return std::array{BlockAllIcon::Instance()->object().depth(), Mask::Instance()->object().depth(),
                          findObject("menu_top")->depth()};
    };
    // Taken before the filter opens; the same three depths must be back once it has closed.
    const auto before = depths();

    // The position is kept because the second tap, which closes the filter, goes to the same place
    // on the screen.
    const Vec2 button = player.waitFor("filter_card");
    player.tapAt(button);
    player.waitFor("close_filter");
    player.shot("filter");
    EXPECT_TRUE(player.reads("Stopped at eight"));
    player.scrollTo("card001_vic_001");
    EXPECT_TRUE(player.reads("Ambrose Pell"));
    for (const char* covered : {"menu_tab", "overview_button", "question_icon"}) {
        EXPECT_FALSE(player.canTap(covered)) << covered;
    }

    player.tapAt(button);
    player.waitFor("overview_button");
    EXPECT_FALSE(player.reads("Ambrose Pell"));
    EXPECT_EQ(depths(), before);

    // The list had borrowed the very card that now flies out.
    player.touchMarker("obj001_evi_001_1");
    EXPECT_TRUE(player.reads("Stopped at eight"));
    player.shot("evidence_after_filter");
}

TEST_F(Evidence, WithEverythingFoundTheGuidePointsToTheQuestions) {
    player.collectAllEvidence();
    player.shot("evidence_all");
    EXPECT_TRUE(player.reads("Answer the questions on the board."));
    // The cards stay at hand for the board.
    player.tap("filter_card");
    // The list holds more than evidence: the loop below accounts for five of the ten cards.
    EXPECT_EQ(SpotConfig::getCardList()->getCount(), 10);
    player.tap("close_filter");
    for (int number = 1; number <= 5; ++number) {
        EXPECT_TRUE(player.owns(format("card001_evi_00{}", number))) << number;
    }
    player.waitFor("question_icon");
    player.waitFor("menu_tab");
}

} // namespace
} // namespace casebook::test
