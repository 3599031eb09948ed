/*
 * Runs commands on the shared talk stage: moving, posing and removing talkers, letting them step
 * aside, opening the balloon and breaking the heart face. Each one first sets off its change
 * through `TalkResources` and then waits for as much of it as its settings ask for. A stage
 * direction that cannot be carried out is logged and skipped, and those after it still run.
 */
#include "dialogue/talk/commands/talker_commands.h"

#include "dialogue/talk/script/talk_setting.h"
#include "dialogue/talk/stage/talk_resources.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"

namespace casebook {
namespace {

using TalkParam::eTalkPosition;

// Turns a task that is already running into a routine. The task is held by value, so the wait does
// not depend on the caller's variables.
Routine waitFor(Task task) {
    co_await task;
}

} // namespace

// Deliberately no coroutine: the switch runs during the call, so the change has begun before the
// caller waits for anything. The lambdas capture by reference, which holds because they are called
// before the return and are not kept.
Routine TalkerOperate::execute(TalkResources& talkRes) const {
    if (!isPossible(talkRes)) {
        return {};
    }
    const TalkEventParam& p = TalkerParam;
    const auto move = [&] { return run(talkRes.setTalkerToAction(p.talker, p.pose, p.pos, p.effType, false)); };
    const auto changePose = [&] { return run(talkRes.changePose(p.pose, p.pos, p.effType)); };
    const auto remove = [&] { return run(talkRes.slideOut(p.pos, false)); };

    switch (Command) {
        case eCommand::Move: return waitFor(move());
        case eCommand::ChangePose: return waitFor(changePose());
        case eCommand::Remove: return waitFor(remove());
        // The task is dropped and the empty routine below is returned, so the next direction
        // follows while this change still runs.
        case eCommand::MoveNoWaitAnim: move(); break;
        case eCommand::ChangePoseNoWaitAnim: changePose(); break;
        case eCommand::RemoveNoWaitAnim: remove(); break;
        case eCommand::SyncSetPositioningMove: talkRes.setReserveTalkerToSetPositioning(p.talker, p.pose, p.pos); break;
    }
    return {};
}

// Removing needs somebody at the position. Every other command, the reserving one included, needs
// the talker to be set up for that pose and position.
bool TalkerOperate::isPossible(const TalkResources& talkRes) const {
    const TalkEventParam& p = TalkerParam;
    if (Command == eCommand::Remove || Command == eCommand::RemoveNoWaitAnim) {
        if (!talkRes.isExistTalker(p.pos)) {
            Debug::LogWarning("Not Remove Position {}", p.pos);
            return false;
        }
    } else if (!talkRes.isContainsTalker(p.talker, p.pose, p.pos)) {
        Debug::LogWarning("Not Setup Talker {} {}", p.talker, p.pose);
        return false;
    }
    return true;
}

void EventTalkerOperate::describe(Fields& fields) {
    EventFlagCheckerBase::describe(fields);
    fields("Operations", Operations);
}

Routine EventTalkerOperate::doApply(Handle<SceneObject>) {
    // The loop runs over a copy, since the waits span frames in which `Operations` could change.
    for (const auto operations = Operations; const TalkerOperate& operation : operations) {
        co_await operation.execute(*TalkResources::Instance());
    }
    co_await nextFrame();
}

void EventEscapeTalker::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("Escape", Escape)("Talker", Talker);
}

Routine EventEscapeTalker::play(Handle<SceneObject>) {
    const auto stage = TalkResources::Instance();
    const std::vector<eTalkPosition> positions = positionsToMove();
    // All movements are started before any is waited for, so the talkers move together and the
    // wait lasts as long as the slowest. Stepping back uses the negated offset: 2 on the way out
    // becomes -2 on the way back.
    for (const eTalkPosition pos : positions) {
        const float offset = TalkSetting::Instance()->talker.getEscapeOffsetX(pos);
        run(Escape ? stage->startEscapePosition(pos, offset) : stage->startRecoverPosition(pos, -offset));
    }
    for (const eTalkPosition pos : positions) {
        co_await until([&] { return stage->isEndAnimationFree(pos); });
    }
}

// Without a given talker, takes each occupied position; otherwise only those where that talker
// stands. If the list stays empty, `play` ends at once.
std::vector<eTalkPosition> EventEscapeTalker::positionsToMove() const {
    const auto stage = TalkResources::Instance();
    std::vector<eTalkPosition> positions;
    for (const eTalkPosition pos : TalkResources::AllPositions) {
        if (Talker == TalkParam::TalkerInvalid ? stage->isExistTalker(pos) : stage->isExistTalker(pos, Talker)) {
            positions.push_back(pos);
        }
    }
    return positions;
}

void TalkWindowOperator::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("ShowWindow", ShowWindow)("MessageID", MessageID)("type", type);
    fields("Talker", Talker)("Pose", Pose)("TalkPos", TalkPos);
}

Routine TalkWindowOperator::play(Handle<SceneObject>) {
    const auto stage = TalkResources::Instance();
    if (ShowWindow) {
        // Opening is waited for to its end, while closing gets only the single frame below.
        co_await run(stage->setWindow(TalkPos, type, stage->getTalkerPoseArrowOffset(Talker, Pose)));
    } else {
        stage->closeBalloon();
    }
    co_await nextFrame();
}

void EventHeartFaceOperator::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("addFigureState", addFigureState);
}

Routine EventHeartFaceOperator::play(Handle<SceneObject>) {
    const auto stage = TalkResources::Instance();
    stage->setGargoyleBreak(addFigureState);
    // The finishing call has to wait until the stage reports that the break is over.
    co_await until([&] { return !stage->isBreakingGargoyle(); });
    stage->finishGargoyleBreak();
}

} // namespace casebook
