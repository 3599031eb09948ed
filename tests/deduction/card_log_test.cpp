/*
 * Opens the card log by its icon and plays the commands that change cards, checking what can be
 * seen, tapped and owned. The log tests tap the same icon to open and close, and look at how an
 * unfinished choice is put aside and restored. The command tests compare the save record with the
 * card object, partly while a command is still running, since the two change at different moments.
 */
#include "deduction/cards/card_setting.h"
#include "frame/events/block_all_icon.h"
#include "frame/overlays/mask.h"
#include "platform/graphics/renderer.h"
#include "save/mystery/save_card_data.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"
#include "support/widget_fixture.h"

namespace casebook::test {
namespace {

using platform::Severity;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class CardLogTest : public WidgetFixture {
protected:
    void SetUp() override {
        startQuestionMode();
        facade().startCardLog();
    }

    // One icon both opens and closes the log. Waiting for it again lets the change finish before
    // the test looks at the screen.
    void tapIcon() {
        player.tap("card_icon");
        player.waitFor("card_icon");
    }
};

TEST_F(CardLogTest, ListsTheOwnedPeopleThenTestimoniesThenEvidenceInFrontOfTheMask) {
    const float maskDepth = Mask::Instance()->object().depth();
    tapIcon();
    EXPECT_THAT(cardsIn("scrolllist_card"), ElementsAre("sus_001", "tes_001_01", "evi_001", "evi_002"));
    // The mask is moved for as long as the log is open. Closing must bring back the depth measured
    // before the first tap.
    EXPECT_EQ(Mask::Instance()->object().depth(), -181);
    EXPECT_FALSE(player.canTap("return_icon") || player.canTap("chain_reset"));

    tapIcon();
    EXPECT_FALSE(facade().isShowingSLCardLog());
    EXPECT_FALSE(player.sees("card001_sus_001"));
    EXPECT_EQ(Mask::Instance()->object().depth(), maskDepth);
    EXPECT_TRUE(player.canTap("return_icon") && player.canTap("chain_reset"));
}

TEST_F(CardLogTest, IgnoresATapWhileTheInputLockLiesInFrontOfIt) {
    // Brings the input block in front of the icon, so the tap must not reach it.
    BlockAllIcon::Instance()->resetPos();
    tapIcon();
    EXPECT_FALSE(facade().isShowingSLCardLog());
}

TEST_F(CardLogTest, SetsACardChoiceAsideAndBringsItBackAsItWas) {
    const CardSelection selection = offerCards(2, {eCardType::Evi});
    pick("evi_001");
    pick("evi_002");
    tapIcon();
    EXPECT_FALSE(facade().isShowingCardSelectList() || player.canTap("decide"));
    // The log lists the same cards that were just picked, so the card is scrolled into view to
    // make sure that its tick is not shown there.
    player.scrollTo("card001_evi_001");
    EXPECT_FALSE(player.sees("selcheck") || player.sees("selcheck_1"));

    tapIcon();
    EXPECT_THAT(cardsIn("picker"), ElementsAre("evi_001", "evi_002"));
    // The picks survive in the order in which they were made, and the ticks return with them.
    EXPECT_THAT(*selection, ElementsAre("card001_evi_001", "card001_evi_002"));
    EXPECT_TRUE(player.sees("selcheck") && player.sees("selcheck_1"));
    EXPECT_TRUE(player.canTap("decide"));
}

TEST_F(CardLogTest, GivesTheDecideButtonBackOnlyToAFullChoiceOfWords) {
    facade().startSelectAnswerWord(TalkParam::eSelectAnswerWord::Four, std::array{1, 1, 1, 1});
    // One word makes the choice full. Closing the log before any word is chosen must therefore
    // leave the button off, and after select1 it comes back, but not until the log is closed.
    facade().setUserSelectNum(1);
    tapIcon();
    tapIcon();
    EXPECT_FALSE(player.canTap("decide"));

    player.tap("select1");
    tapIcon();
    EXPECT_FALSE(player.canTap("decide"));
    tapIcon();
    EXPECT_TRUE(player.canTap("decide"));
}

class CardCommands : public WidgetFixture {
protected:
    void SetUp() override { startQuestionMode(); }

    // The record is dereferenced without a check, so the name must be one that the save data
    // holds.
    static SaveCardData& record(std::string_view name) { return *currentMystery()->getCardData(name); }
};

TEST_F(CardCommands, GiveAndTakeCardsPastAnUnknownName) {
    // The unknown card stands first, so the changes to the other two show that the command goes on
    // past it. A bare name means owning; taking away needs the longer form.
    playNew(R"(EventCardOwningOperate:
      {UpdateLogIcon: false, Cards: [card001_evi_009, card001_evi_003, {CardName: card001_evi_001, Owning: false}]})");
    EXPECT_TRUE(record("card001_evi_003").isOwning());
    EXPECT_FALSE(record("card001_evi_001").isOwning());
    EXPECT_FALSE(player.sees("card_icon"));

    playNew("EventCardOwningOperate: {Cards: [card001_evi_001]}");
    EXPECT_TRUE(player.sees("card_icon"));
}

TEST_F(CardCommands, ALevelUpRewritesTheCardOnScreenAndWaitsForATap) {
    add(R"(- {name: raise, EventCardChangeLv: {TargetCardName: card001_evi_001, TargetLvs: [{Type: Title, Level: 1}, {Type: Text, Level: 2}]}})");
    beginCommands("raise");
    // At this moment the record already has the new level while the card still shows the old
    // title. The text changes later, behind the effect.
    player.waitUntil("the blaze starts", [] { return bool(findObject("update")); });
    EXPECT_TRUE(player.reads("Clock"));
    EXPECT_EQ(record("card001_evi_001").getLv(eCardTextType::Text), 2);

    player.wait(3);
    EXPECT_TRUE(player.reads("Bent clock"));
    EXPECT_TRUE(record("card001_evi_001").isGorgeousSheet());
    // The command does not end by itself; it waits for this tap and then returns the card to its
    // place.
    player.tapScreen();
    waitUntilIdle();
    EXPECT_EQ(card("evi_001").object().position(), card("evi_001").getInitPos());
    EXPECT_FALSE(object("touch_icon_s")->isActive());
}

TEST_F(CardCommands, ASlideLeavesTheCardAsItsClipEndsUntilAListShowsIt) {
    add(R"(
- {name: in, EventCardSlideAnimation: {CardName: card001_evi_002}}
- {name: out, EventCardSlideAnimation: {CardName: card001_evi_002, IsSlideIn: false}}
)");
    const auto sheet = card("evi_002").object().get<platform::Renderer>();
    // Puts the sheet into an unusual state first. The slide must switch it on again but leave its
    // opacity at one half.
    sheet->setEnabled(false);
    sheet->setOpacity(0.5f);
    playCommands("in");
    EXPECT_TRUE(player.reads("Rug"));
    EXPECT_TRUE(sheet->isEnabled());
    EXPECT_FLOAT_EQ(sheet->opacity(), 0.5f);
    EXPECT_EQ(card("evi_002").object().parent(), card("evi_002").getInitParent());
    // The slide out leaves the card at x -900, where its clip ends. Offering the cards in a list
    // afterwards is what restores the scale.
    beginList({"in", "out"});
    waitUntilIdle();
    EXPECT_FLOAT_EQ(card("evi_002").object().position().x, -900);
    offerCards(1);
    EXPECT_EQ(card("evi_002").object().scale(), Vec3(1));

    playNew("EventCardSlideAnimation: {}");
    EXPECT_THAT(takeReports(Severity::Warning), Contains(HasSubstr("Invalid Card : card_")));
}

} // namespace
} // namespace casebook::test
