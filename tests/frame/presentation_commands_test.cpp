/*
 * Plays commands described in YAML and checks what became of objects, sounds and requests to the
 * host. Where the end result counts, playCommands comes back once the command is done; the tween
 * test uses beginCommands and steps the clock with player.wait. Reading takeSounds empties its
 * list, so a second reading holds what started since the first.
 */
#include "platform/host.h"
#include "support/game_fixture.h"

namespace casebook::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Presentation : public GameFixture {
protected:
    float xOf(std::string_view name) { return object(name)->localPosition().x; }
};

TEST_F(Presentation, SetActiveLeavesChildrenTheirOwnSwitches) {
    start(R"(
- {name: lamp, active: false, children: [{name: moth, active: false}]}
- {name: door}
- {name: set, EventSetActive: {Targets: [{Target: lamp, IsActive: true}, {IsActive: true}, {Target: door}]}}
)");
    playCommands("set");
    EXPECT_TRUE(object("lamp")->isActive());
    // The moth's own switch stays off under an active parent. The door's entry leaves out
    // IsActive, which counts as false.
    EXPECT_FALSE(object("moth")->isActive() || object("door")->isActive());
}

TEST_F(Presentation, AnimationShowsItsTargetsAndWaitsForTheirClips) {
    start(R"(
- {name: cat, active: false, ClipPlayer: {Clips: {walk: {x: {0: 0, 1: 100}}}}}
- {name: statue}
- name: animate
  EventPlayAnimation:
    AnimTarget: [{}, {Target: statue, AnimName: walk}, {Target: cat, AnimName: walk}]
    PlayWithAnimSE: SE_003_Dicede
    DelaySE: [{Delay: 0.6, SE: SE_004_Return}, {Delay: 0.3, SE: SE_001_LDicede}]
)");
    playCommands("animate");
    // The clip lasts one second, so 100 shows that the command waited for its end. The empty entry
    // and the statue, which has no clips, are passed over.
    EXPECT_EQ(xOf("cat"), 100);
    EXPECT_THAT(player.takeSounds(), ElementsAre("decide", "decide_large", "back"));
}

TEST_F(Presentation, LateSoundsOutlastTheCommandButNotItsObject) {
    start(R"(
- {name: cat, ClipPlayer: {Clips: {walk: {x: {0: 0, 9: 100}}}}}
- name: animate
  EventPlayAnimation:
    AnimTarget: [{Target: cat, AnimName: walk}]
    WaitAnimationEvent: false
    DelaySE: [{Delay: 1, SE: SE_003_Dicede}, {Delay: 2, SE: SE_004_Return}]
)");
    playCommands("animate");
    EXPECT_THAT(player.takeSounds(), IsEmpty());
    player.wait(1.5);
    // The first sound was due at 1 second and has played by 1.5; the one due at 2 goes with its
    // object.
    object("animate")->destroy();
    player.wait(1.5);
    EXPECT_THAT(player.takeSounds(), ElementsAre("decide"));
}

TEST_F(Presentation, TweenDelayHoldsBackLaterTargetsAndSoundsFollowEachOther) {
    start(R"(
- {name: first, NamedTweens: {Tweens: {go: {x: 100, Time: 0.1}}}}
- name: second
  active: false
  children: [{name: inner, NamedTweens: {Tweens: {go: {x: 100, Time: 1}, other: {y: 100}}}}]
- name: tween
  EventPlayTween:
    tweenTarget: [{Target: first, EventNames: [go], Delay: 1}, {Delay: 0.5}, {Target: second, EventNames: [unknown, go]}]
    SEDatas: [{SE: SE_003_Dicede, PlayTime: 0.6}, {SE: SE_004_Return, PlayTime: 0.6}]
)");
    beginCommands("tween");
    // PlayTime is a wait counted from the sound before: the two are due at 0.6 and 1.2 seconds.
    player.wait(0.9);
    EXPECT_EQ(xOf("first") + xOf("inner"), 0);
    EXPECT_THAT(player.takeSounds(), ElementsAre("decide"));
    // An entry without a target still waits its delay.
    player.wait(0.5);
    EXPECT_GT(xOf("first"), 0);
    // At 1.4 seconds the first tween has started, while the next target waits until 1 + 0.5 = 1.5.
    EXPECT_EQ(xOf("inner"), 0);
    waitUntilIdle();
    EXPECT_EQ(xOf("first"), 100);
    // y stays 0 because the tween "other" was not asked for; the unknown name is skipped.
    EXPECT_EQ(object("inner")->localPosition(), Vec3(100, 0, 0));
    EXPECT_THAT(player.takeSounds(), ElementsAre("back"));
}

TEST_F(Presentation, MoviesPagesAndQuittingGoToTheHost) {
    writeContent("movies/phone.mp4", "");
    boot();
    playNew("EventPlayMovie: {iPhoneFile: phone.mp4}");
    ASSERT_EQ(platform::movieRequests().all().size(), 1);
    EXPECT_EQ(platform::movieRequests().all().front().name, "movies/phone.mp4");

    playNew("EventOpenURL: {}");
    playNew("EventOpenURL: {URL: 'https://example.org/'}");
    EXPECT_THAT(platform::urlRequests().all(), ElementsAre("https://example.org/"));

    add("- {name: quit, EventQuitApplication: {}}");
    beginCommands("quit");
    EXPECT_TRUE(player.hasQuit());
}

} // namespace
} // namespace casebook::test
