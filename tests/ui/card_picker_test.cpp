/*
 * Tests the picker through the facade and through taps. The tests open it with offerCards(), pick
 * cards, and compare the shared selection with what the cards, the sounds and the decide button
 * show. Closing with nullptr keeps a selection, while closing with the selection itself empties
 * it, and the tests about several steps build on that difference.
 */
#include "deduction/cards/card_setting.h"
#include "support/widget_fixture.h"
#include "ui/lists/sl_base.h"

namespace casebook::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

class CardPicker : public WidgetFixture {
protected:
    void SetUp() override { startQuestionMode(); }

    // The tick hangs somewhere below the card, and only the beginning of its name is compared, so
    // an added ending does no harm.
    static bool hasTick(const SceneObject& card) {
        return bool(card.findInTree([](const SceneObject& each) { return each.name().starts_with("selcheck"); }));
    }

    // A card is home when it is active and back under its first parent at its first place; the
    // parent alone would not reveal a card left displaced.
    static bool isHome(const CardSetting& card) {
        return card.object().isActive() && card.object().parent() == card.getInitParent() &&
               platform::isNear(card.object().position(), card.getInitPos());
    }
};

TEST_F(CardPicker, OffersCardsByTypeThenByName) {
    using enum eCardType;
    // Without types and names, all cards qualify. Cards found by type keep the order of the
    // hierarchy, so {Sus, Evi} still starts with evi_001; cards found by name follow the order of
    // the names. In the last case, tes_001_01 fits both and is offered once, in the part for
    // types.
    const struct {
        std::vector<eCardType> types;
        CardNames names;
        bool isOwningOnly;
        Names offered;
    } cases[] = {
        {{}, {}, true, {"evi_001", "evi_002", "tes_001_01", "sus_001"}},
        {{}, {}, false, {"evi_001", "evi_002", "evi_003", "tes_001_01", "sus_001"}},
        {{Tes}, {}, true, {"tes_001_01"}},
        {{Sus, Evi}, {}, true, {"evi_001", "evi_002", "sus_001"}},
        {{}, {"card001_sus_001", "card001_evi_003", "card001_evi_001"}, true, {"sus_001", "evi_001"}},
        {{Tes}, {"card001_evi_003", "card001_tes_001_01"}, false, {"tes_001_01", "evi_003"}},
    };
    for (const auto& [types, names, isOwningOnly, offered] : cases) {
        const CardSelection selection = offerCards(1, types, names, isOwningOnly);
        EXPECT_EQ(cardsIn("picker"), offered);
        EXPECT_EQ(component<SLBase>("picker")->isTouchScroll(), offered.size() > 1);
        facade().finishCardSelectAnswer(selection);
        EXPECT_TRUE(isHome(card(offered.front())));
    }
}

TEST_F(CardPicker, ASingleChoiceMovesToTheTappedCardButOnlyTheCentredOneCounts) {
    const CardSelection selection = offerCards(1);
    // The tapped card is off the centre, so this tap only moves the list.
    player.tap("card001_evi_002");
    EXPECT_THAT(*selection, IsEmpty());
    EXPECT_FALSE(player.canTap("decide"));

    pick("evi_001");
    pick("evi_002");
    EXPECT_THAT(*selection, ElementsAre("card001_evi_002"));
    EXPECT_FALSE(hasTick(card("evi_001").object()));
    EXPECT_TRUE(hasTick(card("evi_002").object()));
    player.tap("decide");
    EXPECT_TRUE(facade().isDecideCardSelectAnswer());
}

TEST_F(CardPicker, RefusesOneCardTooManyAndLetsOneBeTakenBack) {
    const CardSelection selection = offerCards(2);
    player.takeSounds();
    pick("evi_002");
    EXPECT_FALSE(player.canTap("decide"));
    pick("evi_001");
    pick("sus_001");
    EXPECT_THAT(*selection, ElementsAre("card001_evi_002", "card001_evi_001"));
    EXPECT_TRUE(player.canTap("decide"));

    pick("evi_002");
    EXPECT_THAT(*selection, ElementsAre("card001_evi_001"));
    EXPECT_FALSE(player.canTap("decide"));
    // One sound for each pick: two marks, the refused third card, and the mark taken back.
    EXPECT_THAT(player.takeSounds(), ElementsAre("on", "on", "off", "off"));
}

TEST_F(CardPicker, KeepsOneSelectionForEachStepUntilItIsDropped) {
    const CardSelection first = offerCards(1);
    pick("evi_001");
    facade().finishCardSelectAnswer(nullptr);
    const CardSelection second = offerCards(1);
    pick("sus_001");
    facade().finishCardSelectAnswer(nullptr);

    // The facade knows this selection already, so it moves to the end of the list instead of
    // appearing twice: evi_001 now comes after sus_001.
    facade().addSelectCards(first);
    EXPECT_THAT(facade().getAllCardSelectList(), ElementsAre(Names{"card001_sus_001"}, Names{"card001_evi_001"}));
    facade().finishCardSelectAnswer(first);
    EXPECT_THAT(*first, IsEmpty());
    EXPECT_FALSE(card("evi_001").isSelected());
    EXPECT_THAT(facade().getCardSelectList(), ElementsAre("card001_sus_001"));

    facade().clearSelectCards();
    EXPECT_THAT(*second, IsEmpty());
    EXPECT_FALSE(card("sus_001").isSelected());
    EXPECT_THAT(facade().getAllCardSelectList(), IsEmpty());
}

TEST_F(CardPicker, TicksOnlyTheCardsOfTheCurrentStep) {
    const CardSelection first = offerCards(2);
    pick("evi_001");
    pick("evi_002");
    finish(facade().prodCardConvergence());
    finish(facade().prodCardCleanup(false));
    facade().finishCardSelectAnswer(nullptr);

    offerCards(1);
    EXPECT_FALSE(hasTick(card("evi_001").object()) || hasTick(card("evi_002").object()));
    facade().finishCardSelectAnswer(nullptr);

    // offerCards() would make a new selection, so its steps are done by hand to reopen the first
    // one.
    facade().addSelectCards(first);
    facade().startCardSelectAnswer({}, {}, true);
    player.wait(0.3);
    EXPECT_TRUE(hasTick(card("evi_001").object()) && hasTick(card("evi_002").object()));
}

TEST_F(CardPicker, ChosenCardsFanOutAndUniteInACopyOfTheFirst) {
    offerCards(2);
    pick("evi_001");
    // Far enough for the first card to leave the screen, and so to lose its texts.
    pick("sus_001");
    finish(facade().prodCardConvergence());
    const auto copy = facade().getTopProdCard();
    // The dummies hold the places of the two chosen cards, at either end of the list.
    EXPECT_THAT(cardsIn("picker"), ElementsAre("dummy1", "evi_002", "tes_001_01", "dummy2"));
    EXPECT_TRUE(isHome(card("evi_001")));
    EXPECT_TRUE(platform::isNear(copy->position(), {0, 0, -175}));
    // evi_001 is already home, as its copy stands in for it; sus_001 lies 5 aside, 5 up and 3
    // behind that copy.
    EXPECT_TRUE(platform::isNear(card("sus_001").object().position(), {5, 5, -172}));
    EXPECT_TRUE(player.reads("Clock"));

    finish(facade().prodCardCleanup(true));
    EXPECT_TRUE(isHome(card("sus_001")));
    EXPECT_TRUE(player.sees(copy));
    EXPECT_FALSE(object("Ef_flash")->isActive());

    facade().finishCardSelectAnswer(nullptr);
    facade().destroyCloneCard();
    offerCards(1);
    // The handle turns empty once the copy is gone, which is checked after offerCards() has let
    // some time pass.
    EXPECT_FALSE(copy);
    EXPECT_THAT(cardsIn("picker"), ElementsAre("evi_001", "evi_002", "tes_001_01", "sus_001"));
}

TEST_F(CardPicker, AConvergenceOfNothingEndsAtOnce) {
    offerCards(1);
    // Nothing is picked, so finish() gets through only if both routines end without any card.
    finish(facade().prodCardConvergence());
    finish(facade().prodCardCleanup(true));
    EXPECT_FALSE(facade().getTopProdCard());
}

} // namespace
} // namespace casebook::test
