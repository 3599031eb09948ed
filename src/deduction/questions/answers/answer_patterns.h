#pragma once

#include "deduction/questions/answers/answer_outcome.h"
#include "deduction/questions/widgets/word_layout.h"
#include "ui/lists/card_selection.h"

// The rules by which answers are judged. The first pattern that matches decides. When none does, the no-hit outcome
// plays and leaves the heart alone.
namespace casebook {

/// Matches when exactly these lines are marked.
struct EventSelectAnswerParam {
    bool A = false;
    bool B = false;
    bool C = false;
    bool D = false;
    bool E = false;
    bool IsCorrect = false;
    SelectAnswerEventParam Event;

    void describe(Fields& fields);
    /// An event code alone, for a no-hit outcome.
    void readShortForm(const platform::Node& node, platform::FieldReader& reader) { reader.read(Event, node); }

    bool isMatch(const WordMarks& check_array) const { return check_array == WordMarks{A, B, C, D, E}; }
};

struct PickedCard {
    std::string name;
    eCardType type = eCardType::Invalid;
};

/// Matches when, for each of its two lists, as many of the picked cards are on it as it has entries. An empty list
/// asks for nothing.
struct EventCardSelectAnswerParam {
    std::vector<std::string> CardNames;
    std::vector<eCardType> CardTypes;
    /// Without it the cards that are not on a list count.
    bool IsEqual = true;
    bool IsCorrect = false;
    SelectAnswerEventParam Event;

    void describe(Fields& fields);

    bool isMatch(std::span<const PickedCard> check_list) const;
};

/// The cards of one card step, in any order. In scene data the list alone will do.
struct SelectCardParam {
    CardNames SelectCards;

    void describe(Fields& fields) { fields("SelectCards", SelectCards); }
    void readShortForm(const platform::Node& node, platform::FieldReader& reader) { reader.read(SelectCards, node); }
};

/// Matches by the cards that were picked, or else by which steps were right.
struct EventSelectAnswerChainParam {
    /// One entry for each step.
    std::vector<bool> CorrectCheckArray;
    /// One entry for each card step, from the first on; those after the last entry may hold anything.
    std::vector<SelectCardParam> SelectCardArray;
    SelectAnswerEventParam Event;

    void describe(Fields& fields);

    bool isMatch(const std::vector<CardNames>& selectCardList) const;
    bool isMatch(const std::vector<bool>& check_array) const { return check_array == CorrectCheckArray; }
};

Verdict judgeWords(const WordMarks& marks, std::span<const EventSelectAnswerParam> patterns,
                   const SelectAnswerEventParam& noHit);
Verdict judgeCards(std::span<const PickedCard> cards, std::span<const EventCardSelectAnswerParam> patterns,
                   const SelectAnswerEventParam& noHit);
/// A chain is correct when all its steps are, whichever pattern gives the outcome.
Verdict judgeChain(const std::vector<bool>& stepsCorrect, const std::vector<CardNames>& selections,
                   std::span<const EventSelectAnswerChainParam> patterns, const SelectAnswerEventParam& noHit);

} // namespace casebook
