/*
 * Checks the speech balloon on a small stage: which pieces are drawn, where the window stands and
 * how a page is spoken and sent. setWindow() picks the place and kind of the balloon, and
 * startSpeak() then puts a page into it. Both finish() and run() start such a step, but finish()
 * also waits for its end, so tests that look at a step midway use run().
 */
#include "dialogue/talk/script/talk_setting.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "platform/graphics/renderer.h"
#include "support/small_stage.h"

namespace casebook::test {
namespace {

using namespace TalkParam;
using enum eTalkPosition;
using testing::ElementsAre;
using testing::IsEmpty;

class Balloons : public SmallStage {
protected:
    void SetUp() override { raiseCurtain(); }

    /// The clouds that show, by their local x, and the other pieces by name.
    std::vector<std::string> pieces() {
        std::vector<std::string> shown;
        // The search also returns renderers that are switched off, so the enabled ones have to be
        // picked out.
        for (const auto& piece : object("line")->getAllInTree<platform::Renderer>()) {
            if (piece->isEnabled()) {
                const bool isCloud = piece->name().starts_with("cloud");
                // A whole float prints without a decimal point, so a cloud at x -192 becomes
                // "-192".
                shown.push_back(isCloud ? format("{}", piece->object().localPosition().x) : piece->name());
            }
        }
        return shown;
    }

    void say(Position pos) {
        stage->setActiveSpeak(true);
        // The window must be complete before the page is started in it.
        finish(stage->setWindow(pos, eWindowType::Normal, {}));
        stage->startSpeak(stage->getMessageInfo(10).front(), pos, VOICE_INFINITY, true, 1);
    }
};

TEST_F(Balloons, ThreeCloudsRunInwardsWithTheTailOfTheirKind) {
    // Clouds lie 128 apart, from -192 down to -448 on the right and from 0 up to 256 on the left.
    // Think swaps the tail for bubbles, Spike adds spikes to the tail, and mirroring picks the
    // reversed tail.
    const struct {
        Position pos;
        eWindowType type;
        bool isMirrored;
        std::vector<std::string> pieces;
    } cases[] = {
        {RightFront, eWindowType::Normal, false, {"tail_r", "-192", "-320", "-448"}},
        {RightBack, eWindowType::Think, false, {"bubbles_r", "-192", "-320", "-448"}},
        {RightBack, eWindowType::Spike, false, {"tail_r", "spikes_r", "-192", "-320", "-448"}},
        {LeftFront, eWindowType::Spike, true, {"tail_l_reverse", "spikes_l", "0", "128", "256"}},
        {LeftBack, eWindowType::Nothing, false, {"tail_l", "0", "128", "256"}},
    };
    EXPECT_THAT(pieces(), IsEmpty());
    for (const auto& each : cases) {
        // The balloon is not closed between cases, so pieces of the case before must vanish by
        // themselves.
        finish(stage->setWindow(each.pos, each.type, {each.isMirrored, {5, 7}}));
        EXPECT_THAT(pieces(), testing::UnorderedElementsAreArray(each.pieces));
    }
    // LeftBack, the last case, placed this tail with the offset {5, 7}.
    EXPECT_EQ(object("tail_l")->localPosition(), Vec3(53, -3, 0));
    stage->closeMessageWindowQuick();
    EXPECT_THAT(pieces(), IsEmpty());
}

TEST_F(Balloons, OnlyTheFirstGrowsAndOneWhoSteppedAsideTakesItsOwnPlace) {
    TalkSetting::Instance()->window.TalkerRightFrontEscapeWindowPos = {400, 90};
    // Not awaited, so the growth can be caught at its start, where the scale is still zero.
    run(stage->setWindow(RightFront, eWindowType::Normal, {}));
    EXPECT_EQ(object("line")->localScale(), Vec3(0));
    player.wait(0.1);
    EXPECT_EQ(stage->getCurrentWindowRect(20.9f), (platform::Rect{-320, 305, 560, 235}));

    enter(1, RightFront);
    // The step aside has to be over before the window is set, as the new rectangle depends on it:
    // x moves from -320 to -160 while the size stays 560 by 235.
    finish(stage->startEscapePosition(RightFront, 150));
    run(stage->setWindow(RightFront, eWindowType::Normal, {}));
    EXPECT_EQ(stage->getCurrentWindowRect(20), (platform::Rect{-160, 325, 560, 235}));
}

TEST_F(Balloons, APageIsPlacedByTheRowSpokenAndSentByATap) {
    TalkSetting::Instance()->message.TalkerLeftMessageWindowOffset[2] = {30, -100, -1};
    enter(1, LeftFront);
    // Held until the test ends, so that the tap further down has an input block to land on.
    const InputBlock block;
    stage->setupBlockPos();
    say(LeftFront);
    EXPECT_EQ(object("Speak")->position(), Vec3(-210, 205, -1));
    EXPECT_EQ(object("send_icon")->position(), Vec3(320, 50, 0));
    EXPECT_EQ(BlockAllIcon::Instance()->object().depth(), -199);
    // The page's sound is checked once the mouth has opened, not straight after say().
    player.waitUntil("the mouth opens", [] { return bool(findObject("mouth_02")); });
    EXPECT_THAT(player.takeSounds(), ElementsAre("voice"));

    const Task wait = run(stage->waitSendIcon());
    // A full second without a tap shows that the page does not send itself.
    player.wait(1);
    EXPECT_TRUE(wait.isRunning());
    player.tapScreen();
    player.waitUntil("the page is sent", [&] { return !wait.isRunning(); }, 0.1);
    stage->resetBlockPos();
    EXPECT_TRUE(BlockAllIcon::Instance()->isInitPos());
}

TEST_F(Balloons, APageFromNobodyIsShownWithoutAVoice) {
    // No talker enters in this test: RightBack is an empty place and Invalid is none at all. The
    // text must appear and the effect wait must still end.
    for (const Position pos : {RightBack, Invalid}) {
        say(pos);
        finish(stage->waitUpdateEffect(TalkerInvalid, pos, eEffectPackType::PackType_Element00));
        EXPECT_TRUE(player.reads("Who"));
        EXPECT_THAT(player.takeSounds(), IsEmpty());
    }
}

} // namespace
} // namespace casebook::test
