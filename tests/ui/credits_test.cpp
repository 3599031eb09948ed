/*
 * Checks how credit pages share the length of their music, what their buttons do and which page
 * lists are refused. The scene text comes from credits(), which showCredits() writes along with
 * music of the given length before it boots; the refused lists go to errorOfScene() instead.
 */
#include "save/save_data_mediator.h"
#include "save/slots/save_mystery_env_data.h"
#include "support/game_fixture.h"

namespace casebook::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CreditPages : public GameFixture {
protected:
    static std::string credits(std::string_view pages) {
        // The text goes through format(), so each literal brace is doubled and only the {} of the
        // children is filled in.
        return format(R"(
- name: credits
  CreditScene: {{StartBGM: BGM_016_Ending, Menus: [menu], FirstButton: menu}}
  CreditSetting: {{Pages: pages, ChangeScene: leave}}
  children:
    - {{name: pages, children: [{}]}}
    - name: menu
      children:
        - {{name: leave, Sprite: {{Size: 80}}, Button: {{}}, EventChangeScene: {{NextScene: Title}}}}
        - {{name: next, position: [200, 0], Sprite: {{Size: 80}}, Button: {{}}, EventChangePage: {{}}}}
        - {{name: prev, position: [-200, 0], Sprite: {{Size: 80}}, Button: {{}}, EventChangePage: {{ButtonType: Prev}}}}
        - {{name: extra, position: [0, 200], Sprite: {{Size: 80}}, CreditButtonSetting: {{TermsClearMystery: 1}}}}
)",
                      pages);
    }

    /// Three pages, written out of order.
    void showCredits(double musicSeconds) {
        writeTopScene("credit_GBR", credits("{name: page2}, {name: page3}, {name: page1}") +
                                        music("BGM_016_Ending", "ending", musicSeconds));
        boot();
        changeScene(eSceneSetter::Credit);
    }

    void waitForPage(std::string name) {
        player.waitUntil(name, [name] { return bool(findObject(name)); });
    }
};

TEST_F(CreditPages, ShareTheMusicInTheOrderOfTheirNumbers) {
    showCredits(12);
    const double start = frameClock().gameTime();
    // The times count from the change of scene: page2 is due after 3.5 seconds and page3 another 4
    // seconds later.
    for (const auto& [page, seconds] : {std::pair{"page1", 0.0}, {"page2", 3.5}, {"page3", 7.5}}) {
        waitForPage(page);
        EXPECT_NEAR(frameClock().gameTime() - start, seconds, 0.15) << page;
    }
}

TEST_F(CreditPages, AreAllShownWhenTheMusicIsShorterThanTheirFades) {
    showCredits(2);
    waitForPage("page3");
    player.waitUntil("the credits are over", [] { return !exists("credits"); }, 2);
}

TEST_F(CreditPages, ThePageButtonsOnlySound) {
    showCredits(60);
    player.takeSounds();
    player.tapOver("prev");
    EXPECT_THAT(player.takeSounds(), IsEmpty());
    player.tap("next");
    EXPECT_THAT(player.takeSounds(), ElementsAre("decide"));
    player.wait(2);
    // Two seconds is well short of page1's share of a minute of music, so only the button could
    // have turned the page.
    EXPECT_TRUE(findObject("page1"));
}

TEST_F(CreditPages, AButtonThatNeedsAClearedCaseWaitsForIt) {
    showCredits(60);
    EXPECT_FALSE(player.sees("extra"));
    SaveDataMediator::Instance()->getMysteryEnvData(1, 0)->setClearFlg(true);
    // Activating the menu anew gives the button the occasion to look at the flag again.
    object("menu")->setActiveWithChildren(true);
    EXPECT_TRUE(player.sees("extra"));
}

TEST_F(CreditPages, MustBeNumberedFromOneWithoutGaps) {
    boot();
    // In turn: no page, no page 1, a gap at 2, page 1 twice, and a name without a number.
    for (const auto* pages :
         {"", "{name: page2}", "{name: page1}, {name: page3}", "{name: page1}, {name: page1}", "{name: p}"}) {
        EXPECT_THAT(errorOfScene(credits(pages)), HasSubstr(" page")) << pages;
    }
}

} // namespace
} // namespace casebook::test
