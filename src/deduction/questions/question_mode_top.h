#pragma once

#include "deduction/questions/widgets/collect_showing.h"
#include "deduction/questions/widgets/question_mode_showing.h"
#include "deduction/questions/widgets/word_layout.h"
#include "dialogue/talk/script/talk_param.h"
#include "ui/lists/card_selection.h"

namespace platform {
enum class ControlState;
}

namespace casebook {

class BigArrow;
class CardLog;
class EventSelectAnswerBase;
class EventSimpleDecideButton;
class QuestionAttackStock;
class QuestionChainReset;
class QuestionModeReturn;
class QuestionWindow;
class SelectAnswerWard;
class SLCardSelectAnswer;

/// The one way to the widgets of question mode, all of which lie on its object or below it. Its routines run the
/// widget's on the event runner, and end with it.
class QuestionModeTop final : public Component {
public:
    /// Both are looked for below the facade when they are not set.
    Handle<QuestionAttackStock> stock;
    Handle<BigArrow> BArrow;

    /// The first of those that exist; empty outside a case.
    static Handle<QuestionModeTop> instance();

    void describe(Fields& fields) override;

    // The question window

    /// A negative `msg_id` keeps the text.
    void showQuestionWindow(int msg_id, int current_num, int denominator);
    void hiddenQuestionWindow();
    Routine waitQuestionWindowAnime();
    void updateQuestionSelectNumber(int current_num);

    // The word panel

    void startSelectAnswerWord(TalkParam::eSelectAnswerWord word_num, std::span<const int> msg_array);
    void setUserSelectNum(int user_select_num);
    /// Waits for the panel's entrance.
    Routine endSelectAnswerWord();
    void setWardDecideButton(bool isActive);
    int getUserChoiceNum() const;
    bool isDecideSelectAnswer() const;
    WordMarks getSelectAnswerWordResult() const;
    /// That of the first marked word.
    std::optional<Message> getSelectAnswerWordMessageInfo() const;
    /// Sends the decide button away, and leaves only these words in view.
    void setShowSelectAnswerWord(const WordMarks& shows);
    Routine bunchSelectAnswerWord();
    /// Starts the panel's exit.
    void finishSelectAnswerWord();
    /// Waits for that exit. Without `clear` the marks stay for the next time.
    Routine QuestionAnswerWordEndHidden(bool clear);
    float getWaitDecideTime() const;
    float getShowCorrectTime() const;

    // The card picker

    /// Makes this the current selection, which the player's taps then edit.
    void addSelectCards(CardSelection selectCards);
    void setCardUserSelectNum(int user_select_num);
    void startCardSelectAnswer(std::vector<eCardType> typeFilters, CardNames nameFilters, bool isOwningOnly);
    bool isShowingCardSelectList() const;
    bool isDecideCardSelectAnswer() const;
    /// The current selection as it is now; empty without one.
    CardNames getCardSelectList() const;
    /// The selections of a chain's steps, oldest first.
    std::vector<CardNames> getAllCardSelectList() const;
    void hiddenCardDecideButton();
    void playCardListAppearAnime(bool isAppear);
    Routine waitCardListAppearAnime(bool isAppear, bool isHidden);
    Routine prodCardConvergence();
    Routine prodCardCleanup(bool isAttack);
    /// The flying copy of the first chosen card.
    Handle<SceneObject> getTopProdCard() const;
    void destroyCloneCard();
    /// Puts the list away, and drops that selection. With null every selection stays.
    void finishCardSelectAnswer(const CardSelection& selectCards);
    void clearSelectCards();

    // The card log

    void startCardLog();
    void playGetCardAnim();
    /// Hides the icon; with `isHiddenSL` an open list is closed first.
    void hiddenCardLog(bool isHiddenSL);
    void setCardAbled(bool active);
    /// Whether its icon is shown.
    bool isShowingCardLog() const;
    // Whether its list is open.
    bool isShowingSLCardLog() const;
    bool isCardLogShowScrollList() const;

    // Banners and titles

    Routine playCollectAnime(bool show, CollectShowing::eCollectType type);
    Routine playQuestionMode(QuestionModeShowing::eAnimType type);

    // The return icon

    void setupQuestionReturn();
    void setQuestionYesEvent(const EventList& events);
    void setShowQuestionReturnIcon(bool show);
    Routine waitQuestionReturnIconAnime();
    void setStateQuestionReturnIcon(platform::ControlState state);
    /// It stays set until the next answer command starts.
    bool isQuestionCancel() const { return bQuestionCancel; }
    void setQuestionCancel(bool cancel) { bQuestionCancel = cancel; }

    // The big arrow and the attack stock

    void readySetBigArrow(const Message& word);
    void shootBigArrowOne(Handle<BigArrow> arrow, Handle<EventSelectAnswerBase> event_base, bool success,
                          TalkParam::eHeartType heart, int add_figure_state, bool isPelkaDamageEvent,
                          bool isCriminalDamageEvent, bool isPlaySE);
    bool isPlayingBigArrow() const;
    void cleanupBigArrow();
    void setStockBigArrow();
    void setStockCard(const Handle<SceneObject>& card);
    Handle<SceneObject> getStockObj(int idx) const;
    void resetStockAttackObjAll();
    void stockResetChainInAnimation();
    void stockResetChainOutAnimation();
    bool isEndAnimationStock() const;

    // The chain-reset icon

    void startShowChainResetIcon();
    void startHiddenChainResetIcon();
    bool isEndAnimationChainResetIcon() const;
    void setResetChain(bool reset);
    bool isResetChain() const;
    void setStateResetChain(platform::ControlState state);

private:
    void created() override;
    void init();

    Handle<SelectAnswerWard> selectAnswerWord;
    Handle<EventSimpleDecideButton> decideButton;
    Handle<CardLog> cardLog;
    Handle<SLCardSelectAnswer> cardSelectAnswer;
    Handle<CollectShowing> collectShowing;
    Handle<QuestionModeShowing> modeShowing;
    Handle<QuestionModeReturn> questionModeReturn;
    Handle<QuestionWindow> questionWindow;
    Handle<QuestionChainReset> chainReset;
    bool bQuestionCancel = false;
};

} // namespace casebook
