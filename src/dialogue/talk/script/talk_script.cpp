/*
 * Lists the fields of the talk records by name, writes the records to the log, and hands a stage
 * arrangement to `TalkResources` as reservations. The four places are separate optional members,
 * and a table of member pointers lets the code reach them by position number. An empty place means
 * that the arrangement says nothing about it.
 */
#include "dialogue/talk/script/talk_script.h"

#include "dialogue/talk/stage/talk_resources.h"
#include "frame/log/debug.h"

namespace casebook {
namespace {

using TalkParam::eTalkPosition;

/// In the order of `eTalkPosition`.
constexpr std::array places{&PositioningParam::RightFront, &PositioningParam::RightBack, &PositioningParam::LeftFront,
                            &PositioningParam::LeftBack};

} // namespace

void TalkPositionParam::describe(Fields& fields) {
    fields("Talker", Talker)("Pose", Pose)("state_", state_);
}

TalkParam::ePoseDirection TalkPositionParam::getPoseDir(eTalkPosition pos) const {
    // The direction isn't stored, because the same pose is drawn differently on each side; the
    // caller supplies the position.
    return TalkParam::getPosePosition(Pose, pos);
}

void TalkPositionParam::debugOutput() const {
    Debug::Log("Talker = {}", Talker);
    Debug::Log("Pose = {}", Pose);
    Debug::Log("State = {}", state_);
}

void PositioningParam::describe(Fields& fields) {
    fields("RightFront", RightFront)("RightBack", RightBack)("LeftFront", LeftFront)("LeftBack", LeftBack);
}

void PositioningParam::createParam(eTalkPosition pos) {
    // The check must come before the lookup: `Invalid` (-1) or `Continue` (4) would index outside
    // the four-entry table.
    if (TalkParam::isStagePos(pos)) {
        auto& place = this->*places[static_cast<size_t>(pos)];
        // A place that is already filled keeps its talker, pose and state; only an empty one gets
        // the defaults.
        place = place.value_or(TalkPositionParam());
    }
}

void PositioningParam::setParam(eTalkPosition pos, int talker, TalkParam::ePose pose) {
    // Fills the place first, so that the optional can be dereferenced below.
    createParam(pos);
    if (TalkParam::isStagePos(pos)) {
        auto& place = this->*places[static_cast<size_t>(pos)];
        // `state_` is left alone, so a place that was in `Escape` stays so under its new talker.
        place->Talker = talker;
        place->Pose = pose;
    }
}

void PositioningParam::applyPositioning() const {
    for (size_t i = 0; i < places.size(); ++i) {
        if (const auto& place = this->*places[i]) {
            // The table index doubles as the position number, which is why the table must keep the
            // order of `eTalkPosition`.
            setPositioning(*place, static_cast<eTalkPosition>(i));
        }
    }
}

void PositioningParam::setPositioning(const TalkPositionParam& param, eTalkPosition pos) {
    if (param.Talker != TalkParam::TalkerInvalid && param.Pose != TalkParam::ePose::Invalid) {
        // Only talker, pose and position are passed on; the `state_` of the place is not.
        TalkResources::Instance()->setReserveTalkerToSetPositioning(param.Talker, param.Pose, pos);
    }
}

void PositioningParam::debugOutput() const {
    for (size_t i = 0; i < places.size(); ++i) {
        if (const auto& place = this->*places[i]) {
            Debug::Log("{} Param ", static_cast<eTalkPosition>(i));
            place->debugOutput();
        }
    }
}

void TalkEventInitParam::describe(Fields& fields) {
    fields("initPositioning", initPositioning)("initHeartType", initHeartType);
}

void TalkEventInitParam::debugOutput() const {
    initPositioning.debugOutput();
    Debug::Log("initHeartType = {}", initHeartType);
}

void TalkEventParam::describe(Fields& fields) {
    // The order matches the declaration of the struct. A new field needs a line here and one in
    // `debugOutput`.
    fields("messageID", messageID)("talker", talker)("pose", pose)("pos", pos)("window", window)("effType", effType);
    fields("arrowMsgID", arrowMsgID)("arrowState", arrowState)("heartType", heartType);
    fields("addFigureState", addFigureState)("mouthCnt", mouthCnt)("fontScale", fontScale);
}

void TalkEventParam::debugOutput() const {
    Debug::Log("Message ID = {}", messageID);
    Debug::Log("Talker     = {}", talker);
    Debug::Log("Pose       = {}", pose);
    Debug::Log("Position   = {}", pos);
    Debug::Log("WindowType = {}", window);
    Debug::Log("EffectType = {}", effType);
    Debug::Log("arrowMsgID = {}", arrowMsgID);
    Debug::Log("arrowState = {}", arrowState);
    Debug::Log("heartType = {}", heartType);
    Debug::Log("addFigureState = {}", addFigureState);
    Debug::Log("mouthCnt = {}", mouthCnt);
    Debug::Log("FontScale = {}", fontScale);
}

void EventParserArray::describe(Fields& fields) {
    fields("eventCode", eventCode)("InitParam", InitParam)("EventParam", EventParam);
}

} // namespace casebook
