/*
 * Opens the menu's screens from the first case's workshop and from its question board, and checks
 * that each leads back to where it was opened. Other tests use the screens for what they offer:
 * paging through the film strip, paid hints on cards, the volume and leaving the case. The last
 * group goes through every card of both cases, to see that its texts are there, fit their paper
 * and have a hint of their own.
 */
#include "play/players/detective.h"

#include "deduction/cards/card_setting.h"
#include "frame/scenes/case/main_setting.h"
#include "frame/scenes/case/main_state_mng.h"
#include "platform/graphics/text/sprite_text.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"
#include "save/slots/save_system_data.h"

namespace casebook::test {
namespace {

using testing::HasSubstr;

/// The first case's workshop, just after the prologue.
class CaseMenu : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        player.reachSpot();
    }

    void goBack() {
        player.tap("back_to_case");
        // The tab is hidden while a screen is open, so its return shows that the case is in charge
        // again. This holds for the spot and the questions alike.
        player.waitFor("menu_tab");
    }
};

TEST_F(CaseMenu, EveryScreenLeadsBackToTheCrimeScene) {
    const struct {
        const char* screen;
        const char* words;
    } screens[] = {{"info", "Ambrose Pell"}, {"outline", "The story so far"}, {"option", "Sound effects"}};

    // The window changes size while the case runs, so the second round also shows that an open
    // game adapts to a new shape.
    for (const glm::ivec2 size : {glm::ivec2(960, 640), glm::ivec2(2340, 1080)}) {
        player.resizeWindow(size);
        for (const auto& [screen, words] : screens) {
            SCOPED_TRACE(screen);
            player.chooseFromMenu(screen);
            player.waitFor("back_to_case");
            EXPECT_TRUE(player.reads(words));
            EXPECT_FALSE(player.reads("Look around"));
            EXPECT_FALSE(player.sees("menu_tab"));
            player.shot(format("menu_{}_{}", screen, size.x));

            goBack();
            EXPECT_EQ(MainStateMng::getState(), eMainState::Spot);
            EXPECT_TRUE(player.reads("Look around under the window."));
            EXPECT_TRUE(player.volumeOf("crime_scene"));
        }
        player.tap("menu_tab");
        player.waitFor("menu_question_icon");
        // The icon of the place where the player already stands cannot be tapped.
        EXPECT_FALSE(player.canTap("menu_spot_icon"));
        player.shot(format("menu_open_{}", size.x));
        player.tapScreen();
        player.wait(1);
        EXPECT_FALSE(player.sees("menu_question_icon"));
    }
}

TEST_F(CaseMenu, LeadsToTheQuestionsAndFromThereToEveryScreenAndBack) {
    player.chooseFromMenu("question");
    for (const char* screen : {"info", "outline", "option"}) {
        player.waitForText("The culprit");
        player.chooseFromMenu(screen);
        goBack();
        // Back means the place the screen was opened from, so here it is the questions and not the
        // spot.
        EXPECT_EQ(MainStateMng::getState(), eMainState::Question) << screen;
    }
    EXPECT_TRUE(player.volumeOf("thinking"));
    player.shot("menu_at_questions");

    player.chooseFromMenu("spot");
    player.waitFor("point_tea/point");
    EXPECT_TRUE(player.volumeOf("crime_scene"));
    EXPECT_FALSE(player.volumeOf("thinking"));
}

TEST_F(CaseMenu, TheFilmStripPagesToItsEndsAndShowsPhotos) {
    player.chooseFromMenu("outline");
    player.waitFor("next_frame");
    EXPECT_TRUE(player.reads("1/4"));
    EXPECT_TRUE(player.reads("The poster is all"));
    EXPECT_FALSE(player.canTap("previous_frame"));

    // A tap at this point while the strip stands at 1/4 must not open the second frame's photo.
    player.tapAt({760, 300});
    player.wait(1);
    EXPECT_FALSE(player.sees("photo001_002"));

    // Three steps lead from 1/4 to 4/4, with a caption awaited after each so that the next tap
    // meets a strip at rest.
    for (const char* caption : {"Rain began at nine", "Posy found Mr Pell", "stopped at eight"}) {
        player.tap("next_frame");
        player.waitForText(caption);
    }
    player.waitFor("previous_frame");
    EXPECT_TRUE(player.reads("4/4"));
    EXPECT_FALSE(player.canTap("next_frame"));

    player.tap("previous_frame");
    // Done twice, because a photo that was closed must be able to open again.
    for (int view = 0; view < 2; ++view) {
        player.tap("film001_003");
        player.wait(1);
        EXPECT_TRUE(player.sees("photo001_003"));
        // While the photo shows, the button beneath it must not take taps.
        EXPECT_FALSE(player.canTap("back_to_case"));
        player.shot("menu_photo");
        player.tapScreen();
        player.waitFor("next_frame");
        EXPECT_FALSE(player.sees("photo001_003"));
    }
}

TEST_F(CaseMenu, TheCardPagesListWhatIsOwnedAndHintAtTheMiddleCardForAPoint) {
    player.chooseFromMenu("info");
    player.waitFor("hint");
    // No evidence has been collected yet, so its page cannot be chosen.
    EXPECT_FALSE(player.canTap("page_Evi"));

    player.scrollTo("card001_sus_003");
    EXPECT_TRUE(player.reads("Dealer in curios"));
    player.tap("hint");
    EXPECT_THAT(player.readPage(), HasSubstr("A splendid alibi"));
    // Each hint adds one to this count: 1 after the suspect's and 2 after the testimony's.
    EXPECT_EQ(currentMystery()->DetectiveMinus, 1);

    player.tap("page_Tes");
    player.tap("hint");
    // Waits for the page without closing it, so that the picture shows the hint. The read that
    // follows puts it away.
    EXPECT_THAT(player.waitForPage(), HasSubstr("What colour are the eyes?"));
    player.shot("menu_hint");
    player.readPage();
    EXPECT_FALSE(player.reads("Dealer in curios"));
    EXPECT_EQ(currentMystery()->DetectiveMinus, 2);

    player.tap("page_Chr");
    player.waitForText("Found fast asleep");
    goBack();
    EXPECT_FALSE(player.reads("Found fast asleep"));
}

TEST_F(CaseMenu, TheOptionsSetTheVolumeAndLeaveTheCase) {
    player.chooseFromMenu("option");
    player.slide("slider_music", 0.25f);
    // A dragged slider lands near the wanted value rather than on it, hence the tolerance of 0.02.
    EXPECT_NEAR(SaveDataMediator::Instance()->getSystemData().Option.BGMVolume, 0.25f, 0.02f);

    player.tap("leave_case");
    player.tap("select_window/no");
    // Can only be tapped if the "no" has left the option screen open.
    player.tap("leave_case");
    player.tap("select_window/yes");

    player.continueCase(0);
    player.chooseFromMenu("info");
    player.waitForText("Ambrose Pell");
}

// The parameter is the id of the case whose cards are checked.
class ShippedCards : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(ShippedCards, HaveEveryTextAndRoomForIt) {
    constexpr platform::Rect paper{-196, -124, 390, 250};
    player.startCase(GetParam());
    std::set<std::string> bodies;
    for (const auto& card : MainSetting::getCards()) {
        // The paper is given around the origin, so the card has to stand there before its labels'
        // bounds can be compared with it.
        card->object().setPosition(Vec3(0));
        player.waitFrames();
        for (const auto& label : card->object().getAllInTree<platform::SpriteText>()) {
            SCOPED_TRACE(label->object().path());
            EXPECT_NE(label->text(), "");
            // With two opposite corners inside a rectangle, the whole box of the label is inside.
            EXPECT_TRUE(paper.contains(label->bounds().min) && paper.contains(label->bounds().max));
        }
        // A card without its message would show the last one's.
        bodies.insert(card->object().child("text")->get<platform::SpriteText>()->text());
        card->headCleanup();
        player.waitFrames();
    }
    // A set keeps equal texts once, so two cards with the same text leave it smaller than the
    // number of cards.
    EXPECT_EQ(bodies.size(), currentMystery()->Cards.size());
}

TEST_P(ShippedCards, EachHaveAHintOfTheirOwn) {
    // Victims and suspects share a page. A card type that is not listed here makes the lookup
    // throw, which fails the test.
    const std::map<eCardType, const char*> pages{{eCardType::Vic, "page_Chr"},
                                                 {eCardType::Sus, "page_Chr"},
                                                 {eCardType::Tes, "page_Tes"},
                                                 {eCardType::Evi, "page_Evi"}};
    player.startCase(GetParam());
    // Every card has to be owned first, as the pages list only those.
    player.collectAllEvidence();
    player.shot(format("all_found_{}", GetParam()));
    player.chooseFromMenu("info");
    std::set<std::string> hints;
    for (const auto& card : MainSetting::getCards()) {
        player.tap(pages.at(card->getCardType()));
        player.scrollTo(card->name());
        player.tap("hint");
        hints.insert(player.readPage());
    }
    // Two cards with the same hint would fall together in the set and make it too small.
    EXPECT_EQ(hints.size(), MainSetting::getCards().size());
    if (GetParam() == 0) {
        EXPECT_THAT(hints, testing::Contains(HasSubstr("kept its own patch dry"))) << "the lifted clock's";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ShippedCards, testing::Values(0, 1));

} // namespace
} // namespace casebook::test
