/*
 * Compares a player's answers with lists of patterns and checks which outcome comes back. The
 * three judge functions run over tables without any scene: each gets the answer, the patterns and
 * a "no hit" outcome to fall back on, and told folds the verdict into one short string for
 * comparison. One more test splits a single verdict over a series of attacks. The last test reads
 * scene text and checks which questions are accepted and what the refusals say.
 */
#include "deduction/questions/answers/answer_patterns.h"

#include "support/play_test.h"

namespace casebook::test {
namespace {

using enum eCardType;
using TalkParam::eHeartType;
using testing::HasSubstr;

// Gives the outcome both kinds of damage. The fallback is built here too, so an expected "no hit"
// without "!" also proves that the judge strips the damage from the fallback.
SelectAnswerEventParam talk(std::string code) {
    SelectAnswerEventParam outcome;
    outcome.EventCode = std::move(code);
    outcome.Heartbeat = eHeartType::Beat05;
    outcome.addFigureState = 1;
    return outcome;
}

/// The outcome's talk, marked "+" for a correct answer and "!" if a hit would touch the heart.
std::string told(const Verdict& verdict) {
    // One kind of damage is enough for the mark, so a missing "!" means that both were cleared.
    const bool hurts = verdict.outcome.Heartbeat != eHeartType::Invalid || verdict.outcome.addFigureState != 0;
    return verdict.outcome.EventCode + (verdict.isCorrect ? "+" : "") + (hurts ? "!" : "");
}

TEST(AnswerPatterns, WordsMatchTheFirstPatternWithExactlyTheirLines) {
    // The second and third patterns ask for the same line B. The marks 0 1 0 0 0 must give
    // "second!" and not "shadowed+!", which shows that list order decides.
    const std::vector<EventSelectAnswerParam> patterns{
        {.A = true, .C = true, .IsCorrect = true, .Event = talk("both")},
        {.B = true, .Event = talk("second")},
        {.B = true, .IsCorrect = true, .Event = talk("shadowed")},
        {.D = true, .E = true, .Event = talk("last two")},
    };
    // The last three rows miss by one line each: A alone is less than A and C, A to C is one more,
    // and D lacks its E. Neither a part nor a superset of a pattern counts.
    const std::pair<WordMarks, const char*> cases[]{
        {{1, 0, 1, 0, 0}, "both+!"}, {{0, 1, 0, 0, 0}, "second!"}, {{0, 0, 0, 1, 1}, "last two!"},
        {{1, 0, 0, 0, 0}, "no hit"}, {{1, 1, 1, 0, 0}, "no hit"},  {{0, 0, 0, 1, 0}, "no hit"},
    };
    for (const auto& [marks, expected] : cases) {
        EXPECT_EQ(told(judgeWords(marks, patterns, talk("no hit"))), expected) << testing::PrintToString(marks);
    }
}

TEST(AnswerPatterns, CardsMatchByCountingNamesAndTypes) {
    const PickedCard knife{"knife", Evi}, rug{"rug", Evi}, butler{"butler", Sus}, alibi{"alibi", Tes};
    // Names must all be among the picked cards, and extra cards do no harm. Types go by number:
    // rug and knife are two evidence cards, so one Evi entry fails, while Evi and Tes give two
    // entries and match although no testimony was picked. With isEqual false the answer is turned
    // round.
    const struct {
        const char* rule;
        CardNames names;
        std::vector<eCardType> types;
        bool isEqual;
        std::vector<PickedCard> picked;
        bool matches;
    } cases[]{
        {"the named card", {"knife"}, {}, true, {knife}, true},
        {"another card", {"knife"}, {}, true, {rug}, false},
        {"the named card among others", {"knife"}, {}, true, {rug, knife}, true},
        {"two names, in any order", {"knife", "alibi"}, {}, true, {alibi, knife}, true},
        {"one of two names", {"knife", "alibi"}, {}, true, {knife, rug}, false},
        {"one card of the type", {}, {Evi}, true, {rug, butler}, true},
        {"two cards for one entry", {}, {Evi}, true, {rug, knife}, false},
        {"an entry for each card", {}, {Evi, Tes}, true, {rug, knife}, true},
        {"names and types", {"knife"}, {Sus}, true, {knife, butler}, true},
        {"names without the types", {"knife"}, {Sus}, true, {knife, alibi}, false},
        {"nothing asked for", {}, {}, true, {butler, rug}, true},
        {"any other card", {"knife"}, {}, false, {rug}, true},
        {"the excluded card", {"knife"}, {}, false, {knife}, false},
        {"any other type", {}, {Evi}, false, {butler}, true},
        {"the excluded type", {}, {Evi}, false, {rug}, false},
    };
    for (const auto& each : cases) {
        // The fourth value marks the pattern as correct, which is why a match reads "hit+!".
        const std::array patterns{EventCardSelectAnswerParam{each.names, each.types, each.isEqual, true, talk("hit")}};
        EXPECT_EQ(told(judgeCards(each.picked, patterns, talk("no hit"))), each.matches ? "hit+!" : "no hit")
            << each.rule;
    }
}

TEST(AnswerPatterns, AChainTakesItsOutcomeFromCardsOrStepsAndItsResultFromTheStepsAlone) {
    // A pattern gives either steps or card selections and leaves the other empty. The card pattern
    // stands first, so it takes the outcome even where the steps would also match "right".
    const std::vector<EventSelectAnswerChainParam> patterns{
        {{}, {{{"knife", "rug"}}, {{"butler"}}}, talk("cards")},
        {{true, true}, {}, talk("right")},
        {{true, false}, {}, talk("nearly")},
    };
    // Three right steps match no pattern and still give "no hit+", since correctness comes from
    // the steps. Names within one selection may come in any order, but the selections themselves
    // may not, and a selection beyond the pattern's two is ignored.
    const struct {
        std::vector<bool> steps;
        std::vector<CardNames> selections;
        const char* expected;
    } cases[]{
        {{true, true}, {{"knife"}}, "right+!"},
        {{true, false}, {}, "nearly!"},
        {{false, true}, {}, "no hit"},
        {{true, true, true}, {}, "no hit+"},
        {{false, false}, {{"rug", "knife"}, {"butler"}}, "cards!"},
        {{true, true}, {{"knife", "rug"}, {"butler"}, {"extra"}}, "cards+!"},
        {{false, false}, {{"butler"}, {"knife", "rug"}}, "no hit"},
        {{false, false}, {{"knife"}, {"butler"}}, "no hit"},
        {{false, false}, {{"knife", "rug"}}, "no hit"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(told(judgeChain(each.steps, each.selections, patterns, talk("no hit"))), each.expected)
            << testing::PrintToString(each.steps) << testing::PrintToString(each.selections);
    }
}

TEST(AnswerPatterns, OfSeveralAttacksTheFirstSoundsAndTheLastHurts) {
    const auto share = [](size_t index, size_t count) {
        const Attack attack = Attack::of({true, talk("hit")}, index, count);
        return std::tuple(attack.isPlaySE, attack.isPelkaDamageEvent, attack.isCriminalDamageEvent, attack.heart,
                          attack.add_figure_state);
    };
    // A single attack is both the first and the last, so it carries the sound and all the damage.
    // With three, the middle one carries nothing.
    EXPECT_EQ(share(0, 1), std::tuple(true, true, true, eHeartType::Beat05, 1));
    EXPECT_EQ(share(0, 3), std::tuple(true, true, false, eHeartType::Invalid, 0));
    EXPECT_EQ(share(1, 3), std::tuple(false, false, false, eHeartType::Invalid, 0));
    EXPECT_EQ(share(2, 3), std::tuple(false, false, true, eHeartType::Beat05, 1));
}

class AnswerScenes : public PlayTest {};

TEST_F(AnswerScenes, AQuestionThatCannotBePlayedIsRefused) {
    play("");
    // An empty problem means that the question is accepted. Both ends of the range, 4000 and 4095,
    // are allowed and their outer neighbours are not. Message 17 passes because the range is
    // checked only where IsDisregard is false. A list holding just a null counts as no answers.
    const std::pair<const char*, const char*> cases[]{
        {"EventSelectAnswer: {QuestionMessage: 4000, IsDisregard: false, AnswerA: 1}", ""},
        {"EventCardSelectAnswer: {QuestionMessage: 4095, IsDisregard: false}", ""},
        {"EventCardSelectAnswer: {QuestionMessage: 17}", ""},
        {"EventSelectAnswer: {QuestionMessage: 3999, IsDisregard: false, AnswerA: 1}", "4000 to 4095, not 3999"},
        {"EventCardSelectAnswer: {QuestionMessage: 4096, IsDisregard: false}", "4000 to 4095, not 4096"},
        {"EventSelectAnswer: {QuestionMessage: 4001}", "at least one word"},
        {"EventSelectAnswerChain: {}", "needs SelectAnswers"},
        {"EventSelectAnswerChain: {SelectAnswers: [~]}", "needs SelectAnswers"},
    };
    for (const auto& [command, problem] : cases) {
        const std::string error = errorOfScene(format("- {{{}}}", command));
        // An empty substring is found in any text, so for accepted questions this line proves
        // nothing and the next one decides: the place "scene.yaml:1: " must appear exactly when a
        // problem is expected.
        EXPECT_THAT(error, HasSubstr(problem)) << command;
        EXPECT_EQ(error.find("scene.yaml:1: ") != std::string::npos, *problem != 0) << command << ": " << error;
    }
}

} // namespace
} // namespace casebook::test
