/*
 * Directs the talk stage by hand: it places talkers, opens balloons, plays effect packs and shoots
 * arrows, taking pictures on the way. The fixture starts the first case, stops at its first page
 * so that the script stays out of the way, and fills three of the four positions. Stage actions
 * that take time are routines, which the tests run to their end before they look at the result.
 */
#include "dialogue/talk/script/talk_setting.h"
#include "dialogue/talk/stage/talk_resources.h"
#include "frame/events/event_player.h"
#include "platform/graphics/text/sprite_text.h"
#include "platform/scenes/scene_loader.h"
#include "play/players/detective.h"
#include "ui/windows/system_window.h"

namespace casebook::test {
namespace {

using namespace TalkParam;
using enum eTalkPosition;

constexpr int wren = 1, tuckett = 2, vane = 5;

/// The shipped stage and talkers, directed by hand while the first prologue waits for a tap.
class ShippedStage : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        player.startCase(0);
        player.waitForPage();
        stage = TalkResources::Instance();
        // Talkers that the prologue has already brought are skipped, as an additive load would put
        // a second copy beside them.
        for (int talker = 1; talker <= 8; ++talker) {
            if (!stage->findTalker(talker)) {
                platform::scenes().load(format("talker{:03}", talker), platform::LoadMode::Additive);
            }
        }
        player.waitFrames();
        // RightBack stays empty, so a test that speaks from there has to fill it first.
        enter(tuckett, LeftBack);
        enter(wren, LeftFront);
        enter(vane, RightFront);
    }

    // Runs a stage routine while the game goes on, and returns only when it has ended. Starting
    // the next action earlier would let the two overlap.
    void finish(Routine routine) {
        const Task task = run(std::move(routine));
        player.waitUntil("the stage is done", [&] { return !task.isRunning(); });
    }

    void enter(int talker, eTalkPosition pos) {
        finish(stage->setTalkerToAction(talker, ePose::Normal, pos, eEffectPackType::Invalid, true));
    }

    /// What the visible pictures below an object cover.
    static platform::Rect extentOf(const SceneObject& root, std::string_view pictures) {
        // The limits start inside out, so the first picture replaces both: 0 to 10 and then 5 to
        // 30 give 0 to 30. If nothing matches, they stay that way and the width and height come
        // out negative.
        Vec2 min(1e6f), max(-1e6f);
        for (const auto& renderer : root.getAllInTree<platform::Renderer>()) {
            if (renderer->isEnabled() && renderer->name().starts_with(pictures)) {
                min = glm::min(min, Vec2(renderer->bounds().min));
                max = glm::max(max, Vec2(renderer->bounds().max));
            }
        }
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    Handle<TalkResources> stage;
};

TEST_F(ShippedStage, AFullPageFitsItsBalloonAndTheBalloonTheScreen) {
    enter(3, RightBack);
    MessageDrawInfo page{"Somebody wound the clockwork\nBACKWARDS, and I mean to ask\nwho would do so mean a deed.",
                         platform::Font::standard(), stage->drawer->object().get<platform::SpriteText>()->material()};
    // The prologue waits on a radio line, whose window would cover the balloons.
    SystemWindow::Instance()->setShow(false);
    for (const eTalkPosition pos : TalkResources::AllPositions) {
        for (const eWindowType type : {eWindowType::Normal, eWindowType::Think, eWindowType::Spike}) {
            // Setting up one balloon takes three steps in this order: the speaker is made active,
            // the window opens completely, and only then the words start.
            stage->setActiveSpeak(true);
            finish(stage->setWindow(pos, type, {}));
            stage->startSpeak(page, pos, 4, true, 1);
            player.wait(0.12);
            player.shot(format("balloon-{}-{}", pos, type));

            const auto clouds = extentOf(stage->object(), "cloud");
            const auto text = extentOf(stage->object(), "Speak");
            // The screen is 960 by 640 with the origin in its middle, so it reaches from -480 to
            // 480 and from -320 to 320.
            const platform::Rect frame{-480, -320, 960, 640};
            // Testing two opposite corners is enough for a rectangle. Moving them outwards by 20
            // demands that much cloud around the words.
            EXPECT_TRUE(clouds.contains(text.min() - 20.0f) && clouds.contains(text.max() + 20.0f));
            EXPECT_TRUE(clouds.contains(stage->drawer->sendIconPos()));
            EXPECT_TRUE(frame.contains(clouds.min()) && frame.contains(clouds.max()));
        }
    }
}

TEST_F(ShippedStage, EveryEffectPackShowsOnBothSidesAndEnds) {
    const auto packs = TalkSetting::Instance()->EffectPackType;
    for (size_t i = 0; i < packs.size(); ++i) {
        // Goes round talkers 3 to 8: pack 0 gets 3, pack 5 gets 8 and pack 6 gets 3 again. The
        // left side takes turns between its back and front talker.
        enter(3 + static_cast<int>(i) % 6, RightFront);
        for (const eTalkPosition pos : {i % 2 ? LeftFront : LeftBack, RightFront}) {
            // The place in the list is also the number of the pack, so the order of EffectPackType
            // matters.
            const auto pack = static_cast<eEffectPackType>(i);
            stage->updateEffect(stage->getTalker(pos), ePose::Normal, pos, pack);
            player.wait(0.25);
            player.shot(format("effect-{:02}-{}", i, isRightPos(pos) ? "r" : "l"));
            const std::string effect = getEffectName(packs[i].Effect, pos);
            // A pack may have no effect on a side, in which case the name is empty and there is
            // nothing to look for.
            EXPECT_TRUE(effect.empty() || player.sees(effect + "/mark")) << effect;
            EXPECT_EQ(stage->isPlayTalkerAnimation(pos), packs[i].Animation != eTalkerAnimation::Invalid) << i;
            // Lets the effect end before the next one starts, so that no check sees a leftover of
            // the pack before.
            finish(stage->waitUpdateEffect(stage->getTalker(pos), pos, pack));
        }
    }
}

TEST_F(ShippedStage, FourVolleysBreakTheHeart) {
    using Team = TalkArrows::eTeam;
    constexpr int oneWord = 601021, alibi = 601031, threeWords = 605011;
    int volleys = 0;
    // Plays one volley from the drawn arrows to the end, with pictures numbered by volley and
    // moment. It looks at most 19 times, 0.3 seconds apart, so arrows that never finish fail the
    // check after about 6 seconds instead of hanging the test.
    const auto shoot = [&](Team team, int words, eArrowState state, int damage) {
        stage->readySetArrows(team, words);
        stage->showGargoyleAll();
        player.wait(0.5);
        player.shot(format("volley{}-0", ++volleys));
        stage->actionArrows(team, state, eHeartType::Beat05, damage);
        for (int moment = 1; stage->isPlayingArrows() && moment < 20; ++moment) {
            player.wait(0.3);
            player.shot(format("volley{}-{}", volleys, moment));
        }
        EXPECT_FALSE(stage->isPlayingArrows());
    };

    shoot(Team::Player, oneWord, eArrowState::Front_NoDamage, 0);
    EXPECT_EQ(stage->getTalkPose(vane), ePose::Delight);
    shoot(Team::Criminal, alibi, eArrowState::Both_DamageSmall, 0);
    EXPECT_EQ(stage->getTalkPose(tuckett), ePose::Distress);
    // The two volleys above do no damage, so the heart is still whole here. Each pass looks first
    // and shoots afterwards: the mask of states 1 to 3 is in view, that of state 4 is not, and the
    // fourth hit breaks the heart.
    for (int state = 1; state <= 4; ++state) {
        EXPECT_TRUE(player.sees("beating")) << state;
        EXPECT_EQ(player.sees(format("state{}/mask", state)), state < 4) << state;
        shoot(Team::Player, threeWords, eArrowState::Front_DamageMiddle, 1);
    }
    EXPECT_FALSE(player.sees("beating") || player.sees("locket"));
    EXPECT_THAT(player.takeSounds(), testing::Contains("heart_break"));
}

} // namespace
} // namespace casebook::test
