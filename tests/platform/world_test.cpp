/*
 * Checks the world that scenes are loaded into: the order of hooks, destruction, searches,
 * transforms, rays, game time and what outlives a run. A Probe notes the hook that was called and
 * then carries out the action a test has stored under that hook's name, so a test can change the
 * world from inside a hook. takeNotes() hands over the notes gathered since the last call, which
 * is why tests call it once after their setup to drop the notes of loading.
 */
#include "probe.h"

#include "platform/base/random.h"
#include "platform/scenes/scene_loader.h"
#include "platform/store/current_store.h"
#include "platform/world/box_collider.h"
#include "platform/world/world.h"

namespace casebook::test {
namespace {

class Objects : public EngineTest {
protected:
    // Scenes that name Probe need this first. The last test has to do it again after relaunch().
    Objects() { allow<Probe>(); }

    /// "a" above "b", and "c" beside them, all past their first frame.
    void loadFamily() {
        loadScene("[{name: a, Probe: , children: [{name: b, Probe: }]}, {name: c, Probe: }]");
        runFrames();
        takeNotes();
    }

    static Handle<Probe> probe(std::string_view name) { return findComponent<Probe>(name); }
};

MATCHER_P(IsAt, expected, "") {
    *result_listener << format("({}, {}, {})", arg.x, arg.y, arg.z);
    return distance(arg, expected) < 1e-3f;
}

TEST_F(Objects, AreCreatedParentsFirstAndOnlyOnceActive) {
    loadScene("[{name: a, Probe: , children: [{name: b, Probe: }, {name: c, active: false, Probe: }]}]");
    runFrames();
    // Creating and enabling come as a pair for each object, parent first, while the later phases
    // go through the objects one phase at a time. c is inactive and gets no hooks, not even when
    // it is destroyed along with a.
    EXPECT_THAT(takeNotes(), ElementsAre("a created", "a enabled", "b created", "b enabled", "a firstRun", "b firstRun",
                                         "a everyFrame", "b everyFrame", "a lateFrame", "b lateFrame"));
    findObject("a")->destroy();
    runFrames();
    EXPECT_THAT(takeNotes(), ElementsAre("a disabled", "a destroyed", "b disabled", "b destroyed"));
}

TEST_F(Objects, HaveEverySwitchSetBeforeAnyHookRuns) {
    loadFamily();
    const auto a = probe("a");
    const auto b = findObject("b");
    a->object().setActiveWithChildren(false);
    a->object().setActive(true);
    // b was switched off in its own right, so switching on its parent alone does not bring it
    // back.
    EXPECT_FALSE(b->isActive());

    a->object().setActive(false);
    a->actions["enabled"] = [&] { note(b->isActive() ? "b is there" : "b is missing"); };
    takeNotes();
    a->object().setActiveWithChildren(true);
    EXPECT_THAT(takeNotes(), ElementsAre("a enabled", "b is there", "b enabled"));
}

TEST_F(Objects, AHookMayUndoTheChangeThatCalledIt) {
    loadFamily();
    const auto a = probe("a");
    a->object().setActive(false);
    takeNotes();
    a->actions["enabled"] = [&] { a->object().setActive(false); };
    a->object().setActive(true);
    EXPECT_THAT(takeNotes(), ElementsAre("a enabled", "a disabled"));
}

TEST_F(Objects, DestroyingMarksUntilTheEndOfTheFrame) {
    loadFamily();
    const auto b = findObject("b");
    probe("a")->actions["everyFrame"] = [] { findObject("a")->destroy(); };
    probe("c")->actions["lateFrame"] = [] { EXPECT_TRUE(findObject("b")); };
    probe("a")->actions["destroyed"] = [&] { b->add<Probe>(); };
    runFrames();
    // Once a is marked, a and b get no more frame hooks, though b can still be found in lateFrame.
    // The Probe that a's last hook adds to b is created and enabled first; then both of b's Probes
    // are taken down, which is why that pair of notes comes twice.
    EXPECT_THAT(takeNotes(),
                ElementsAre("a everyFrame", "c everyFrame", "c lateFrame", "a disabled", "a destroyed", "b created",
                            "b enabled", "b disabled", "b destroyed", "b disabled", "b destroyed"));
    EXPECT_FALSE(b);
    EXPECT_FALSE(findObject("b"));
    EXPECT_EQ(world().objectCount(), 1);
}

TEST_F(Objects, AChildMovedOutOfADoomedParentLivesOn) {
    loadFamily();
    findObject("a")->destroy();
    findObject("b")->setParent(findObject("c"));
    // This removes the Probe from c but not the object c, so b keeps its new parent.
    probe("c")->destroy();
    runFrames(2);
    EXPECT_THAT(takeNotes(), testing::Contains("b everyFrame").Times(2));
    EXPECT_FALSE(probe("c"));
}

TEST_F(Objects, AnEmptyHandleEndsOnlyItsStep) {
    loadFamily();
    probe("a")->actions["everyFrame"] = [] { findObject("nothing")->destroy(); };
    runFrames();
    // Three objects with two frame hooks each make 6. The note of a comes before its action fails,
    // and a still gets its lateFrame.
    EXPECT_THAT(takeNotes(), testing::SizeIs(6));
    EXPECT_THAT(takeReports(Severity::Fault), ElementsAre(HasSubstr("Handle<SceneObject>")));
}

TEST_F(Objects, SearchesSeeActiveObjectsOldestFirst) {
    loadScene(R"(
- {name: twin, tag: t, active: false, Probe: }
- {name: twin, tag: t, position: 1, Probe: , children: [{name: hidden, active: false, Probe: }]}
- {name: twin, tag: t, position: 2, BoxCollider: })");
    const auto twin = findObject("twin");
    // The oldest twin is inactive and passed over. The one found has position 1, a single number
    // that fills all three axes.
    EXPECT_THAT(twin->position(), IsAt(Vec3(1)));
    EXPECT_EQ(findTagged("t").size(), 2);
    EXPECT_EQ(findComponents<Probe>().size(), 1);
    EXPECT_EQ(findComponents<Component>().size(), 2);
    EXPECT_EQ(twin->getAllInTree<Probe>().size(), 1);
    EXPECT_EQ(twin->getAllInTree<Probe>(Include::Inactive).size(), 2);

    twin->setName("single");
    EXPECT_EQ(findObject("single"), twin);
    EXPECT_THAT(findObject("twin")->position(), IsAt(Vec3(2)));
}

TEST_F(Objects, AWholeLoadLeavesOnlyTheKeptOnesToTheSearches) {
    std::vector<Handle<SceneObject>> kept;
    for (int i = 0; i < 5; ++i) {
        kept.push_back(SceneObject::create(format("kept{}", i)));
        kept.back()->setTag("t");
        kept.back()->keepAcrossLoads();
    }
    // Few go one by one; many go together.
    for (const int count : {1, 20}) {
        // This object shares its name and tag with an older, kept one. Its removal must not take
        // the kept one out of the searches.
        std::string yaml = "[{name: kept0, tag: t}";
        for (int i = 1; i < count; ++i) {
            yaml += format(", {{name: gone{}, tag: t}}", i);
        }
        loadScene(yaml + "]");
        loadScene("");
        EXPECT_EQ(findObject("kept0"), kept[0]);
        EXPECT_FALSE(findObject("gone1"));
        EXPECT_EQ(findTagged("t").size(), kept.size());
    }
}

TEST_F(Objects, HearOfOperationsByNameAndOfTheBackground) {
    loadScene("[{name: a, Probe: }]");
    runFrames();
    takeNotes();
    findObject("a")->send("ping");
    engine->setInBackground(true);
    runFrames();
    engine->setInBackground(false);
    runFrames();
    probe("a")->actions["background"] = [] { store().setInt("saved", 1); };
    // Closing calls the background hook as well, and what the hook stores is still saved. The
    // notes also show that frames run in the background do reach the objects.
    engine->close();
    EXPECT_THAT(takeNotes(), ElementsAre("a ping", "a background", "a everyFrame", "a lateFrame", "a foreground",
                                         "a everyFrame", "a lateFrame", "a background"));
    relaunch();
    EXPECT_EQ(store().getInt("saved"), 1);
}

TEST_F(Objects, SpaceIsLeftHandedAndReparentingKeepsThePose) {
    loadScene(R"(
- {name: turned, position: [10, 0, 0], rotation: [0, 90, 0], scale: 2}
- {name: tilted, position: [1, 2, 3], rotation: [30, 40, 50]})");
    const auto turned = findObject("turned");
    const auto tilted = findObject("tilted");
    EXPECT_THAT(turned->forward(), IsAt(Vec3(1, 0, 0)));
    EXPECT_NEAR(tilted->forward().y, -0.5, 1e-5);

    tilted->setParent(turned);
    EXPECT_THAT(tilted->position(), IsAt(Vec3(1, 2, 3)));
    // The offset between the two is (-9, 2, 3). With turned's right along world -z and its forward
    // along world x, that is (-3, 2, -9) in its axes, and its scale of 2 halves it.
    EXPECT_THAT(tilted->localPosition(), IsAt(Vec3(-1.5, 1, -4.5)));
    EXPECT_THAT(tilted->angles(), IsAt(Vec3(30, 40, 50)));
    EXPECT_THAT(tilted->scale(), IsAt(Vec3(1)));

    turned->setParent(tilted);
    EXPECT_THAT(takeReports(Severity::Error), ElementsAre(HasSubstr("below itself")));

    tilted->setParent(nullptr, KeepPose::Local);
    EXPECT_THAT(tilted->position(), IsAt(Vec3(-1.5, 1, -4.5)));
    // The second direction is straight down, in line with the world's up axis, so up gives no hint
    // of how to turn about it.
    for (const Vec3 direction : {Vec3(0.6, 0, -0.8), Vec3(0, -1, 0)}) {
        tilted->lookAt(tilted->position() + direction);
        EXPECT_THAT(tilted->forward(), IsAt(direction));
    }
}

TEST_F(Objects, TheWorldMatrixFollowsEveryChangeAboveAnObject) {
    loadScene(R"(
- {name: a, position: [1, 2, 3], children: [{name: b, rotation: [0, 30, 0], children: [{name: c, position: [0, 0, 4]}]}]}
- {name: d, position: [-5, 0, 0], scale: 3})");
    const auto a = findObject("a");
    const auto b = findObject("b");
    const auto c = findObject("c");
    // The changes build on one another, so their order matters: c goes to d and d goes below b,
    // and the last turn of a then has to reach c through three levels.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"the root moves", [&] { a->setLocalPosition({4, 0, 0}); }},
        {"the middle turns", [&] { b->setLocalAngles({10, 20, 30}); }},
        {"the root grows", [&] { a->setLocalScale(Vec3(2, 1, 0.5f)); }},
        {"the object itself moves", [&] { c->setPosition({1, 1, 1}); }},
        {"the middle is put in a place of the world", [&] { b->setPosition({0, 7, 0}); }},
        {"the object goes to another parent", [&] { c->setParent(findObject("d")); }},
        {"its new parent goes below the old one", [&] { findObject("d")->setParent(b, KeepPose::Local); }},
        {"the old root turns", [&] { a->setLocalRotation(rotationFromAngles({0, 0, 45})); }},
    };
    for (const auto& [change, make] : changes) {
        // Reading the matrix before each change means that a stale one would show up afterwards.
        // The point lies off c's origin, so that turning or scaling c moves it too.
        const Vec3 before = c->localToWorld() * Vec4(0, 0, 1, 1);
        make();
        const Vec3 after = c->localToWorld() * Vec4(0, 0, 1, 1);
        EXPECT_THAT(after, IsAt(c->pointToWorld({0, 0, 1}))) << change;
        EXPECT_GT(distance(before, after), 1e-3f) << change;
    }
}

TEST_F(Objects, RaysHitTheNearestEnabledCollider) {
    loadScene(R"(
- {name: far, layer: 2D, position: [0, 0, 30], scale: [10, 1, 1], rotation: [0, 0, 90], BoxCollider: {Size: [1, 1, 0]}}
- {name: near, position: [0, 0, 20], BoxCollider: {Size: 2}}
- {name: off, position: [0, 0, 10], BoxCollider: {Enabled: false}}
- {name: inactive, active: false, position: [0, 0, 5], BoxCollider: }
- {name: around, BoxCollider: })");
    const auto hit = [](Vec3 origin, float length, LayerMask layers) {
        const auto found = castRay({origin}, length, layers);
        return found ? format("{} {:.0f}", found->object->name(), found->distance) : "nothing";
    };
    // The front face of near is at 20 - 1 = 19, just out of reach for a length of 18. far,
    // stretched to 10 and turned upright, spans y -5 to 5 but x only -0.5 to 0.5, so the ray at y
    // 4 passes over near and hits it, while the ray at x 4 misses both. around encloses the first
    // origin and is not hit.
    EXPECT_EQ(hit({0, 0, 0}, unlimited, LayerMask::all()), "near 19");
    EXPECT_EQ(hit({0, 0, 0}, 18, LayerMask::all()), "nothing");
    EXPECT_EQ(hit({0, 0, 0}, unlimited, Layer("2D")), "far 30");
    EXPECT_EQ(hit({0, 4, 0}, unlimited, LayerMask::all()), "far 30");
    EXPECT_EQ(hit({4, 0, 0}, unlimited, LayerMask::all()), "nothing");
}

struct StepCounter : Component {
    int steps = 0;
    void fixedStep() override { ++steps; }
};

TEST_F(Objects, GameTimeIsScaledAndSkipsHitches) {
    const auto counter = SceneObject::create("counter")->add<StepCounter>();
    frameClock().setTimeScale(3);
    // The 5 seconds count as 0.1 of game time, which the scale makes 0.3: 15 fixed steps of 0.02.
    // Real time takes them in full.
    engine->frame(5);
    EXPECT_NEAR(frameClock().gameTime(), 0.3, 1e-9);
    EXPECT_EQ(frameClock().realTime(), 5);
    EXPECT_EQ(counter->steps, 15);

    frameClock().setTimeScale(0);
    runFrames(10);
    EXPECT_EQ(counter->steps, 15);
}

TEST_F(Objects, HeldGameTimeStandsStillUntilEveryHoldIsReleased) {
    Clock& clock = frameClock();
    clock.setTimeScale(0);
    clock.holdTime();
    clock.holdTime();
    // A scale set during a hold is remembered, but timeScale() reads 0 until the last release. Two
    // holds need two releases, so the frame after the first adds no game time.
    clock.setTimeScale(2);
    clock.releaseTime();
    engine->frame(0.05);
    EXPECT_EQ(clock.gameTime(), 0);
    EXPECT_EQ(clock.timeScale(), 0);

    clock.releaseTime();
    engine->frame(0.05);
    EXPECT_NEAR(clock.gameTime(), 0.1, 1e-9);
    EXPECT_EQ(clock.timeScale(), 2);
}

TEST_F(Objects, TwoRunsShareNothingButTheStore) {
    loadFamily();
    const auto old = findObject("a");
    old->keepAcrossLoads();
    const int drawn = randomInt(0, 1'000'000);
    frameClock().setTimeScale(7);
    quit();
    store().setInt("committed", 1);
    // This frame commits the value above even though the game is quitting. The value below has no
    // frame after it and is lost.
    runFrames();
    store().setInt("unfinished", 1);

    relaunch();
    EXPECT_FALSE(old);
    EXPECT_FALSE(findObject("a"));
    EXPECT_THAT(takeNotes(), IsEmpty());
    EXPECT_FALSE(isQuitting());
    EXPECT_EQ(frameClock().timeScale(), 1);
    // Random numbers start from the same state in the new run, so its first draw repeats the old
    // one.
    EXPECT_EQ(randomInt(0, 1'000'000), drawn);
    EXPECT_THAT(store().keys(), ElementsAre("committed"));
    // The new run's objects take the places that the old ones left, and a handle from the old run stays empty.
    allow<Probe>();
    loadFamily();
    EXPECT_FALSE(old);
}

} // namespace
} // namespace casebook::test
