/*
 * Opens the credits from the title and follows them to their end, or leaves them early, and checks
 * that the title's music returns each time. Whether they can be left depends on the save: just
 * after the last case is solved they have no back button.
 */
#include "frame/overlays/fade.h"
#include "play/players/detective.h"
#include "save/save_data_mediator.h"
#include "save/slots/save_mystery_env_data.h"

namespace casebook::test {
namespace {

using testing::Contains;
using testing::Gt;
using testing::Not;
using testing::Optional;

class Credits : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        player.reachTitle();
    }

    void open() {
        player.tap("open_credits");
        player.waitUntil("the ending plays", [this] { return player.volumeOf("ending").has_value(); });
        EXPECT_FALSE(player.volumeOf("title"));
    }

    /// A fade that outlived the credits would silence the title's music within these seconds.
    void expectTitleWithItsMusic() {
        player.waitFor("start");
        player.wait(3);
        EXPECT_THAT(player.volumeOf("title"), Optional(Gt(0.5f)));
        EXPECT_FALSE(player.volumeOf("ending"));
    }
};

TEST_F(Credits, TurnEveryPageAndEndWithTheirMusic) {
    open();
    for (int page = 1; page <= 6; ++page) {
        player.waitUntil("the page shows", [page] { return findObject(format("page{}", page)) && Fade::isClear(); });
        // The page before must be gone, not merely covered. For the first page this looks for
        // page0 and holds trivially.
        EXPECT_FALSE(findObject(format("page{}", page - 1)));
        player.wait(2);
        player.shot(format("credits-page{}", page));
    }

    player.waitUntil("the music ends", [this] { return !player.volumeOf("ending"); });
    EXPECT_TRUE(player.reads("Thank you for playing"));
    player.waitUntil("the title comes", [this] { return player.sees("start"); }, 1.5);
    // The credits closed by themselves, so the sound of the back button must not be heard.
    EXPECT_THAT(player.takeSounds(), Not(Contains("back")));
    expectTitleWithItsMusic();
}

TEST_F(Credits, CanBeLeftAfterAPageHasTurned) {
    open();
    player.waitForText("On the case");
    player.tap("back");
    EXPECT_EQ(std::ranges::count(player.takeSounds(), "back"), 1);
    expectTitleWithItsMusic();
}

TEST_F(Credits, RunToTheirEndWhenTheLastCaseHasJustBeenSolved) {
    // Set before the credits open, so that they find the last case newly solved.
    SaveDataMediator::Instance()->getMysteryEnvData(1, 0)->setNewClearFlg(true);
    open();
    player.waitForText("On the case");
    EXPECT_FALSE(player.sees("back"));
    // With no way to leave, the wait for the title has to last as long as the credits do.
    player.patience = 45;
    expectTitleWithItsMusic();
}

} // namespace
} // namespace casebook::test
