/*
 * Fires word arrows across a small stage and checks what they leave behind: poses, texts, sounds,
 * the parts of the heart and the saved heart state. Arrows are loaded with readySetArrows,
 * released by actionArrows and awaited through isPlayingArrows. The heart can also be changed
 * directly with setGargoyleBreak, whose end isBreakingGargoyle tells.
 */
#include "platform/motion/clip_player.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"
#include "support/small_stage.h"

namespace casebook::test {
namespace {

using namespace TalkParam;
using enum eTalkPosition;
using platform::Severity;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Team = TalkArrows::eTeam;

class WordBattle : public SmallStage {
protected:
    void SetUp() override {
        raiseCurtain();
        takePlaces();
    }

    // Entering again also clears the pose of the last attack. The table of states needs this:
    // Both_NoDamage expects nobody in distress right after a row that hit both right places.
    void takePlaces() {
        enter(4, RightFront);
        enter(1, RightBack);
        enter(2, LeftFront);
        enter(3, LeftBack);
    }

    // Mind the order: heartChange stands before beat here, but after it in actionArrows.
    void fire(Team team, eArrowState state, int heartChange = 0, eHeartType beat = eHeartType::Invalid) {
        stage->actionArrows(team, state, beat, heartChange);
        player.waitUntil("the arrows have landed", [&] { return !stage->isPlayingArrows(); });
    }

    /// Gives the sounds of the attack.
    std::vector<std::string> attack(Team team, int firstMessage, eArrowState state, int heartChange = 0) {
        stage->readySetArrows(team, firstMessage);
        player.takeSounds();
        fire(team, state, heartChange);
        return player.takeSounds();
    }

    // Counts the frames in which the heart grew wider. A beat counts once only if its growth fits
    // into one frame; a slower swell would count several times.
    int beatsInTwoSeconds() {
        int beats = 0;
        for (int frame = 0; frame < 120; ++frame) {
            const float before = object("heart")->localScale().x;
            player.waitFrames();
            beats += object("heart")->localScale().x > before;
        }
        return beats;
    }

    static std::vector<std::string> heartParts() {
        std::vector<std::string> shown{"whole", "chipped", "cracked", "heart", "shards", "pieces"};
        std::erase_if(shown, [](const std::string& name) { return !findObject(name); });
        return shown;
    }
};

TEST_F(WordBattle, ArrowsHitThePlacesThatTheirStateNames) {
    const std::tuple<Team, eArrowState, std::vector<Position>> cases[] = {
        {Team::Player, eArrowState::Front_DamageLarge, {RightFront}},
        {Team::Player, eArrowState::Back_DamageSmall, {RightBack}},
        {Team::Player, eArrowState::Both_DamageSmall, {RightFront, RightBack}},
        {Team::Player, eArrowState::Both_NoDamage, {}},
        {Team::Criminal, eArrowState::Front_DamageSmall, {LeftFront}},
        {Team::Criminal, eArrowState::Both_DamageLarge, {LeftFront, LeftBack}},
    };
    for (const auto& [team, state, expected] : cases) {
        takePlaces();
        attack(team, 20, state);
        std::vector<Position> hit;
        std::ranges::copy_if(TalkResources::AllPositions, std::back_inserter(hit),
                             [&](Position pos) { return stage->getPositionParam(pos).Pose == ePose::Distress; });
        EXPECT_EQ(hit, expected) << platform::nameOf(state);
        EXPECT_THAT(player.texts(), IsEmpty());
    }
}

TEST_F(WordBattle, UpToThreeArrowsStackAndWaitForAValidState) {
    // Message 11 brings two arrows and message 10 three, as the shots in the heart test show. Of
    // these five, three stay, and one warning covers the rest.
    stage->readySetArrows(Team::Player, 11);
    stage->readySetArrows(Team::Player, 10);
    // Neither Stay nor the unknown state 13 may use up the stack, so the three texts are still
    // there.
    fire(Team::Player, eArrowState::Stay);
    fire(Team::Player, static_cast<eArrowState>(13));
    EXPECT_THAT(player.texts(), testing::UnorderedElementsAre("When", "Why", "Who"));
    EXPECT_THAT(takeReports(Severity::Warning), ElementsAre("Over ArrowSetting !!", "Invalid Arrow !!13"));

    player.takeSounds();
    fire(Team::Player, eArrowState::Front_NoDamage);
    EXPECT_THAT(player.takeSounds(), ElementsAre("shot", "shot", "shot", "no_damage"));
    EXPECT_THAT(attack(Team::Player, 20, eArrowState::Front_NoDamage), ElementsAre("shot", "no_damage"));
}

TEST_F(WordBattle, OnlyTheFittingHitEffectShows) {
    stage->readySetArrows(Team::Player, 20);
    // Not through fire, which would return only after the landing.
    stage->actionArrows(Team::Player, eArrowState::Front_DamageSmall, eHeartType::Invalid, 0);
    player.waitUntil("the burst plays", [&] { return component<platform::ClipPlayer>("success")->isPlaying(); });
    EXPECT_FALSE(findObject("failuer"));
}

TEST_F(WordBattle, TheCriminalNeitherWaitsForMissingArrowsNorTouchesTheHeart) {
    // The change of 1 must not count for this team. If the battle waited for the missing second
    // arrow, isPlayingArrows would stay true and fire would not get past its wait.
    EXPECT_THAT(attack(Team::Criminal, 10, eArrowState::Front_DamageSmall, 1), ElementsAre("rival_shot"));
    EXPECT_THAT(takeReports(Severity::Warning), ElementsAre(testing::HasSubstr("Second arrow")));
    EXPECT_EQ(currentMystery()->HeartState, eFigureState::State01);
}

TEST_F(WordBattle, TheLastArrowOfEachAttackWearsTheHeartDownUntilItBreaks) {
    EXPECT_THAT(heartParts(), IsEmpty());
    stage->showGargoyleAll();
    EXPECT_THAT(heartParts(), ElementsAre("whole", "heart"));

    // The change of 1 applies once per attack, not per arrow: three shots lead from State01 to
    // State02, shown as chipped. Message 11 then leads to State03 and the direct change to
    // State04, where the heart breaks.
    EXPECT_THAT(attack(Team::Player, 10, eArrowState::Front_DamageSmall, 1),
                ElementsAre("shot", "shot", "shot", "damage"));
    EXPECT_THAT(heartParts(), ElementsAre("chipped", "heart"));
    EXPECT_EQ(object("carrier")->path(), "Talker004/move_locator/pose03_r/carrier");
    EXPECT_EQ(object("carrier")->localPosition(), Vec3(0, -60, 0));
    EXPECT_THAT(attack(Team::Player, 11, eArrowState::Front_DamageSmall, 1), ElementsAre("shot", "shot", "impending"));

    stage->setGargoyleBreak(1);
    player.waitUntil("the pieces fall", [] { return bool(findObject("pieces")); });
    EXPECT_THAT(heartParts(), ElementsAre("cracked", "pieces"));
    player.waitUntil("it has broken", [&] { return !stage->isBreakingGargoyle(); });
    EXPECT_THAT(player.takeSounds(), ElementsAre("damage", "crack", "break"));
    EXPECT_EQ(currentMystery()->HeartState, eFigureState::State04);

    // State04 outlasts the hiding, so showing again brings no part back.
    stage->hiddenGargoyle();
    stage->showGargoyleAll();
    EXPECT_THAT(heartParts(), IsEmpty());
}

TEST_F(WordBattle, AHeartThatCouldNeverBreakIsRefusedWhenItsSceneIsRead) {
    EXPECT_THAT(errorOfScene("- {name: h}\n- TalkHeartFace: {Heart: h, HeartbeatInterval: [1]}"),
                testing::HasSubstr(":2: a heart face breaks only with at most 14 HeartStateObjects, not 15"));
}

TEST_F(WordBattle, ARecoveryBelowTheFirstStateShowsNoFigure) {
    stage->showGargoyleAll();
    // Five steps down from State01 leave the range. The save then holds Invalid, and no figure
    // fits it.
    stage->setGargoyleBreak(-5);
    player.waitUntil("it has changed", [&] { return !stage->isBreakingGargoyle(); });
    EXPECT_EQ(currentMystery()->HeartState, eFigureState::Invalid);
    EXPECT_THAT(heartParts(), ElementsAre("heart"));
    EXPECT_THAT(takeReports(Severity::Warning), Contains("Invalide Type Invalid"));
}

TEST_F(WordBattle, AHitCountsThoughTheHeartWasLeftOnAnotherPose) {
    stage->showGargoyleAll();
    // The heart was shown on the earlier pose. The change must still reach the save: one step from
    // State01 is State02.
    finish(stage->slideOutAll(true));
    enter(4, RightFront, ePose::Distress);
    stage->setGargoyleBreak(1);
    player.waitUntil("it has changed", [&] { return !stage->isBreakingGargoyle(); });
    EXPECT_EQ(currentMystery()->HeartState, eFigureState::State02);
}

TEST_F(WordBattle, ChangesOfTheHeartThatOverlapAreAllAwaited) {
    currentMystery()->setHeartState(eFigureState::State03);
    stage->showGargoyleAll();
    stage->setGargoyleBreak(-1);
    player.waitFrames(2);
    // Starts two frames after the first change. Both must count, from State03 by two steps to
    // State01, so the wait has to cover the later one too.
    stage->setGargoyleBreak(-1);
    player.waitUntil("it has changed", [&] { return !stage->isBreakingGargoyle(); });
    EXPECT_EQ(currentMystery()->HeartState, eFigureState::State01);
}

TEST_F(WordBattle, AHeartThatIsShownAgainBeatsOnceAtATimeAndAtAPaceThatItKnows) {
    stage->heartType = eHeartType::Beat10;
    for (int times = 0; times < 3; ++times) {
        // Each showing has to end the beat of the one before; three beats side by side could give
        // about 24 instead of 8.
        stage->hiddenGargoyle();
        stage->showGargoyleAll();
        player.wait(0.13);
    }
    EXPECT_NEAR(beatsInTwoSeconds(), 8, 1);
}

TEST_F(WordBattle, TheHeartBeatsAtItsLastValidPace) {
    stage->showGargoyleAll();
    player.wait(0.5);
    EXPECT_EQ(beatsInTwoSeconds(), 2);
    // Invalid is passed over silently and Beat03 with a warning, so the pace of Beat02 stays:
    // about four beats a second instead of one.
    for (const eHeartType type : {eHeartType::Beat02, eHeartType::Invalid, eHeartType::Beat03}) {
        stage->setHeartbeat(type);
    }
    player.wait(1);
    EXPECT_NEAR(beatsInTwoSeconds(), 8, 1);
    EXPECT_THAT(takeReports(Severity::Warning), ElementsAre("Over Setting HeartType Beat03"));
}

} // namespace
} // namespace casebook::test
