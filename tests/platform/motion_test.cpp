#include "platform/graphics/renderer.h"
#include "platform/motion/clip_player.h"
#include "platform/motion/named_tweens.h"
#include "platform/motion/tween.h"
#include "platform/scenes/clone.h"
#include "platform/world/clock.h"
#include "platform/world/search.h"
#include "support/engine_test.h"

namespace casebook::test {
namespace {

using namespace platform;
using testing::HasSubstr;

testing::Matcher<Vec3> isAt(float x, float y, float z) {
    const auto text = [](Vec3 v) { return format("{:.1f} {:.1f} {:.1f}", v.x + 0.001, v.y + 0.001, v.z + 0.001); };
    return testing::ResultOf(text, text({x, y, z}));
}

class Motion : public EngineTest {
protected:
    /// Gives the component to a panel that stands off the origin, in a frame that does too.
    void loadPanel(std::string_view component = "") {
        loadScene(format(R"(
- name: frame
  position: [1000, 0, 0]
  children:
    - name: panel
      position: [10, 20, -5]
      Sprite: {{Color: [1, 0, 0, 0.5]}}
      children: [{{name: label, Sprite: {{Color: [1, 1, 1, 0.8]}}}}]
      {})",
                         component));
        frame = findObject("frame");
        panel = findObject("panel");
        label = findObject("label")->get<Renderer>();
        player = panel->get<ClipPlayer>();
    }

    void loadClips(std::string_view clips) { loadPanel(format("ClipPlayer: {{Clips: {{{}}}}}", clips)); }

    Handle<SceneObject> frame, panel;
    Handle<Renderer> label;
    Handle<ClipPlayer> player;
};

TEST(Easing, EveryCurveButTheStepRunsFromStartToEndWithoutAJump) {
    for (int number = 0; number <= static_cast<int>(Ease::OutElastic); ++number) {
        const auto ease = static_cast<Ease>(number);
        for (int i = 0; i <= 1000 && ease != Ease::Step; ++i) {
            ASSERT_NEAR(eased(ease, i / 1000.0f), eased(ease, (i + 1) / 1000.0f), 0.02f) << format("{} at {}", ease, i);
        }
    }
}

TEST_F(Motion, ATweenRunsFromItsCallInGameTimeAndEasesOut) {
    loadPanel();
    tweenPosition(panel, {1110, 20, -5}, 1);
    EXPECT_TRUE(isTweening(panel));
    EXPECT_FALSE(isTweening(frame));
    EXPECT_TRUE(isTweeningInTree(frame));

    frameClock().setTimeScale(0);
    runSeconds(2);
    EXPECT_THAT(panel->localPosition(), isAt(10, 20, -5));

    frameClock().setTimeScale(2);
    runSeconds(0.25);
    EXPECT_THAT(panel->localPosition(), isAt(107, 20, -5));
    runSeconds(0.27);
    EXPECT_EQ(panel->localPosition(), Vec3(110, 20, -5));
    EXPECT_FALSE(isTweeningInTree(frame));
}

TEST_F(Motion, ANewTweenReplacesOnlyThatOfTheSameProperty) {
    loadPanel();
    tweenPosition(panel, {0, 0, 0}, 5);
    tweenScale(panel, Vec3(3), 1, Ease::Linear);
    tweenAlpha(panel, 0, 1, Ease::Linear);
    tweenLocalPosition(panel, {50, 0, 0}, 0.1f);
    runSeconds(0.5);
    stopTweens(panel);
    runSeconds(1);

    EXPECT_THAT(panel->localPosition(), isAt(50, 0, 0));
    EXPECT_THAT(panel->localScale(), isAt(2, 2, 2));
    EXPECT_NEAR(panel->get<Renderer>()->color().a, 0.25, 0.001);
    EXPECT_EQ(panel->get<Renderer>()->color().g, 0);
    EXPECT_EQ(label->color().a, 0.8f);
}

TEST_F(Motion, ALookTweenTurnsTheShortWay) {
    loadPanel();
    panel->setAngles({0, 10, 0});
    tweenLook(panel, panel->position() + Vec3(-1, 0, 0), 1, Ease::Linear);
    runSeconds(0.5);
    EXPECT_THAT(panel->angles(), isAt(0, 320, 0));
    runSeconds(0.6);
    EXPECT_THAT(panel->forward(), isAt(-1, 0, 0));
}

TEST_F(Motion, NoWaitForAMotionOutlastsDeactivation) {
    loadClips("spin: {Loop: true, angle: {0: 0, 1: 360}}, grow: {scale: {0: 0, 1: 4}}");
    tweenLocalPosition(panel, {1, 2, 3}, 10);
    player->play("spin");
    frame->setActive(false);
    EXPECT_EQ(panel->localPosition(), Vec3(1, 2, 3));
    EXPECT_FALSE(player->isPlaying());

    tweenLocalPosition(panel, {4, 5, 6}, 10);
    player->play("grow");
    EXPECT_EQ(panel->localPosition(), Vec3(4, 5, 6));
    EXPECT_EQ(panel->localScale(), Vec3(4));
    frame->setActive(true);
    EXPECT_FALSE(isTweening(panel) || player->isPlaying());
}

TEST_F(Motion, ANamedTweenPlaysItsStepsInTurn) {
    loadPanel(R"(NamedTweens: {Tweens: {visit: [
        {From: {dx: 100, angle: 720}, dx: 0, angle: 0, Delay: 1, Time: 1, Ease: Linear},
        {dx: -40, label.alpha: 0, Time: 1, Ease: Linear}]}})");
    EXPECT_FALSE(playNamedTween(panel, "missing"));
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(playNamedTween(panel, "visit"));
        EXPECT_THAT(panel->localPosition(), isAt(110, 20, -5));
        runSeconds(1.25);
        EXPECT_THAT(panel->localPosition(), isAt(85, 20, -5));
        EXPECT_THAT(panel->localAngles(), isAt(0, 0, 180));
        runSeconds(1.25);
        EXPECT_THAT(panel->localPosition(), isAt(-10, 20, -5));
        EXPECT_TRUE(isTweening(panel));
        runSeconds(0.6);
        EXPECT_FALSE(isTweening(panel));
        EXPECT_EQ(label->color().a, 0);
    }
}

TEST_F(Motion, AClipSetsWhatItNamesAndLeavesTheRest) {
    loadClips(R"(in: {position: {0: [0, 0], 1 InQuad: [100, 40]}, fade: {0: 0, 1: 1}, Length: 2,
                      label.color: {0: ~, 1: "#000000"}, label.visible: {0: false, 0.6: true}})");
    EXPECT_TRUE(player->play("in"));
    EXPECT_THAT(panel->localPosition(), isAt(0, 0, -5));

    runSeconds(0.5);
    EXPECT_THAT(panel->localPosition(), isAt(25, 10, -5));
    EXPECT_NEAR(label->opacity(), 0.5, 0.001);
    EXPECT_NEAR(label->color().g, 0.5, 0.001);
    EXPECT_EQ(label->color().a, 0.8f);
    EXPECT_FALSE(label->isEnabled());

    runSeconds(1.4);
    EXPECT_TRUE(label->isEnabled());
    EXPECT_FALSE(player->play("missing"));
    EXPECT_TRUE(player->isPlaying("in"));
    runSeconds(0.2);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(panel->localPosition(), Vec3(100, 40, -5));
}

TEST_F(Motion, AClipLoopsAtItsSpeedUntilAnotherIsBlendedIn) {
    loadClips("walk: {Loop: true, x: {0: 0, 1: 100}}, sit: {x: 200, Length: 2}");
    player->play("walk");
    runSeconds(3.25);
    player->setSpeed(0);
    runSeconds(1);
    EXPECT_THAT(panel->localPosition(), isAt(25, 20, -5));
    EXPECT_TRUE(player->isPlaying("walk"));

    player->rewind("walk");
    player->setSpeed(1);
    player->crossFade("sit", 1);
    runSeconds(0.5);
    EXPECT_THAT(panel->localPosition(), isAt(100, 20, -5));
    EXPECT_FALSE(player->isPlaying("walk"));
}

TEST_F(Motion, TheDefaultClipStartsOnEveryActivationAlsoOfAClone) {
    writeContent("clips.yaml", "other: {y: 0}\nhop: {dy: {0: 0, 1: 10}}");
    loadPanel("ClipPlayer: {Clips: [clips.yaml, {own: {x: 0}}], Default: hop, PlayOnActivation: true}");
    EXPECT_TRUE(clone(*panel)->get<ClipPlayer>()->isPlaying("hop"));
    runSeconds(1.1);
    EXPECT_THAT(panel->localPosition(), isAt(10, 30, -5));

    frame->setActive(false);
    frame->setActive(true);
    EXPECT_TRUE(player->isPlaying("hop"));
    EXPECT_THAT(panel->localPosition(), isAt(10, 20, -5));
}

TEST_F(Motion, ACopiedClipPlaysOnItsNewObjectWhateverIsMissingThere) {
    loadClips("ef_throw: {dx: {0: 0, 1: 50}, label.alpha: 0}");
    const auto borrower = frame->add<ClipPlayer>();
    borrower->addClip(player->clip("ef_throw"), "throw");
    borrower->play("throw");
    player->play("ef_throw");
    EXPECT_THAT(takeReports(Severity::Warning), testing::ElementsAre(HasSubstr("label")));
    label->object().destroy();
    runSeconds(0.5);
    EXPECT_THAT(frame->position(), isAt(1025, 0, 0));

    borrower->removeClip("throw");
    EXPECT_FALSE(borrower->isPlaying() || borrower->hasClips());
}

TEST_F(Motion, ATemplateCanNameClipsAfterItsObject) {
    writeContent("templates/arrow.yaml", R"({params: {id: }, name: $id, ClipPlayer: {Clips: {"${id}_set": {x: 1}}}})");
    loadScene("- {use: arrow, with: {id: first}}");
    EXPECT_TRUE(findComponent<ClipPlayer>()->play("first_set"));
}

TEST_F(Motion, AMistakeInAMotionIsAnErrorOfItsScene) {
    const std::pair<const char*, const char*> cases[] = {
        {"ClipPlayer: {Clips: {a: {wobble: 1}}}", "no property wobble"},
        {"ClipPlayer: {Clips: {a: {x: {1: 0, 0.5: 1}}}}", "follow one another"},
        {"ClipPlayer: {Clips: {a: {x: {1 Gently: 0}}}}", "Gently"},
        {"ClipPlayer: {Clips: {a: {x: {}}}}", "needs a key"},
        {"ClipPlayer: {Clips: {a: {position: {0: [0, 0], 1: [0, 0, 0]}}}}", "same form"},
        {"ClipPlayer: {Default: a}", "no clip \"a\""},
        {"NamedTweens: {Tweens: {a: {x: 1, Time: -1}}}", "negative"},
    };
    for (const auto& [component, problem] : cases) {
        EXPECT_THAT(errorOfScene(format("- {}", component)), AllOf(HasSubstr("scene.yaml:1"), HasSubstr(problem)));
    }
}

} // namespace
} // namespace casebook::test
