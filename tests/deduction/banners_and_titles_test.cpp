/*
 * Shows the answer banners and the closing title through the facade, and checks what is visible,
 * what is heard and when. The fixture names the sounds and supplies a banner whose clips end at
 * different places, so the final x tells which clip ran. Banners are checked after each showing
 * has finished, while the title is watched as it runs, to time its sounds and see the input block
 * move.
 */
#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "support/widget_fixture.h"

namespace casebook::test {
namespace {

using platform::Severity;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BannersAndTitles : public WidgetFixture {
protected:
    BannersAndTitles() {
        addEffect("SE_044_", "right");
        addEffect("SE_045_", "wrong");
        addEffect("SE_055_", "in");
        addEffect("SE_056_", "out");
        // The clips end at x 1, 2 and -1. The values differ so that a position identifies its
        // clip.
        writeContent("templates/banner.yaml", R"(
active: false
ClipPlayer: {Clips: {answer_in1: {x: {0: 0, 0.2: 1}}, answer_in2: {x: {0: 0, 0.2: 2}}, answer_out: {x: {0: 0, 0.2: -1}}}}
)");
    }

    void SetUp() override {
        startQuestionMode();
        // Drops the sounds made while question mode started, which would otherwise be counted in
        // the test.
        player.takeSounds();
    }

    static float blockDepth() { return BlockAllIcon::Instance()->object().depth(); }
};

TEST_F(BannersAndTitles, ABannerComesWithItsClipAndSoundAndStaysUntilItIsHidden) {
    using enum CollectShowing::eCollectType;
    add("[{use: banner, name: perfect}, {use: banner, name: correct}, {use: banner, name: incorrect}]");
    // The component is given its three banners by hand, since the scene text creates them only as
    // plain named objects.
    const auto banners = findComponent<CollectShowing>();
    banners->perfectCorrect = object("perfect");
    banners->correct = object("correct");
    banners->incorrect = object("incorrect");

    const struct {
        CollectShowing::eCollectType type;
        const char* name;
        float clipEnd;
        const char* sound;
    } cases[]{{PerfectCorrect, "perfect", 2, "right"},
              {Collect, "correct", 1, "right"},
              {Incollect, "incorrect", 1, "wrong"}};
    for (const auto& [type, name, clipEnd, sound] : cases) {
        SCOPED_TRACE(name);
        const auto banner = object(name);
        finish(facade().playCollectAnime(true, type));
        EXPECT_TRUE(banner->isActive());
        EXPECT_EQ(banner->position().x, clipEnd);

        // Hiding must play the out clip to its end before the banner goes inactive, hence x at -1.
        // The sounds are taken once for both halves, so a sound on hiding would fail the
        // comparison.
        finish(facade().playCollectAnime(false, type));
        EXPECT_FALSE(banner->isActive());
        EXPECT_EQ(banner->position().x, -1);
        EXPECT_THAT(player.takeSounds(), ElementsAre(sound));
    }
}

TEST_F(BannersAndTitles, ATitlePlaysTheTweensThatItHasBehindTheFullInputBlock) {
    constexpr auto in = "qmode_title_in: {x: 1, Time: 0.5}";
    constexpr auto out = "qmode_title_out: {y: 1, Time: 1.2}";
    // The out sound comes 0.8 seconds into the out tween. After an in tween of 0.5 seconds that is
    // 1.3, and the end is 0.5 + 1.2 = 1.7. Without the in tween everything moves 0.5 seconds
    // earlier. A missing tween costs a warning and its sound, but the other one still plays.
    const struct {
        std::string tweens;
        /// The sounds and the end, each with its time in seconds.
        const char* course;
        const char* missing;
    } cases[]{
        {format("{}, {}", in, out), "in 0.0, out 1.3, end 1.7", nullptr},
        {out, "out 0.8, end 1.2", "TweenEvent None : qmode_title_in"},
        {in, "in 0.0, end 0.5", "TweenEvent None : qmode_title_out"},
    };
    const float talkDepth = blockDepth();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.tweens);
        add(format("- {{name: band, active: false, NamedTweens: {{Tweens: {{{}}}}}}}", each.tweens));
        const auto title = findComponent<QuestionModeShowing>()->endQuestionModeTitle = object("band");
        // Clears earlier warnings so that the check below sees those of this title alone.
        takeReports(Severity::Warning);

        const double start = frameClock().gameTime();
        // The task is started without waiting for it, because the title's activity and the depth
        // of the block must be seen while it runs.
        const Task task = run(facade().playQuestionMode(QuestionModeShowing::eAnimType::End));
        EXPECT_TRUE(title->isActive());
        EXPECT_LT(blockDepth(), talkDepth);
        std::string course;
        // The condition also collects the sounds as it polls, so each is stamped with the time of
        // the frame in which it is noticed. Taken after the end, they would all bear the same
        // time.
        player.waitUntil("the title has passed", [&] {
            for (const std::string& sound : player.takeSounds()) {
                course += format("{} {:.1f}, ", sound, frameClock().gameTime() - start);
            }
            return !task.isRunning();
        });

        EXPECT_EQ(format("{}end {:.1f}", course, frameClock().gameTime() - start), each.course);
        EXPECT_FALSE(title->isActive());
        EXPECT_EQ(blockDepth(), talkDepth);
        if (each.missing) {
            EXPECT_THAT(takeReports(Severity::Warning), ElementsAre(HasSubstr(each.missing)));
        } else {
            EXPECT_THAT(takeReports(Severity::Warning), IsEmpty());
        }
        // The next round adds another object called "band", so this one must be gone before it is
        // looked up by name.
        title->destroy();
        player.waitFrames();
    }
}

} // namespace
} // namespace casebook::test
