/*
 * Drives the widgets of question mode through facade() and checks what the player reads, where
 * scene objects end up and what the facade reports. SetUp() starts question mode before each test,
 * so the bodies begin with the widgets in place. Changes that take time are followed by
 * waitFrames() or waitUntilIdle() before the check.
 */
#include "deduction/cards/card_resource.h"
#include "deduction/cards/card_setting.h"
#include "deduction/questions/battle/battle_resource.h"
#include "support/widget_fixture.h"

namespace casebook::test {
namespace {

using platform::Severity;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class QuestionWidgets : public WidgetFixture {
protected:
    void SetUp() override { startQuestionMode(); }
};

TEST_F(QuestionWidgets, TheWindowShowsAFirstPageAndKeepsItForANegativeId) {
    facade().showQuestionWindow(2, 0, 2);
    facade().updateQuestionSelectNumber(1);
    player.waitFrames();
    EXPECT_TRUE(player.reads("One") && player.reads("1/2"));
    EXPECT_FALSE(player.reads("Two"));

    // The id -1 leaves the text "One" in place, while the other two arguments still set the
    // counter, here 0 chosen of 3.
    facade().showQuestionWindow(-1, 0, 3);
    player.waitFrames();
    EXPECT_TRUE(player.reads("One") && player.reads("0/3"));
}

TEST_F(QuestionWidgets, AYesPlaysTheLatestQuestionsCommandsBetweenTheFixedOnes) {
    add("[{name: earlier, Mark: {}}, {name: own, Mark: {}}]");
    facade().setQuestionYesEvent({object("earlier")});
    // Replaces the event set just before instead of adding to it, so "earlier" leaves no mark.
    facade().setQuestionYesEvent({object("own")});
    player.tap("return_icon");
    // Tapping the icon is not yet a cancel; the flag turns true once "yes" has been tapped and its
    // commands have run.
    EXPECT_FALSE(facade().isQuestionCancel());
    player.tap("yes");
    waitUntilIdle();
    EXPECT_THAT(takeMarks(), ElementsAre("before", "own", "after"));
    EXPECT_TRUE(facade().isQuestionCancel());
}

TEST_F(QuestionWidgets, AChainResetHoldsUntilTheIconNextComesIn) {
    player.tap("chain_reset");
    waitUntilIdle();
    EXPECT_TRUE(facade().isResetChain());
    // Clears the flag at once, which is why no frame is waited for before the check.
    facade().startShowChainResetIcon();
    EXPECT_FALSE(facade().isResetChain());
}

TEST_F(QuestionWidgets, TheStockFillsItsSlotsInOrderAndGivesBackAllButCardCopies) {
    const auto arrow = object("big_arrow");
    const Handle<SceneObject> copy = CardResource::copyCard(card("evi_001"))->object();
    facade().setStockBigArrow();
    facade().setStockCard(copy);
    // The arrow and the copy already fill slots 0 and 1, so this third entry is refused with a
    // warning and slot 2 stays empty.
    facade().setStockCard(card("evi_002").object());
    EXPECT_THAT(takeReports(Severity::Warning), Contains(HasSubstr("Over Stock Num card001_evi_002 is Not setup")));
    EXPECT_EQ(facade().getStockObj(0), arrow);
    EXPECT_EQ(facade().getStockObj(1), copy);
    EXPECT_FALSE(facade().getStockObj(2));
    EXPECT_EQ(Vec2(arrow->position()), Vec2(5, 30));

    // The two entries are treated differently: the copied card is destroyed, so its handle turns
    // false, while the arrow goes back from y 30 to y 0 and can be stocked again.
    facade().resetStockAttackObjAll();
    player.waitFrames();
    EXPECT_FALSE(copy);
    EXPECT_EQ(Vec2(arrow->position()), Vec2(5, 0));
    facade().setStockBigArrow();
    EXPECT_EQ(facade().getStockObj(0), arrow);
}

TEST_F(QuestionWidgets, BattleResourcesLastAsLongAsTheirObjectAndNameTheirFirstGap) {
    EXPECT_TRUE(BattleResource::isSetup());
    EXPECT_EQ(BattleResource::getEvent(BattleResource::eEventType::PelkaCutIn)->name(), "event_pelka_cut_in");
    object("battle_resources")->destroy();
    player.waitFrames();
    EXPECT_FALSE(BattleResource::isSetup());

    // Drops the warnings gathered so far, so that the ElementsAre below sees just those of the new
    // resource.
    takeReports(Severity::Warning);
    // This resource lacks more than one entry, yet one warning is expected, naming the first gap.
    // It still counts as set up, and asking for an absent event gives an empty handle.
    add("- {BattleResource: {}, children: [{name: card_anime, ClipPlayer: {}}]}");
    EXPECT_THAT(takeReports(Severity::Warning), ElementsAre(HasSubstr("Invalid Anime Type : Flash")));
    EXPECT_TRUE(BattleResource::isSetup());
    EXPECT_FALSE(BattleResource::getEvent(BattleResource::eEventType::PelkaCutIn));
}

} // namespace
} // namespace casebook::test
