#pragma once

#include "dialogue/talk/script/talk_script.h"
#include "frame/events/flags/flag_commands.h"

// Commands that act on the talk stage outside the lines of a talk.
namespace casebook {

class TalkResources;

/// One stage direction.
struct TalkerOperate {
    enum class eCommand {
        Move,
        /// Reserves the place: the talker comes in with the next entrance onto an empty one.
        SyncSetPositioningMove,
        ChangePose,
        ChangePoseNoWaitAnim,
        Remove,
        MoveNoWaitAnim,
        RemoveNoWaitAnim,
    };

    eCommand Command = eCommand::Move;
    /// Only `talker`, `pose`, `pos` and `effType` are read.
    TalkEventParam TalkerParam;

    void describe(Fields& fields) { fields("Command", Command)("TalkerParam", TalkerParam); }

    /// Acts at once; the routine is what remains to be waited for, and may outlive the record.
    Routine execute(TalkResources& talkRes) const;

private:
    bool isPossible(const TalkResources& talkRes) const;
};

/// Carries out stage directions in order.
class EventTalkerOperate final : public EventFlagCheckerBase {
public:
    std::vector<TalkerOperate> Operations;

    void describe(Fields& fields) override;
    Routine doApply(Handle<SceneObject> target) override;
};

/// Lets talkers step aside to make room, or step back.
class EventEscapeTalker final : public EventItemBase {
public:
    bool Escape = true;
    /// -1 is everybody on the stage.
    int Talker = TalkParam::TalkerInvalid;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

private:
    std::vector<TalkParam::eTalkPosition> positionsToMove() const;
};

/// Opens an empty balloon, or takes the balloon away with its page.
class TalkWindowOperator final : public EventItemBase {
public:
    bool ShowWindow = false;
    int MessageID = -1;
    TalkParam::eWindowType type = TalkParam::eWindowType::Normal;
    int Talker = TalkParam::TalkerInvalid;
    TalkParam::ePose Pose = TalkParam::ePose::Invalid;
    TalkParam::eTalkPosition TalkPos = TalkParam::eTalkPosition::Invalid;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
};

/// Breaks the heart face further, or mends it, and waits for that to end.
class EventHeartFaceOperator final : public EventItemBase {
public:
    int addFigureState = 0;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
};

} // namespace casebook
