#pragma once

#include "deduction/questions/answers/answer_patterns.h"
#include "deduction/questions/answers/event_select_answer_base.h"
#include "frame/sound/se_setting.h"

namespace casebook {

/// A question that the player answers by picking cards. As an attack they unite and are thrown, but only in a battle.
/// A wrong final blow sets no miss flag.
class EventCardSelectAnswer final : public EventSelectAnswerBase {
public:
    /// The cards on offer: those of these types, and those of these names. All of them when both are empty.
    std::vector<eCardType> CardTypeFilters;
    CardNames CardNameFilters;
    bool IsOwningOnly = true;
    std::vector<EventCardSelectAnswerParam> SelectEvents;
    SelectAnswerEventParam NoHitEventCode;
    SESetting MissCardFly{true, eSE::SE_052_};
    SESetting MissCardRefute{true, eSE::SE_053_};
    SESetting MissDamageSE{true, eSE::SE_054_};
    SESetting SAttackSE{true, eSE::SE_034_};
    SESetting LAttackSE{true, eSE::SE_035_};
    SESetting CardSetSE{true, eSE::SE_079_DrawBigArrow};

    void describe(Fields& fields) override;

    int getChoiceNum() const override;
    Routine fireStocked(Handle<SceneObject> stocked, Attack attack) override;
    Routine closeAsStep() override;

    const CardNames& getSelectCards() const { return *SelectCards; }
    /// Gathers the picked cards. With `isAnswerCheck` an answer that gets a banner gets it meanwhile.
    Routine cardConvergence(bool isAnswerCheck);

    // The thrown card, which is a copy of the first that was picked.
    void addCardAnime();
    Routine playCardAttackSet();
    Routine playAttackCard(Attack attack);
    Routine playSuccessEvent(Attack attack);
    Routine playFailuerEvent(Attack attack);
    void cleanupCard();

private:
    void offerChoices() override;
    bool isDecided() const override;
    Routine withdrawChoices() override;
    Routine answer() override;

    Routine answerAsStep();
    Routine answerAlone(Verdict verdict);
    Routine takeAim();
    void putCardsAway(bool isSelectionDropped) const;

    CardSelection SelectCards = std::make_shared<CardNames>();
    Handle<SceneObject> topCard_;
};

} // namespace casebook
