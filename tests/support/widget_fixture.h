#pragma once

#include "deduction/questions/question_mode_top.h"
#include "support/talk_fixture.h"

namespace casebook {
class CardSetting;
}

namespace casebook::test {

/// A case with question mode's widgets, as bare as they can be, and with the battle resources. Its cards, in the order
/// of the hierarchy, are card001_evi_001 to _003, card001_tes_001_01 and card001_sus_001; all but evi_003 are owned.
/// A mark sounds "on", and one that is taken back or refused "off".
class WidgetFixture : public TalkFixture {
protected:
    WidgetFixture();

    /// Starts the case, and puts the input block where it is during a talk.
    void startQuestionMode();
    /// Runs the routine to its end.
    void finish(Routine routine);

    static QuestionModeTop& facade() { return *QuestionModeTop::instance(); }
    /// By the end of its name, such as "evi_001".
    static CardSetting& card(std::string_view shortName);
    /// The ends of the names of the cards in that list.
    std::vector<std::string> cardsIn(std::string_view list);

    /// Opens the picker for that many cards, on a new selection.
    CardSelection offerCards(int count, std::vector<eCardType> types = {}, CardNames names = {},
                             bool isOwningOnly = true);
    void pick(std::string_view shortName);
};

} // namespace casebook::test
