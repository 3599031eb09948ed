#pragma once

#include "deduction/questions/answers/question_command.h"
#include "dialogue/talk/talkers/pose_tables.h"

namespace casebook {

class EventAutoPlay;

/// One talker's pose at one moment of one question, in place of that from its own table.
struct QuestionPoseTiming {
    using ePoseTiming = casebook::ePoseTiming;

    ePoseTiming Timing = ePoseTiming::ShowSelect;
    int talker = 1;
    PosingTable PoseParam;

    void describe(Fields& fields) { fields("Timing", Timing)("talker", talker)("PoseParam", PoseParam); }
};

/// A question: it opens, waits for the player's choice, and is asked again for as long as its outcomes say so. A
/// subclass offers the choices, judges them and shows the result.
class EventSelectAnswerBase : public QuestionCommand {
public:
    /// Which of question mode's titles play: before the question, and after its last outcome.
    enum class eQuestionMode { Continue, SetStart, SetFinish, SetStart_Finish };

    /// The message of the question whose miss flag is the first.
    static constexpr int FirstQuestionMessage = 4000;
    /// From a word's message to the text on its big arrow.
    static constexpr int BigArrowMsgOffset = 100;

    /// From 4000 to 4095 for a question that counts, for it also names its miss flag.
    int QuestionMessage = -1;
    /// How many words or cards make an answer.
    int UserSelectNum = 1;
    eQuestionMode ModeSet = eQuestionMode::Continue;
    /// The talkers make room for the choices. They always do after the start title.
    bool TalkerAutoSlideOut = true;
    /// The answer is not counted, and sets no miss flag.
    bool IsDisregard = true;
    /// The answer flies at the suspect, in place of getting a banner.
    bool IsAttack = true;
    /// Gives the question a return icon, and plays when the player leaves by it.
    Handle<EventAutoPlay> ReturnYesAutoEvent;
    std::vector<QuestionPoseTiming> CustomPoseTiming;
    /// Plays in every attempt, before the player may choose.
    Handle<EventItemBase> BeforeSelectAnswerEvent;

    /// Set by a chain while this is its running step: the answer is stocked, and neither counted nor fired.
    bool setCharge = false;
    /// Set by a chain for every step but the first.
    bool setResetChainIcon = false;

    void describe(Fields& fields) override;
    void afterReading() override;
    Routine play(Handle<SceneObject> target) final;

    /// One attempt.
    Routine playSelect();
    /// How many words or cards are chosen now.
    virtual int getChoiceNum() const = 0;
    /// Lets fly what it has left in the stock as a chain's step.
    virtual Routine fireStocked(Handle<SceneObject> stocked, Attack attack) = 0;
    /// Ends what it has left open as a chain's step.
    virtual Routine closeAsStep() = 0;

    bool isModeStart() const { return ModeSet == eQuestionMode::SetStart || ModeSet == eQuestionMode::SetStart_Finish; }
    bool isModeFinish() const {
        return ModeSet == eQuestionMode::SetFinish || ModeSet == eQuestionMode::SetStart_Finish;
    }
    bool isSelectedCorrect() const { return isSelectCorrectAnswer; }
    bool isAttacking() const { return runningAttacks_ > 0; }

    void addEvaluationParam() const { countAnswer(isSelectCorrectAnswer); }
    /// Neither waits for the poses.
    void startChangePoseAll(ePoseTiming timing) const;
    void startChangePose(TalkParam::eTalkPosition pos, int talker, ePoseTiming timing) const;
    /// The banner. `isMiss` says that the question has been failed before.
    Routine playCorrectAnimation(bool isCorrect, bool isMiss);
    /// The outcome's talk, and then the end title.
    Routine playCallEvent();
    void showReturnIcon() const { setReturnIconShown(true); }
    void hiddenReturnIcon() const { setReturnIconShown(false); }

protected:
    virtual void offerChoices() = 0;
    virtual Routine untilChoicesAreIn() { return {}; }
    virtual bool isDecided() const = 0;
    /// The player has left: takes the choices away, and forgets what was chosen.
    virtual Routine withdrawChoices() = 0;
    /// The player has decided: all from the judgement up to the outcome's talk, that included.
    virtual Routine answer() = 0;

    /// Makes this the attempt's result, and the outcome the next talk.
    void accept(const Verdict& verdict);
    /// For a wrong answer that counts. It is saved at once, so that a restart does not undo it.
    void flagMiss() const;
    /// The talkers' reaction and the banner.
    Routine showVerdict();
    Routine showHeartFace();
    Routine untilWidgetsRest();

    Counted attacking() { return Counted(runningAttacks_); }

    bool bReplay_ = false;

private:
    void created() override;

    Routine beginAttempt();
    void armReturnIcon() const;
    Routine openQuestion();
    Routine saveWayOutOfBattle();
    Routine untilChosenOrLeft();
    bool isAborted() const;
    void dismissQuestion() const;
    Routine abandon();

    void setReturnIconShown(bool isShown) const;
    int missFlag() const { return QuestionMessage - FirstQuestionMessage; }

    bool isSelectCorrectAnswer = false;
    int runningAttacks_ = 0;
};

} // namespace casebook
