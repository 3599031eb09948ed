#include "probe.h"

#include "platform/scenes/scene_loader.h"
#include "platform/world/scheduler.h"

namespace casebook::test {
namespace {

void noteFrame(std::string_view what) {
    note(format("{} @{}", what, frameClock().frame()));
}

struct Local {
    std::string name;
    ~Local() { note(name + " gone"); }
};

template <class Wait>
Routine noteAfter(std::string name, Wait wait) {
    co_await wait;
    noteFrame(name);
}

Routine waitForEver(std::string name) {
    const Local local{name};
    co_await until([] { return false; });
}

/// Does something in mid-step, on its second frame.
Routine inMidStep(std::function<void()> deed) {
    const Local local{"local"};
    co_await nextFrame();
    deed();
    note("step finished");
    co_await nextFrame();
    note("went on");
}

Routine noteAtEachWait(std::string name) {
    co_await nextFrame();
    noteFrame(name + " waited a frame");
    co_await waitSeconds(0.1f);
    noteFrame(name + " waited a tenth");
}

Routine awaitInTurn() {
    co_await noteAtEachWait("first");
    noteFrame("outer went on");
    co_await nextFrame();
    co_await noteAtEachWait("second");
    noteFrame("outer ended");
}

Routine awaitThenWaitAFrame(Task task) {
    co_await task;
    noteFrame("awaiter");
    co_await nextFrame();
    noteFrame("awaiter a frame later");
}

struct Command : Component {
    std::string text = "a text too long to fit inside its string object";

    Routine speakLater() {
        co_await waitSeconds(1);
        note(format("{}: {}, {} children", name(), text, object().children().size()));
    }
};

class Routines : public EngineTest {
protected:
    static Handle<Component> makeHost(std::string name) { return SceneObject::create(name)->add<Component>(); }

    Routines() { runner->object().keepAcrossLoads(); }

    Handle<Component> host = makeHost("host");
    Handle<Component> runner = makeHost("runner");
};

TEST_F(Routines, EachKindOfWaitEndsInItsFrame) {
    const Task half = host->start(noteAfter("half a second", waitSeconds(0.5f)));
    host->start(noteAfter("no time", waitSeconds(0)));
    host->start(noteAfter("frame", nextFrame()));
    host->start(noteAfter("true already", until([] { return true; })));
    host->start(noteAfter("condition", until([] { return frameClock().frame() >= 30; })));
    host->start(noteAfter("awaiter", half));
    const Task ended = host->start(noteAfter("inline", noteAfter("inner", until([] { return true; }))));
    host->start(noteAfter("awaiter of ended", ended));
    runSeconds(1);
    EXPECT_THAT(takeNotes(), ElementsAre("true already @0", "inner @0", "inline @0", "no time @1", "frame @1",
                                         "awaiter of ended @1", "half a second @30", "awaiter @30", "condition @30"));
    EXPECT_THAT(scheduler().describeRunning(), IsEmpty());
}

TEST_F(Routines, AnAwaitedRoutineWaitsInItsOwnPlaceAndHandsBackToItsAwaiter) {
    // The awaiter starts last, so that it resumes in the frame's round after the routine it awaited.
    runner->start(awaitThenWaitAFrame(host->start(awaitInTurn())));
    runFrames(3);
    EXPECT_THAT(scheduler().describeRunning(),
                ElementsAre(testing::ContainsRegex("noteAtEachWait.* on host"), HasSubstr("on runner")));
    runFrames(15);
    EXPECT_THAT(takeNotes(), ElementsAre("first waited a frame @1", "first waited a tenth @7", "outer went on @7",
                                         "second waited a frame @9", "second waited a tenth @15", "outer ended @15",
                                         "awaiter @15", "awaiter a frame later @16"));
}

TEST_F(Routines, AtTimeScaleZeroOnlyFrameWaitsEnd) {
    frameClock().setTimeScale(0);
    host->start(noteAfter("time", waitSeconds(0.01f)));
    host->start(noteAfter("frame", nextFrame()));
    runSeconds(1);
    EXPECT_THAT(takeNotes(), ElementsAre("frame @1"));
}

TEST_F(Routines, StartedEarlierInAFrameStillWaitForTheNext) {
    const auto probe = host->object().add<Probe>();
    probe->actions["everyFrame"] = [&] { host->start(noteAfter("frame", nextFrame())); };
    runFrames(2);
    EXPECT_THAT(takeNotes(), testing::Contains("frame @2"));
}

TEST_F(Routines, EndAtTheirNextWaitWhenTheyEndTheirOwnHost) {
    writeScene("next", "");
    const std::function<void()> deeds[] = {
        [&] { host->object().destroy(); },
        [&] { host->destroy(); },
        [&] { host->object().setActive(false); },
        [&] { host->stopAllRoutines(); },
        [&] { scenes().load("next", LoadMode::Whole); },
    };
    for (const auto& deed : deeds) {
        host = makeHost("host");
        const auto frame = frameClock().frame() + 1;
        runner->start(noteAfter("awaiter", host->start(inMidStep(deed))));
        runFrames(3);
        EXPECT_THAT(takeNotes(), ElementsAre("step finished", "local gone", format("awaiter @{}", frame)));
    }
}

TEST_F(Routines, StoppingOneLeavesTheOthersAndReleasesItsAwaiter) {
    const Task first = host->start(noteAfter("outer", waitForEver("first")));
    const Task second = host->start(waitForEver("second"));
    runner->start(noteAfter("awaiter", first));
    first.stop();
    EXPECT_THAT(takeNotes(), ElementsAre("first gone"));
    runFrames();
    EXPECT_THAT(takeNotes(), ElementsAre("awaiter @1"));
    EXPECT_TRUE(second.isRunning());
    EXPECT_THAT(scheduler().describeRunning(), ElementsAre(testing::ContainsRegex("waitForEver.* on host.*_test.cpp")));
}

TEST_F(Routines, OneThatAwaitedGoesOnWhenItsAwaiterHasEnded) {
    host->start(noteAfter("awaiter", runner->start(noteAfter("awaited", waitSeconds(0.1f)))));
    host->object().setActive(false);
    runSeconds(1);
    EXPECT_THAT(takeNotes(), ElementsAre("awaited @6"));
}

TEST_F(Routines, DoNotStartOnAnInactiveHost) {
    host->object().setActive(false);
    EXPECT_FALSE(host->start(waitForEver("never")).isRunning());
    EXPECT_THAT(takeNotes(), IsEmpty());
    EXPECT_THAT(takeReports(Severity::Warning), ElementsAre(HasSubstr("inactive")));
}

TEST_F(Routines, OutliveTheirComponentAndSceneOnALastingHost) {
    allow<Command>();
    loadScene("[{name: top, children: [{name: command, Command: , children: [{name: part}]}]}]");
    const auto command = findComponent<Command>();
    runner->start(command->speakLater());
    command->start(waitForEver("own"));

    loadScene("");
    runSeconds(2);
    EXPECT_FALSE(command);
    EXPECT_THAT(takeNotes(),
                ElementsAre("own gone", "command: a text too long to fit inside its string object, 0 children"));
}

TEST_F(Routines, AnEmptyHandleEndsOnlyItsOwnRoutine) {
    const auto target = SceneObject::create("target");
    runner->start(
        noteAfter("awaiter", host->start(noteAfter("outer", inMidStep([] { findObject("none")->destroy(); })))));
    host->start(noteAfter("condition", until([target] { return !target->isActive(); })));
    target->destroy();
    runFrames(3);
    EXPECT_THAT(takeNotes(), ElementsAre("local gone", "awaiter @1"));
    EXPECT_EQ(takeReports(Severity::Fault).size(), 2);
    EXPECT_THAT(scheduler().describeRunning(), IsEmpty());
}

TEST_F(Routines, FaultyContentLeavesTheFrame) {
    host->start(inMidStep([] { scenes().load("missing", LoadMode::Additive); }));
    EXPECT_THROW(runFrames(), ContentError);
}

TEST_F(Routines, ShutdownDestroysTheLocalsOfThoseInFlight) {
    const auto local = std::make_shared<int>();
    const Task inner = runner->start(noteAfter("inner", until([local] { return false; })));
    host->start(noteAfter("outer", inner));
    runFrames();
    engine.reset();
    EXPECT_EQ(local.use_count(), 1);
    EXPECT_FALSE(inner.isRunning());
}

} // namespace
} // namespace casebook::test
