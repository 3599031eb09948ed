/*
 * Plays the evaluation that ends a case and checks the rank it gives. The constructor writes the
 * case and the scenes, answer() starts a case with given counts, and evaluate() enters the scene
 * and runs the commands of "award". Results are read from the texts on screen and from the
 * progress data; where a test is about stored values, boot() comes before that read.
 */
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"
#include "save/slots/save_mystery_env_data.h"
#include "support/game_fixture.h"

namespace casebook::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Evaluation : public GameFixture {
protected:
    // The template uses its parameter as both object name and text. Message 4610 supplies
    // "Countless", which the first test expects in place of a percentage for 127 of 255.
    Evaluation() {
        addToScene(residentScene, R"(
- MessageResource: {}
- MessageResourceSetter: {TargetCommon: true, MessageArray: {MsgID: [4610], MsgString: [Countless]}}
)");
        writeCase();
        writeContent("templates/word.yaml", R"(
params: {text: }
name: $text
SpriteText: {Text: $text}
ClipPlayer: {Clips: {clear_rank: {x: {0: 0, 0.1: 1}}, clear_comment: {x: {0: 0, 0.1: 1}}}}
)");
        writeEvaluation();
        writeScene("m001_evaluation_GBR", R"(
- EvaluationJudgeSetting:
    EvaluationSettingObj: {MainStartCache: {FindObjectName: score}}
    RankEventObj: {MainStartCache: {FindObjectName: award}}
)");
    }

    /// The rank command is on the object "award", between other commands of that object.
    void writeEvaluation(std::string_view before = "", std::string_view after = "") {
        // Literal braces are doubled because the text goes through format(); the two single pairs
        // take before and after. A second call writes under the same scene name, which is how a
        // test puts its own commands beside the rank command.
        writeTopScene("evaluation_top_GBR", format(R"(
- MysteryEvalutionScene: {{}}
- {{name: score, SpriteText: {{}}, ColorMessageDraw: {{StartShow: true}}, EvaluationSetting: {{CollectAnswerPercentText: .}}}}
- name: award
  {}
  EventEvaluationRank:
    WaitTime: 0.5
    RankAA_Obj: {{use: word, with: {{text: AA}}}}
    RankA_Obj: {{use: word, with: {{text: A}}}}
    RankB_Obj: {{use: word, with: {{text: B}}}}
    RankC_Obj: {{use: word, with: {{text: C}}}}
    RankAA_CommentObj: {{use: word, with: {{text: on AA}}}}
    RankA_CommentObj: {{use: word, with: {{text: on A}}}}
    RankB_CommentObj: {{use: word, with: {{text: on B}}}}
    RankC_CommentObj: {{use: word, with: {{text: on C}}}}
  {}
)",
                                                   before, after));
    }

    // Stays usable after evaluate(), when currentMystery() is already null. The pointer is
    // dereferenced unchecked, so there must be current data.
    static SaveMysteryEnvData& progress() { return *SaveDataMediator::Instance()->getCurrentMysteryEnvData(); }

    // The case has to be started first: the counts are set on currentMystery(), which an earlier
    // evaluation leaves null.
    void answer(int right, int all) {
        startCase();
        currentMystery()->setCollectNum(right);
        currentMystery()->setAnswerNum(all);
    }

    void evaluate() {
        changeScene(eSceneSetter::Evaluation);
        playCommands("award");
    }
};

TEST_F(Evaluation, TheShareOfRightAnswersGivesTheRank) {
    struct Row {
        int right, all;
        const char* percent;
        eRank rank;
    };
    // The rows sit on the limits: 100% is AA, 90% still A, 70% still B and 69% C. 1 of 16 is
    // exactly 6.25 and reads 6.3%, so a half rounds up. 0 of 0 counts as 0.0%, and a total of 255
    // hides the percentage but not the rank.
    const Row rows[] = {
        {8, 8, "100.0%", eRank::AA}, {99, 100, "99.0%", eRank::A},      {9, 10, "90.0%", eRank::A},
        {8, 9, "88.9%", eRank::B},   {7, 10, "70.0%", eRank::B},        {69, 100, "69.0%", eRank::C},
        {1, 16, "6.3%", eRank::C},   {127, 255, "Countless", eRank::C}, {0, 0, "0.0%", eRank::C},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(format("{} of {}", row.right, row.all));
        answer(row.right, row.all);
        evaluate();
        const std::string rank(platform::nameOf(row.rank));
        EXPECT_THAT(player.texts(), UnorderedElementsAre(row.percent, rank, "on " + rank));
        EXPECT_EQ(progress().Rank, row.rank);
        EXPECT_EQ(currentMystery(), nullptr);
    }
}

TEST_F(Evaluation, OnlyABetterRankReplacesTheOneThatIsShown) {
    struct Row {
        eRank shown, last;
        int rightOfTen;
        eRank shownAfter, lastAfter;
    };
    using enum eRank;
    // Rank takes the new result in all rows, but PrevRank takes the former Rank only if the result
    // beats PrevRank. With A shown and C last, 9 of 10 gives A, no improvement, so A stays shown;
    // 10 of 10 gives AA, so the former C moves into PrevRank.
    const Row rows[] = {
        {Invalid, Invalid, 7, Invalid, B}, {B, B, 9, B, A}, {A, A, 1, A, C}, {A, C, 9, A, A}, {A, C, 10, C, AA}};
    for (const Row& row : rows) {
        answer(row.rightOfTen, 10);
        progress().setPrevRank(row.shown, true);
        progress().setRank(row.last, true);
        evaluate();
        playNew("EventChangeSaveMysteryData: {}");
        boot();
        EXPECT_EQ(std::pair(progress().PrevRank, progress().Rank), std::pair(row.shownAfter, row.lastAfter));
    }
}

TEST_F(Evaluation, TheRankIsStoredWithTheClearWhicheverOfTheTwoCommandsComesFirst) {
    constexpr auto save = "EventChangeSaveMysteryData: {WaitTime: 0.5, SetClear: true, IsClear: true}";
    // Both commands wait 0.5, so the two rounds differ just in which one stands first on the
    // object.
    for (const bool isSaveFirst : {true, false}) {
        isSaveFirst ? writeEvaluation(save) : writeEvaluation("", save);
        answer(10, 10);
        evaluate();
        boot();
        EXPECT_EQ(progress().Rank, eRank::AA) << isSaveFirst;
        EXPECT_TRUE(progress().IsClear);
    }
}

TEST_F(Evaluation, LoadsTheRecordWhenNoCaseIsRunning) {
    answer(3, 4);
    // Must come before boot(): the scene is then entered without startCase(), and 3 of 4 has to
    // come from the record.
    currentMystery()->updateAllData();
    boot();
    changeScene(eSceneSetter::Evaluation);
    player.waitForText("75.0%");
}

TEST_F(Evaluation, AChosenRankStaysHiddenUntilItsCommand) {
    start(R"(
- name: show
  EventShowForcusObj: {RankObjs: .}
  EvaluationRankObj:
    forcusRank: A
    RankS_Obj: {use: word, with: {text: S}}
    RankA_Obj: {use: word, with: {text: A}}
    RankB_Obj: {use: word, with: {text: B}}
    RankC_Obj: {use: word, with: {text: C}}
)");
    EXPECT_THAT(player.texts(), testing::IsEmpty());
    // Four rank objects are named, but forcusRank picks A, so B, C and S must stay hidden even
    // after the command.
    playCommands("show");
    EXPECT_THAT(player.texts(), ElementsAre("A"));
}

} // namespace
} // namespace casebook::test
