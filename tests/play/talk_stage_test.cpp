#include "dialogue/messages/message_resource.h"
#include "dialogue/talk/battle/talk_heart_face.h"
#include "dialogue/talk/script/talk_setting.h"
#include "dialogue/talk/stage/talk_resources.h"
#include "frame/events/event_player.h"
#include "platform/graphics/sprite_text.h"
#include "platform/scenes/scene_loader.h"
#include "play/detective.h"

namespace casebook::test {
namespace {

using namespace TalkParam;
using enum eTalkPosition;

constexpr int wren = 1, tuckett = 2, vane = 5;

/// The shipped stage and talkers, directed by hand in front of the title.
class ShippedStage : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        player.reachTitle();
        stage = TalkResources::Instance();
        for (int talker = 1; talker <= 8; ++talker) {
            platform::scenes().load(format("talker{:03}", talker), platform::LoadMode::Additive);
        }
        player.waitFrames();
        enter(tuckett, LeftBack);
        enter(wren, LeftFront);
        enter(vane, RightFront);
    }

    void finish(Routine routine) {
        const Task task = run(std::move(routine));
        player.waitUntil("the stage is done", [&] { return !task.isRunning(); });
    }

    void enter(int talker, eTalkPosition pos) {
        finish(stage->setTalkerToAction(talker, ePose::Normal, pos, eEffectPackType::Invalid, true));
    }

    /// What the visible pictures below an object cover.
    static platform::Rect extentOf(const SceneObject& root, std::string_view pictures) {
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
    MessageDrawInfo page{"Somebody wound the clockwork\nBACKWARDS, and I mean to know\nwho would do such a mean thing.",
                         platform::Font::standard(), stage->drawer->object().get<platform::SpriteText>()->material()};
    for (const eTalkPosition pos : TalkResources::AllPositions) {
        for (const eWindowType type : {eWindowType::Normal, eWindowType::Think, eWindowType::Spike}) {
            stage->setActiveSpeak(true);
            finish(stage->setWindow(pos, type, {}));
            stage->startSpeak(page, pos, 4, true, 1);
            player.wait(0.12);
            player.shot(format("balloon-{}-{}", pos, type));

            const auto clouds = extentOf(stage->object(), "cloud");
            const auto text = extentOf(stage->object(), "Speak");
            const platform::Rect frame{-480, -320, 960, 640};
            EXPECT_TRUE(clouds.contains(text.min() - 20.0f) && clouds.contains(text.max() + 20.0f));
            EXPECT_TRUE(clouds.contains(stage->drawer->sendIconPos()));
            EXPECT_TRUE(frame.contains(clouds.min()) && frame.contains(clouds.max()));
        }
    }
}

TEST_F(ShippedStage, EveryEffectPackShowsOnBothSidesAndEnds) {
    const auto packs = TalkSetting::Instance()->EffectPackType;
    for (size_t i = 0; i < packs.size(); ++i) {
        enter(3 + static_cast<int>(i) % 6, RightFront);
        for (const eTalkPosition pos : {i % 2 ? LeftFront : LeftBack, RightFront}) {
            const auto pack = static_cast<eEffectPackType>(i);
            stage->updateEffect(stage->getTalker(pos), ePose::Normal, pos, pack);
            player.wait(0.25);
            player.shot(format("effect-{:02}-{}", i, isRightPos(pos) ? "r" : "l"));
            const std::string effect = getEffectName(packs[i].Effect, pos);
            EXPECT_TRUE(effect.empty() || player.sees(effect + "/mark")) << effect;
            EXPECT_EQ(stage->isPlayTalkerAnimation(pos), packs[i].Animation != eTalkerAnimation::Invalid) << i;
            finish(stage->waitUpdateEffect(stage->getTalker(pos), pos, pack));
        }
    }
}

} // namespace
} // namespace casebook::test
