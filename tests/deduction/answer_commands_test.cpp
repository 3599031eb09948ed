/*
 * Tests the commands that put a question to the player, answered by words or by cards, alone or as
 * the steps of a chain. `question` and `chain` write a command as text, `ask` starts it, and
 * `answer` chooses, decides and gives the banners and marks seen up to the next choice or the end.
 * `record` puts the counters of the save data into a similar short text, so a round is compared as
 * two strings. The counters carry over between the rounds of a test, which is why several call
 * `resetRecord` first.
 */
#include "deduction/cards/card_setting.h"
#include "dialogue/talk/script/talk_setting.h"
#include "frame/scenes/case/main_state_mng.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"
#include "support/widget_fixture.h"

namespace casebook::test {
namespace {

using platform::Severity;
using testing::Contains;
using testing::HasSubstr;

enum Kind { Words, Cards };

/// Each question is message 4007, and has the first word or the card evi_001 as its right answer.
class AnswerCommands : public WidgetFixture {
protected:
    static constexpr int missFlag = 7;
    // The names of the banner objects, which are also the words that `watch` reports for them.
    static constexpr std::array signs{"perfect", "correct", "incorrect", "start_title", "end_title"};

    AnswerCommands() {
        addToScene("m001_setting_GBR", talkStore(""));
        for (const auto& [id, name] : {std::pair{"SE_034_", "small"},
                                       {"SE_035_", "large"},
                                       {"SE_052_", "fly"},
                                       {"SE_053_", "refuted"},
                                       {"SE_054_", "damage"}}) {
            addEffect(id, name);
        }
        // The outcome of an answer: it leaves the mark it is given, and `clears` decides whether
        // the choice is wiped. A question whose choice is not wiped is asked again.
        writeContent("templates/outcome.yaml", R"(
params: {mark: , clears: true}
ClearSelectLog: $clears
Interrupt: [{EventBase: {name: $mark, Mark: {}}}]
)");
    }

    void SetUp() override {
        startQuestionMode();
        for (const char* sign : signs) {
            // Inactive at first, so that `watch` finds a sign only after the command has switched
            // it on. The doubled braces come out of `format` as single ones.
            add(format("- {{name: {}, active: false, NamedTweens: {{Tweens: {{qmode_title_out: {{x: 1}}}}}}}}", sign));
        }
        const auto banners = findComponent<CollectShowing>();
        banners->perfectCorrect = object("perfect");
        banners->correct = object("correct");
        banners->incorrect = object("incorrect");
        const auto titles = findComponent<QuestionModeShowing>();
        titles->startQuestionModeTitle = object("start_title");
        titles->endQuestionModeTitle = object("end_title");
    }

    // `repeats` concerns the wrong answer alone; a right one takes the template's default and ends
    // the question. `fields` goes in as it is, and when it is empty the comma before it is still
    // valid in a YAML flow map.
    static std::string question(Kind kind, std::string_view fields, bool repeats = false) {
        const std::string right = "IsCorrect: true, Event: {use: outcome, with: {mark: right}}";
        const std::string wrong = format("{{use: outcome, with: {{mark: wrong, clears: {}}}}}", !repeats);
        return kind == Words
                   ? format("EventSelectAnswer: {{QuestionMessage: 4007, AnswerA: 10, AnswerB: 11, AnswerC: 12, "
                            "AnswerD: 20, SelectEvents: [{{A: true, {}}}], NoHitEventCode: {{Event: {}}}, {}}}",
                            right, wrong, fields)
                   : format("EventCardSelectAnswer: {{QuestionMessage: 4007, NoHitEventCode: {}, "
                            "SelectEvents: [{{CardNames: [card001_evi_001], {}}}], {}}}",
                            wrong, right, fields);
    }

    // The steps are whole commands from `question`. The mark "chain" is left when no entry of a
    // `SelectedEvent` in `fields` fits the answers.
    static std::string chain(const std::string& first, const std::string& second, std::string_view fields) {
        return format("EventSelectAnswerChain: {{SelectAnswers: [{{{}}}, {{{}}}], "
                      "NoHitEventCode: {{use: outcome, with: {{mark: chain}}}}, {}}}",
                      first, second, fields);
    }

    /// Gives what is shown and played up to the choice.
    std::string ask(const std::string& command) {
        // A new name for each command, so that a later round does not start the object of an
        // earlier one.
        const std::string name = format("question{}", ++questions_);
        add(format("- {{name: {}, {}}}", name, command));
        beginCommands(name);
        return watch();
    }

    // Does not decide yet, so a test can still leave the question after choosing.
    void choose(Kind kind, bool isRight) {
        kind == Words ? player.tap(isRight ? "select1" : "select2") : pick(isRight ? "evi_001" : "evi_002");
    }

    /// Gives what is shown and played up to the next choice, or the end.
    std::string answer(Kind kind, bool isRight) {
        choose(kind, isRight);
        player.tap("decide");
        return watch();
    }

    std::string watch() {
        std::vector<std::string> seen;
        // Right after a tap the old choice may still look ready, and the wait would end at once.
        player.waitFrames();
        // The condition also collects, as it is asked again and again during the wait, and so
        // `seen` follows the order of appearance. Marks are taken away as they are read, but a
        // sign stays on for a while and must be looked up in `seen` to be listed just once.
        player.waitUntil("the question asks or ends", [&] {
            std::ranges::copy(takeMarks(), std::back_inserter(seen));
            for (const char* sign : signs) {
                if (findObject(sign) && std::ranges::find(seen, sign) == seen.end()) {
                    seen.emplace_back(sign);
                }
            }
            // Ready means that the card icon can be tapped, together with the first word or the
            // card picker, so the same test serves both kinds.
            return isIdle() || (player.canTap("card_icon") && (player.canTap("select1") || player.canTap("picker")));
        });
        std::string text;
        for (const std::string& each : seen) {
            // Cuts off the six letters of the prefix: a mark "event_x" reads as "x".
            text += (text.empty() ? "" : " ") + (each.starts_with("event_") ? each.substr(6) : each);
        }
        return text;
    }

    /// Right answers, all answers, the run of right ones, and the miss flag.
    static std::string record() {
        const auto data = currentMystery();
        // Two right answers of three, the last right after a miss, read "2/3 run 1 missed".
        return format("{}/{} run {}{}", data->CollectNum, data->AnswerNum, data->CurrentChainCollectNum,
                      data->isMissFlagOn(missFlag) ? " missed" : "");
    }

    /// As after one right answer.
    static void resetRecord() {
        // Starting at 1 and not at 0 tells the results apart: an answer that does not count leaves
        // "1/1 run 1", while a miss that counts breaks the run and gives "1/2 run 0".
        const auto data = currentMystery();
        data->setCollectNum(1);
        data->setAnswerNum(1);
        data->setCurrentChainCollectNum(1);
        data->setMissFlag(missFlag, false);
    }

private:
    int questions_ = 0;
};

// With `IsDisregard` left out, a single question does not touch the record. `IsAttack: false` asks
// for a banner in place of a blow.
constexpr auto withBanner = "IsDisregard: false, IsAttack: false";
constexpr auto attack = "IsDisregard: false";
constexpr auto finalBlow = "IsDisregard: false, IsLastAttack: true";

TEST_F(AnswerCommands, WhatAnAnswerShowsAndWhatItCounts) {
    using enum eMainState;
    // From "1/1 run 1" a right answer that counts gives "2/2 run 2". An attack by words works in
    // the question state too, but one by cards needs the battle: outside it there is no blow and
    // no count. A final blow that fails sets the miss flag with words but not with cards.
    const struct {
        Kind kind;
        const char* fields;
        eMainState state;
        bool isRight;
        const char* shown;
        const char* record;
    } cases[]{
        {Words, withBanner, Question, true, "perfect right", "2/2 run 2"},
        {Words, withBanner, Question, false, "incorrect wrong", "1/2 run 0 missed"},
        {Words, "", Battle, false, "wrong", "1/1 run 1"},
        {Words, attack, Question, true, "criminal_damage right", "2/2 run 2"},
        {Words, finalBlow, Battle, false, "pelka_cut_in pelka_damage wrong", "1/2 run 0 missed"},
        {Cards, withBanner, Spot, true, "perfect right", "2/2 run 2"},
        {Cards, withBanner, Question, false, "incorrect wrong", "1/2 run 0 missed"},
        {Cards, "IsAttack: false", Question, false, "wrong", "1/1 run 1"},
        {Cards, attack, Battle, true, "hit_success criminal_damage right", "2/2 run 2"},
        {Cards, attack, Battle, false, "hit_failure pelka_damage wrong", "1/2 run 0 missed"},
        {Cards, "", Battle, false, "hit_failure pelka_damage wrong", "1/1 run 1"},
        {Cards, attack, Question, true, "right", "1/1 run 1"},
        {Cards, finalBlow, Battle, false, "pelka_cut_in hit_failure pelka_damage wrong", "1/2 run 0"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(format("{} {{{}}} in {}", each.kind == Words ? "words" : "cards", each.fields, each.state));
        resetRecord();
        // Comes before the question, since the same fields show and count differently from state
        // to state.
        MainStateMng::setState(each.state);
        ask(question(each.kind, each.fields));
        EXPECT_EQ(answer(each.kind, each.isRight), each.shown);
        EXPECT_EQ(record(), each.record);
        // A card or a stocked blow left behind would spoil the next row.
        EXPECT_TRUE(isIdle() && facade().getAllCardSelectList().empty() && !facade().getStockObj(0));
    }
}

TEST_F(AnswerCommands, ArrowsAndCardsSoundAlikeAndAChainSoundsOnce) {
    using Sounds = std::vector<std::string>;
    // A single hit sounds small, while a final blow or a chain sounds large. A miss makes the same
    // three sounds for words, cards and chains.
    const struct {
        std::vector<Kind> steps;
        const char* fields;
        bool isRight;
        Sounds sounds;
    } cases[]{
        {{Words}, attack, true, {"small"}},
        {{Cards}, attack, true, {"small"}},
        {{Words}, finalBlow, true, {"large"}},
        {{Cards}, finalBlow, true, {"large"}},
        {{Words}, attack, false, {"fly", "refuted", "damage"}},
        {{Cards}, attack, false, {"fly", "refuted", "damage"}},
        {{Words, Cards}, attack, true, {"large"}},
        {{Cards, Words}, attack, false, {"fly", "refuted", "damage"}},
    };
    MainStateMng::setState(eMainState::Battle);
    for (const auto& [steps, fields, isRight, sounds] : cases) {
        const std::string first = question(steps.front(), fields);
        // A row with one step is asked as it is, without a chain around it.
        ask(steps.size() == 1 ? first : chain(first, question(steps.back(), fields), ""));
        for (const Kind step : steps) {
            answer(step, isRight);
        }
        Sounds heard = player.takeSounds();
        // This sound is no part of the blow, so it is taken out before the comparison.
        std::erase(heard, "on");
        EXPECT_EQ(heard, sounds) << first;
    }
}

TEST_F(AnswerCommands, ARepeatedQuestionKeepsTheChoiceAndPlaysItsTitlesOnce) {
    for (const Kind kind : {Words, Cards}) {
        resetRecord();
        // The list before the choice plays at each asking, so "ready" returns after a miss, while
        // the titles appear only at the start and the end.
        constexpr auto framing = "ModeSet: SetStart_Finish, BeforeSelectAnswerEvent: {name: ready, Mark: {}}";
        EXPECT_EQ(ask(question(kind, format("{}, {}", withBanner, framing), true)), "start_title ready");
        EXPECT_TRUE(player.reads("0/1"));
        EXPECT_EQ(answer(kind, false), "incorrect wrong ready");
        // The wrong choice is still in place, so the player could decide again at once.
        EXPECT_TRUE(player.reads("1/1") && player.canTap("decide"));
        // The banner is "correct" and no longer "perfect", because a miss came before.
        EXPECT_EQ(answer(kind, true), "correct right end_title");
        // From "1/1 run 1" the miss makes 1/2 with run 0, and the hit then 2/3 with run 1. The
        // flag of the miss stays.
        EXPECT_EQ(record(), "2/3 run 1 missed");
        EXPECT_THAT(facade().getAllCardSelectList(), testing::IsEmpty());
    }
}

TEST_F(AnswerCommands, AMissIsStoredAtOnceAndTheCountersAtTheNextSavePoint) {
    ask(question(Words, withBanner, true));
    answer(Words, false);
    // Starting the case again goes back to what was stored: the flag is there, but the counted
    // answer is gone.
    startCase();
    EXPECT_EQ(record(), "0/0 run 0 missed");
}

TEST_F(AnswerCommands, LeavingJudgesNothingAndForgetsTheChoice) {
    const auto leavable =
        format("{}, ReturnYesAutoEvent: {{EventAutoPlay: {{AutoEvents: [{{name: leave, Mark: {{}}}}]}}}}", attack);
    // In the chain just the first step has a return list. Leaving there ends the whole chain, and
    // its second question is not asked.
    const std::pair<std::string, Kind> cases[]{
        {question(Words, leavable), Words},
        {question(Cards, leavable), Cards},
        {chain(question(Cards, leavable), question(Words, attack), ""), Cards},
    };
    for (const auto& [command, kind] : cases) {
        ask(command);
        // A wrong choice without a decision: had it been judged, the record would show a miss.
        choose(kind, false);
        player.tap("return_icon");
        player.tap("yes");
        waitUntilIdle();
        EXPECT_THAT(takeMarks(), testing::ElementsAre("before", "leave", "after"));
        EXPECT_EQ(record(), "0/0 run 0");
        // The sum covers both kinds, chosen words and chosen cards.
        EXPECT_EQ(facade().getUserChoiceNum() + facade().getAllCardSelectList().size(), 0);
        EXPECT_FALSE(card("evi_002").isSelected());
    }
}

TEST_F(AnswerCommands, ABattlePlaysTheReturnListAndSavesBeforeEveryAttempt) {
    MainStateMng::setState(eMainState::Battle);
    const auto fields =
        format("{}, ReturnYesAutoEvent: {{EventAutoPlay: {{AutoEvents: [{{name: leave, Mark: {{}}}}]}}}}", withBanner);
    // In a battle the return list plays without a tap, ahead of the choice, so "leave" is already
    // seen here and again before the second attempt.
    EXPECT_EQ(ask(question(Words, fields, true)), "leave");
    EXPECT_EQ(answer(Words, false), "incorrect wrong leave");
    // Gives the save before the second attempt time to happen.
    player.waitFrames(5);
    startCase();
    // The counted miss has survived the new start because the second attempt saved it. Outside a
    // battle the same steps end with "0/0".
    EXPECT_EQ(record(), "0/1 run 0 missed");
}

TEST_F(AnswerCommands, AChainCountsOnceAndFiresAllItsStepsWithOneResult) {
    // The steps leave just their own marks, and the blow follows the last one, a hit only if both
    // were right. The record moves by one answer for the two steps. A wrong card leaves the miss
    // flag alone in a last attack, which is what a chain is by default; a wrong word sets it even
    // then.
    const struct {
        const char* fields;
        bool isWordRight;
        bool isCardRight;
        const char* shown;
        const char* record;
    } cases[]{
        {"", true, true, "right pelka_cut_in hit_success criminal_damage chain", "2/2 run 2"},
        {"", true, false, "wrong pelka_cut_in hit_failure pelka_damage chain", "1/2 run 0"},
        {"", false, true, "right pelka_cut_in hit_failure pelka_damage chain", "1/2 run 0 missed"},
        {"IsLastAttack: false", true, false, "wrong hit_failure pelka_damage chain", "1/2 run 0 missed"},
    };
    for (const auto& each : cases) {
        resetRecord();
        // A step is asked once, whatever its own outcome says.
        ask(chain(question(Words, attack, true), question(Cards, attack, true), each.fields));
        EXPECT_EQ(answer(Words, each.isWordRight), each.isWordRight ? "right" : "wrong");
        // The text begins with the mark of the card step, followed by the result of the whole
        // chain.
        EXPECT_EQ(answer(Cards, each.isCardRight), each.shown);
        EXPECT_EQ(record(), each.record) << each.shown;
        EXPECT_EQ(facade().getUserChoiceNum() + facade().getAllCardSelectList().size(), 0);
    }
}

TEST_F(AnswerCommands, AChainJudgesByTheCardsOfItsStepsInTheirOrder) {
    // One inner list for each step, in the order of asking: evi_002 first, then evi_001. The
    // choices below fit it, so its event plays and not the one for no hit, although the first card
    // is wrong for its own step.
    constexpr auto byCards = "SelectedEvent: [{SelectCardArray: [[card001_evi_002], [card001_evi_001]], "
                             "Event: {use: outcome, with: {mark: by_cards}}}]";
    ask(chain(question(Cards, withBanner), question(Cards, attack), byCards));
    answer(Cards, false);
    EXPECT_TRUE(facade().getStockObj(0)->isActive()) << "a step is stocked even if it is no attack by itself";
    EXPECT_THAT(answer(Cards, true), testing::EndsWith("by_cards"));
    // The entry does not say `IsCorrect`, so the chain counts as an answer but not as a right one.
    EXPECT_EQ(record(), "0/1 run 0");
}

TEST_F(AnswerCommands, AWordWithoutATextForItsArrowFliesAsItIs) {
    ask(question(Words, attack));
    // The second word is message 11, and the text for its arrow is looked for under 111. That
    // lookup ends in a warning, and the answer must still play to its end.
    answer(Words, false);
    EXPECT_THAT(takeReports(Severity::Warning), Contains(HasSubstr("Not Found Message ID = 111 To Big Arrow ")));
}

TEST_F(AnswerCommands, ACustomPoseHoldsForItsOwnTalkerAndMoment) {
    using TalkParam::ePose;
    raiseCurtain();
    TalkSetting::Instance()->BlockZPos = -168;
    enter(1, Position::LeftFront);
    enter(2, Position::RightFront);
    // Talker 2 changes pose when the choice appears, and talker 1 only when the answer proves
    // right.
    ask(question(Words, "IsDisregard: false, IsAttack: false, CustomPoseTiming: ["
                        "{Timing: Correct, talker: 1, PoseParam: {Pose: Distress}}, "
                        "{Timing: ShowSelect, talker: 2, PoseParam: {Pose: Distress}}]"));
    // Both talkers have made room for the choice; after the answer they must be back.
    EXPECT_TRUE(stage->isEscape(Position::LeftFront) && stage->isEscape(Position::RightFront));
    // Talker 1 is still normal, since the moment for its pose has not come.
    EXPECT_EQ(std::pair(stage->getTalkPose(1), stage->getTalkPose(2)), std::pair(ePose::Normal, ePose::Distress));
    answer(Words, true);
    EXPECT_EQ(stage->getTalkPose(1), ePose::Distress);
    EXPECT_FALSE(stage->isEscape(Position::LeftFront) || stage->isEscape(Position::RightFront));
}

} // namespace
} // namespace casebook::test
