/*
 * Tests the windows that show paged messages, the notice window and the tutorial window, along
 * with the connecting indicator. A page ignores taps until its WaitInput has passed, and then one
 * tap moves on, so the tests wait slightly longer than that before the tap that counts. The
 * tutorial window is added by a separate call ahead of startCase(), so that one test can leave it
 * out.
 */
#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "platform/graphics/renderer.h"
#include "support/window_fixture.h"
#include "ui/windows/system_window.h"

namespace casebook::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Notices : public WindowFixture {
protected:
    void SetUp() override {
        addToScene(residentScene, R"(
- SystemWindow: {SendSE: SE_003_Dicede, WaitInput: 1}
  children:
    - {name: belt, Sprite: {Size: 300}}
    - {name: page, SpriteText: {}, MessageDrawer: {}, children: [{name: send_icon}]}
- {name: connecting, ConnectionWindow: {}, SpriteText: {Text: Connecting}}
)");
        boot();
        // The window exists only once the scene is loaded, so the handle is taken after boot().
        window = SystemWindow::Instance();
    }

    bool beltShows() const { return window->object().child("belt")->get<platform::Renderer>()->isEnabled(); }

    Handle<SystemWindow> window;
};

TEST_F(Notices, EachPageWaitsAndThenTakesOneTap) {
    const Task drawing = run(window->draw(2));
    for (const char* page : {"One", "Two", "Three"}) {
        // Comes before the 1 second of WaitInput has passed, so it neither turns the page nor
        // sounds; the single "decide" below belongs to the second tap.
        player.tapScreen();
        EXPECT_THAT(player.texts(), ElementsAre(page));
        EXPECT_FALSE(object("send_icon")->isActive());
        player.wait(1.1);
        EXPECT_TRUE(object("send_icon")->isActive() && beltShows());
        player.tapScreen();
        EXPECT_THAT(player.takeSounds(), ElementsAre("decide"));
    }
    EXPECT_FALSE(drawing.isRunning() || window->isShowing() || beltShows());
}

TEST_F(Notices, FirstPageAloneStaysWithoutATap) {
    EXPECT_FALSE(run(window->drawMessage(2)).isRunning());
    player.tapScreen();
    EXPECT_THAT(player.texts(), ElementsAre("One"));

    // back() is the last of the three pages, drawn here without the ones before it.
    run(window->drawMessageByInfo(window->getMessageDrawInfo(2).back()));
    player.waitFrames();
    EXPECT_THAT(player.texts(), ElementsAre("Three"));
}

TEST_F(Notices, MessageWithoutPagesEndsAtOnce) {
    // There is no message 999, and both calls must end by themselves rather than wait for a tap on
    // an empty window.
    EXPECT_FALSE(run(window->drawMessage(999)).isRunning());
    EXPECT_FALSE(run(window->draw(999)).isRunning());
    EXPECT_FALSE(window->isShowing());
}

TEST_F(Notices, ConnectingIndicatorShowsOnCommand) {
    EXPECT_FALSE(player.reads("Connecting"));
    playNew("EventConnectionWindow: {}");
    EXPECT_TRUE(player.reads("Connecting"));
    playNew("EventConnectionWindow: {Show: false}");
    EXPECT_FALSE(player.reads("Connecting"));
}

class Tutorial : public WindowFixture {
protected:
    Tutorial() {
        writeCase();
        addToScene("m001_setting_GBR", R"(
- name: first
  EventSetTutorialWindow:
    MessageID: 1
    IsHiddenWindow: false
    ArrowParams: [{Pos: [10, 20], Dir: R}, {Dir: UL}, {Dir: U}, {Dir: D}]
- {name: second, EventSetTutorialWindow: {MessageID: 40, WindowPos: Bottom}}
)");
    }

    void addWindow() {
        addToScene("m001_setting_GBR", R"(
- name: tutorial_window_parent
  position: [5, 5, -250]
  TutorialWindow: {TopPos: [0, 200], BottomPos: [0, -200], SendIconOffset: [100, -30], WaitInput: 0.5}
  children:
    - {name: arrow1, position: [0, 0, -2]}
    - {name: arrow2}
    - {name: arrow3}
    - {name: arrow4}
    - {name: send_icon, position: [0, 0, -1]}
    - {name: the_window, children: [{SpriteText: {}}]}
)");
    }
};

TEST_F(Tutorial, PagesPlaceTheirPartsAndTakeOneTapEach) {
    addWindow();
    startCase();
    beginList({"first", "second"});
    player.wait(0.6);
    EXPECT_THAT(player.texts(), ElementsAre("Sure?"));
    // TopPos replaces the x and y of the parent, while its z of -250 is kept. The icon adds its
    // offset and its own z to that: 0 + 100, 200 - 30 and -250 - 1.
    EXPECT_EQ(object("the_window")->position(), Vec3(0, 200, -250));
    EXPECT_EQ(object("send_icon")->position(), Vec3(100, 170, -251));
    EXPECT_EQ(object("arrow1")->position(), Vec3(10, 20, -252));
    // The arrows point along their negative up axis, hence the minus.
    EXPECT_TRUE(platform::isNear(-object("arrow1")->up(), {1, 0, 0}));
    EXPECT_TRUE(platform::isNear(-object("arrow2")->up(), platform::normalized({-1, 1, 0})));
    // ArrowParams has four entries, but the one at index 3 only brings a warning, so arrow4 stays
    // hidden.
    EXPECT_TRUE(object("arrow3")->isActive() && !object("arrow4")->isActive());
    EXPECT_THAT(takeReports(platform::Severity::Warning), Contains("Index Over!! : 3"));

    EXPECT_EQ(blockDepth(), -299.5);
    // Back turns no page: after it and one tap, the second page is showing, at the y of BottomPos.
    player.pressKey(platform::Key::Back);
    player.tapScreen();
    player.wait(0.6);
    EXPECT_THAT(player.texts(), ElementsAre("Quit?"));
    EXPECT_EQ(object("the_window")->position().y, -200);
    EXPECT_FALSE(object("arrow1")->isActive());

    player.tapScreen();
    waitUntilIdle();
    EXPECT_THAT(player.texts(), IsEmpty());
    EXPECT_TRUE(BlockAllIcon::Instance()->isInitPos());
}

TEST_F(Tutorial, BlockStaysBehindTheTitleIcon) {
    addWindow();
    addToScene("m001_setting_GBR",
               "- {name: TitleButton, position: [0, 0, -300], Button: {Size: 9}, EventTitleButton: {}}");
    startCase();
    beginCommands("first");
    // A smaller z is nearer to the camera. The icon at -300 holds the block at -299, where it
    // would otherwise come forward to -299.5.
    EXPECT_EQ(blockDepth(), -299);
}

TEST_F(Tutorial, CaseWithoutTheWindowSkipsItsPages) {
    startCase();
    // The command ends by itself although no window can take a tap, and it leaves the block at its
    // first place.
    playCommands("first");
    EXPECT_THAT(takeReports(platform::Severity::Warning), Contains("Tutorial Window NULL"));
    EXPECT_TRUE(BlockAllIcon::Instance()->isInitPos());
}

} // namespace
} // namespace casebook::test
