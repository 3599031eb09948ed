/*
 * Describes the position and reaction records and looks them up. Each reaction is a field of its
 * own, and the set-up methods copy these fields into a list in enum order, so that the getters can
 * use the enum value as an index. A set-up must therefore come after the fields are filled, and a
 * later change to a field shows only after another set-up.
 */
#include "dialogue/talk/talkers/pose_tables.h"

namespace casebook {
namespace {

// Covers the time before a set-up, when the list is empty, and a key past the end:
// `ePoseTiming::Num` is 7, while seven tables have the indices 0 to 6. A negative key turns into a
// huge index and gives nothing either.
template <class Enum>
std::optional<PosingTable> entryFor(Enum key, const std::vector<PosingTable>& tables) {
    const auto index = static_cast<size_t>(key);
    return index < tables.size() ? std::optional(tables[index]) : std::nullopt;
}

} // namespace

void WindowArrowPoseParam::describe(Fields& fields) {
    fields("bReverse", bReverse)("Offset", Offset);
}

void TalkerPositionSetting::describe(Fields& fields) {
    fields("Positioning", Positioning)("ShowPosition", ShowPosition)("HidePosition", HidePosition);
}

void TalkerPositionSettings::describe(Fields& fields) {
    fields("PosSettings", PosSettings);
}

// The result points into `PosSettings`, and holds only until that list changes.
const TalkerPositionSetting* TalkerPositionSettings::find(TalkParam::eTalkPosition pos) const {
    const auto entry = std::ranges::find(PosSettings, pos, &TalkerPositionSetting::Positioning);
    return entry == PosSettings.end() ? nullptr : &*entry;
}

void PosingTable::describe(Fields& fields) {
    fields("Pose", Pose)("EffectPackType", EffectPackType);
}

void QuetionPoseParam::describe(Fields& fields) {
    fields("QuestionShowSelectPoseTable", QuestionShowSelectPoseTable);
    fields("QuestionDecidePoseTable", QuestionDecidePoseTable);
    fields("QuestionCorrectPoseTable", QuestionCorrectPoseTable);
    fields("QuestionIncorrectPoseTable", QuestionIncorrectPoseTable);
    fields("QuestionAttackCorrectPoseTable", QuestionAttackCorrectPoseTable);
    fields("QuestionAttackIncorrectReflectPoseTable", QuestionAttackIncorrectReflectPoseTable);
    fields("QuestionAttackIncorrectDamagePoseTable", QuestionAttackIncorrectDamagePoseTable);
}

void QuetionPoseParam::setupQuestionPose() {
    // Must stay in the order of `ePoseTiming`: `AttackCorrect` is 4, so its table comes fifth.
    QuestionPoses = {QuestionShowSelectPoseTable,
                     QuestionDecidePoseTable,
                     QuestionCorrectPoseTable,
                     QuestionIncorrectPoseTable,
                     QuestionAttackCorrectPoseTable,
                     QuestionAttackIncorrectReflectPoseTable,
                     QuestionAttackIncorrectDamagePoseTable};
}

std::optional<PosingTable> QuetionPoseParam::getQuestionPose(ePoseTiming timing) const {
    return entryFor(timing, QuestionPoses);
}

void ArrowPoseParam::describe(Fields& fields) {
    fields("ArrowDamageSmallTable", ArrowDamageSmallTable)("ArrowDamageMiddleTable", ArrowDamageMiddleTable);
    fields("ArrowDamageLargeTable", ArrowDamageLargeTable)("ArrowNoDamageTable", ArrowNoDamageTable);
}

void ArrowPoseParam::setupArrowPose() {
    // The order must match the values of `eArrowDamageType`, which `getArrowPose` uses as indices.
    arrowPoses = {ArrowDamageSmallTable, ArrowDamageMiddleTable, ArrowDamageLargeTable, ArrowNoDamageTable};
}

std::optional<PosingTable> ArrowPoseParam::getArrowPose(TalkParam::eArrowDamageType type) const {
    return entryFor(type, arrowPoses);
}

} // namespace casebook
