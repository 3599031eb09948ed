/*
 * Plays the talks that open both cases and checks the figures on stage, photos, voices and saved
 * progress along the way. Other tests interrupt a talk with the pause menu, then go on or leave
 * for the title, and check that the page is kept or that nothing of the talk remains. They run
 * from a fresh start, and reading moves only forward, so the pages must be named in the order in
 * which they come.
 */
#include "play/players/detective.h"

#include "frame/events/block_all_icon.h"
#include "frame/overlays/render_bg.h"
#include "save/save_data_mediator.h"
#include "save/slots/save_mystery_env_data.h"

namespace casebook::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The numbers that onStage() reports: Wren is 1 and the others follow up to Vane with 5. An empty
// place is -1.
enum Cast { Nobody = -1, Wren = 1, Tuckett, Posy, Bunce, Vane };

class Prologue : public GameTest {
protected:
    static SaveMysteryEnvData& progressOf(int id) { return *SaveDataMediator::Instance()->getMysteryEnvData(id, 0); }

    // The half second lets the page settle before the picture is taken.
    void readTo(std::string_view words, std::string_view shot) {
        player.readUntil(words);
        player.wait(0.5);
        player.shot(shot);
    }

    // Returns only once the window's text shows, so the next tap meets an open menu.
    void pause() {
        player.tap("TitleButton");
        player.waitForText("Leave for the title");
    }
};

TEST_F(Prologue, TheFirstIntroducesTheCrimeAndTheSuspects) {
    player.startCase(0);
    EXPECT_THAT(player.waitForPage(), StartsWith("Station to Wren."));
    EXPECT_TRUE(player.sees("system_window/belt"));
    EXPECT_THAT(onStage(), ElementsAre(Nobody, Nobody, Wren, Tuckett));
    EXPECT_TRUE(player.volumeOf("story"));
    player.shot("prologue_radio");

    // Discards what has sounded so far. The checks below rely on each call handing over only the
    // sounds since the last one: the thought must be silent although the speech before it had a
    // voice.
    player.takeSounds();
    readTo("Present, Sergeant!", "prologue_speech");
    EXPECT_FALSE(player.sees("system_window/belt"));
    EXPECT_THAT(player.takeSounds(), Contains("voice_low"));

    readTo("wet to the ankles", "prologue_thought");
    EXPECT_THAT(player.takeSounds(), Not(Contains(HasSubstr("voice"))));

    EXPECT_FALSE(player.sees("print_photo001_001"));
    readTo("That's her poster", "prologue_photo");
    EXPECT_TRUE(player.sees("print_photo001_001"));
    readTo("Now she's gone", "prologue_second_photo");
    // The second photo replaces the first and does not join it.
    EXPECT_FALSE(player.sees("print_photo001_001"));
    EXPECT_TRUE(player.sees("print_photo001_003"));

    readTo("I DIDN'T TAKE HER!", "prologue_shout");
    EXPECT_THAT(onStage(), ElementsAre(Posy, Nobody, Wren, Tuckett));
    EXPECT_THAT(player.takeSounds(), Contains("voice_high"));
    readTo("Marigold Bunce, duck", "prologue_bunce");
    EXPECT_EQ(onStage().front(), Bunce);
    readTo("Those lovely blue eyes", "prologue_vane");
    EXPECT_EQ(onStage().front(), Vane);
    // The case counts as being played only when its prologue is over, so this is still false on
    // the last pages.
    EXPECT_FALSE(progressOf(0).IsPlaying);

    player.readUntil("the prologue is over", [] { return !findObject("main_prolougue"); });
    EXPECT_THAT(onStage(), testing::Each(Nobody));
    EXPECT_TRUE(progressOf(0).IsPlaying);
    EXPECT_TRUE(progressOf(0).IsArriveQuestion);
}

TEST_F(Prologue, TheSecondLeadsToTheSearch) {
    player.startCase(1);
    player.waitForText("Gerald Is Missing");
    player.wait(1);
    player.shot("prologue_title_card");

    EXPECT_EQ(player.readPage(), "They've taken GERALD!");
    EXPECT_THAT(onStage(), ElementsAre(Bunce, Nobody, Wren, Tuckett));
    readTo("Her sourdough starter", "prologue_gerald");
    EXPECT_TRUE(player.sees("print_photo002_001"));
    EXPECT_EQ(onStage().front(), Nobody);

    player.readUntil("the prologue is over", [] { return !findObject("main_prolougue"); });
    // Unlike the first case, the second does not set IsArriveQuestion here, since its prologue
    // leads to the search.
    EXPECT_TRUE(progressOf(1).IsPlaying);
    EXPECT_FALSE(progressOf(1).IsArriveQuestion);
}

TEST_F(Prologue, ThePauseMenuHoldsThePageUntilNo) {
    player.startCase(0);
    player.readUntil("Tell me what we have");
    pause();
    player.shot("prologue_paused");
    // A tap beside the window must neither close the menu nor reach the page behind it.
    player.tapAt({40, 40});
    EXPECT_FALSE(player.canTap("TitleButton"));
    player.tap("select_window/no");
    player.wait(1);

    // The page from before the pause is still there to be read, so neither the stray tap nor the
    // No has turned it.
    EXPECT_THAT(player.readPage(), StartsWith("Tell me what we have"));
    EXPECT_THAT(player.waitForPage(), StartsWith("The Silver Nightingale."));
    // The menu must also open a second time after it has been declined.
    pause();
}

TEST_F(Prologue, ATalkThatEndsUnderThePauseMenuLeavesItTouchable) {
    player.startCase(0);
    player.readUntil("A clock got knocked over");
    player.readPage();
    pause();
    // As the debug menu's time scale can: no player's tap sets game time going under the pause menu.
    frameClock().setTimeScale(1);
    // The talk has run out behind the menu and a card has come up, so the No below returns to a
    // different state from the one that was paused.
    player.waitForText("New card");

    player.tap("select_window/no");
    player.wait(1);
    // The icons must be back in their initial position, or the spot could not be used after the
    // menu closes.
    EXPECT_TRUE(BlockAllIcon::Instance()->isInitPos());
    player.readUntilFreeInSpot();
}

TEST_F(Prologue, LeavingInMidTalkLeavesNothingBehind) {
    player.startCase(0);
    // Three different states to leave from: the opening page, a photo on show, and a suspect on
    // stage.
    for (const char* words : {"Station to Wren", "That's her poster", "They will. I'm Posy"}) {
        SCOPED_TRACE(words);
        player.readUntil(words);
        pause();
        player.tap("select_window/yes");
        player.waitFor("title_menu/start");

        EXPECT_THAT(onStage(), testing::Each(Nobody));
        EXPECT_EQ(player.page(), "");
        EXPECT_FALSE(RenderBG::Instance()->isShow());
        EXPECT_FALSE(BlockAllIcon::Instance()->isBlocked());
        EXPECT_TRUE(BlockAllIcon::Instance()->isInitPos());
        // The pause menu stops game time, so leaving through it has to set the clock going again.
        EXPECT_EQ(frameClock().timeScale(), 1);

        // Checks that the talk starts from its first page, and also puts the game where the next
        // round begins reading.
        player.startCase(0);
        EXPECT_THAT(player.waitForPage(), StartsWith("Station to Wren."));
        EXPECT_THAT(onStage(), ElementsAre(Nobody, Nobody, Wren, Tuckett));
    }
}

} // namespace
} // namespace casebook::test
