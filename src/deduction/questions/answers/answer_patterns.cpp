/*
 * Turns a player's choice into a Verdict by testing it against the patterns listed in the scene
 * data. Word and card questions share one first-match loop, which takes both the correctness and
 * the outcome from the pattern. A chain takes its outcome from a pattern but its correctness from
 * its steps. The describe methods tie the data's field names to the members.
 */
#include "deduction/questions/answers/answer_patterns.h"

#include <algorithm>

namespace casebook {
namespace {

// Takes the outcome by value, so the no-hit event in the scene data keeps its own numbers. The
// talk, the interrupts and ClearSelectLog pass through.
SelectAnswerEventParam harmless(SelectAnswerEventParam outcome) {
    outcome.Heartbeat = TalkParam::eHeartType::Invalid;
    outcome.addFigureState = 0;
    return outcome;
}

template <class Pattern, class Choice>
Verdict judgeByFirstMatch(const Choice& choice, std::span<const Pattern> patterns,
                          const SelectAnswerEventParam& noHit) {
    for (const Pattern& pattern : patterns) {
        if (pattern.isMatch(choice)) {
            return {pattern.IsCorrect, pattern.Event};
        }
    }
    // Also reached when the question has no patterns at all: the answer is then wrong.
    return {false, harmless(noHit)};
}

} // namespace

void EventSelectAnswerParam::describe(Fields& fields) {
    fields("A", A)("B", B)("C", C)("D", D)("E", E)("IsCorrect", IsCorrect)("Event", Event);
}

void EventCardSelectAnswerParam::describe(Fields& fields) {
    fields("CardNames", CardNames)("CardTypes", CardTypes)("IsEqual", IsEqual)("IsCorrect", IsCorrect)("Event", Event);
}

bool EventCardSelectAnswerParam::isMatch(std::span<const PickedCard> check_list) const {
    const auto isMet = [&](const auto& list, auto property) {
        const auto counts = [&](const auto& value) {
            return (std::ranges::find(list, value) != list.end()) == IsEqual;
        };
        // Only the number is compared, not which entries were met. With the types T and U listed,
        // two picked cards of T count 2 and match. An extra card that is on no list does no harm
        // while IsEqual is set.
        return list.empty() || std::ranges::count_if(check_list, counts, property) == std::ssize(list);
    };
    return isMet(CardNames, &PickedCard::name) && isMet(CardTypes, &PickedCard::type);
}

void EventSelectAnswerChainParam::describe(Fields& fields) {
    fields("CorrectCheckArray", CorrectCheckArray)("SelectCardArray", SelectCardArray)("Event", Event);
}

bool EventSelectAnswerChainParam::isMatch(const std::vector<CardNames>& selectCardList) const {
    const auto isPicked = [](const SelectCardParam& wanted, const CardNames& picked) {
        // Sizes and duplicates count here: a step that wants one card is not met by that card and
        // another.
        return std::ranges::is_permutation(wanted.SelectCards, picked);
    };
    // A pattern without cards must fail here, or it would match any selection before its
    // CorrectCheckArray was looked at. The size test also guards std::equal, which reads as many
    // selections as there are wanted steps.
    return !SelectCardArray.empty() && selectCardList.size() >= SelectCardArray.size() &&
           std::equal(SelectCardArray.begin(), SelectCardArray.end(), selectCardList.begin(), isPicked);
}

Verdict judgeWords(const WordMarks& marks, std::span<const EventSelectAnswerParam> patterns,
                   const SelectAnswerEventParam& noHit) {
    return judgeByFirstMatch(marks, patterns, noHit);
}

Verdict judgeCards(std::span<const PickedCard> cards, std::span<const EventCardSelectAnswerParam> patterns,
                   const SelectAnswerEventParam& noHit) {
    return judgeByFirstMatch(cards, patterns, noHit);
}

Verdict judgeChain(const std::vector<bool>& stepsCorrect, const std::vector<CardNames>& selections,
                   std::span<const EventSelectAnswerChainParam> patterns, const SelectAnswerEventParam& noHit) {
    // Both tests are made on one pattern before the next, so an early pattern that fits by its
    // steps beats a later one that fits by its cards.
    const auto match = std::ranges::find_if(
        patterns, [&](const auto& pattern) { return pattern.isMatch(selections) || pattern.isMatch(stepsCorrect); });
    const bool isCorrect = std::find(stepsCorrect.begin(), stepsCorrect.end(), false) == stepsCorrect.end();
    return {isCorrect, match != patterns.end() ? match->Event : harmless(noHit)};
}

} // namespace casebook
