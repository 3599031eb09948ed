/*
 * Looks up where things go for a talker's place on the stage: windows, arrows, depth and the way a
 * talker escapes. The getters hand a list of four values to atPosition(), which picks one by the
 * number of the position. The lists must therefore keep the order of eTalkPosition. A position off
 * the stage gives zero and no error.
 */
#include "dialogue/talk/script/talk_layout.h"

namespace casebook {
namespace {

using TalkParam::eTalkPosition;

/// The values stand in the order right front, right back, left front, left back.
template <class T>
T atPosition(eTalkPosition pos, const T (&values)[4]) {
    // The position is the index: left front is 2 and takes the third value. isStagePos() is the
    // bounds check, so it may hold for 0 to 3 and nothing else.
    return TalkParam::isStagePos(pos) ? values[static_cast<int>(pos)] : T(0);
}

} // namespace

void TalkMessageParam::describe(Fields& fields) {
    fields("TalkerLeftMessageWindowOffset", TalkerLeftMessageWindowOffset);
    fields("TalkerRightMessageWindowOffset", TalkerRightMessageWindowOffset)("SendIconOffset", SendIconOffset);
}

// The kind of window is not used, so the offset is the same for windows of every size.
Vec3 TalkMessageParam::getOffsetPosition(TalkParam::eMessageWindowType, eTalkPosition pos) const {
    // The last entry counts. Both lists are read before the position is looked at, so neither may
    // be empty, even if talkers stand on one side only.
    const Vec3 right = TalkerRightMessageWindowOffset.back();
    const Vec3 left = TalkerLeftMessageWindowOffset.back();
    // Front and back share the offset of their side.
    return atPosition(pos, {right, right, left, left});
}

void TalkMessageWindowParam::describe(Fields& fields) {
    fields("TalkerRightFrontWindowPos", TalkerRightFrontWindowPos);
    fields("TalkerRightBackWindowPos", TalkerRightBackWindowPos)("TalkerLeftFrontWindowPos", TalkerLeftFrontWindowPos);
    fields("TalkerLeftBackWindowPos", TalkerLeftBackWindowPos);
    fields("TalkerRightFrontEscapeWindowPos", TalkerRightFrontEscapeWindowPos);
    fields("TalkerRightBackEscapeWindowPos", TalkerRightBackEscapeWindowPos);
    fields("TalkerLeftFrontEscapeWindowPos", TalkerLeftFrontEscapeWindowPos);
    fields("TalkerLeftBackEscapeWindowPos", TalkerLeftBackEscapeWindowPos);
    fields("BetweenArrowAndWindowOffsetY", BetweenArrowAndWindowOffsetY)("ScalingSpeed", ScalingSpeed);
    fields("ScaleSize", ScaleSize)("OneCloudSizeWidth", OneCloudSizeWidth)("OneCloudSizeHeight", OneCloudSizeHeight);
    fields("ChainCloudSticking", ChainCloudSticking)("OneArrowSizeHeight", OneArrowSizeHeight);
    fields("RightFrontArrowOffset", RightFrontArrowOffset)("RightBackArrowOffset", RightBackArrowOffset);
    fields("LeftFrontArrowOffset", LeftFrontArrowOffset)("LeftBackArrowOffset", LeftBackArrowOffset);
}

Vec2 TalkMessageWindowParam::getWindowPos(eTalkPosition pos, bool bEscape) const {
    // The escape positions are a full second set, so a place added to one list needs its value in
    // the other too.
    if (bEscape) {
        return atPosition(pos, {TalkerRightFrontEscapeWindowPos, TalkerRightBackEscapeWindowPos,
                                TalkerLeftFrontEscapeWindowPos, TalkerLeftBackEscapeWindowPos});
    }
    return atPosition(
        pos, {TalkerRightFrontWindowPos, TalkerRightBackWindowPos, TalkerLeftFrontWindowPos, TalkerLeftBackWindowPos});
}

Vec2 TalkMessageWindowParam::getArrowOffset(eTalkPosition pos) const {
    return atPosition(pos, {RightFrontArrowOffset, RightBackArrowOffset, LeftFrontArrowOffset, LeftBackArrowOffset});
}

void TalkTalkerParam::describe(Fields& fields) {
    fields("TalkerFrontPos_Z", TalkerFrontPos_Z)("TalkerBackPos_Z", TalkerBackPos_Z);
    fields("ChangePoseFadeOutSpeed", ChangePoseFadeOutSpeed)("ChangePoseFadeInSpeed", ChangePoseFadeInSpeed);
    fields("ChangePoseFadeInStartAlpha", ChangePoseFadeInStartAlpha)("SlideInSpeed", SlideInSpeed);
    fields("EscapeSlideInSpeed", EscapeSlideInSpeed)("EyeParam", EyeParam)("MouthSpeed", MouthSpeed);
    fields("EscapeOffsetX_RightFront", EscapeOffsetX_RightFront)("EscapeOffsetX_RightBack", EscapeOffsetX_RightBack);
    fields("EscapeOffsetX_LeftFront", EscapeOffsetX_LeftFront)("EscapeOffsetX_LeftBack", EscapeOffsetX_LeftBack);
}

float TalkTalkerParam::getTalkerPos_Z(eTalkPosition pos) const {
    // Depth depends on front or back alone; left and right share it.
    return atPosition(pos, {TalkerFrontPos_Z, TalkerBackPos_Z, TalkerFrontPos_Z, TalkerBackPos_Z});
}

float TalkTalkerParam::getEscapeOffsetX(eTalkPosition pos) const {
    // Unlike the depth, this differs for all four places, so left and right can be given offsets
    // of their own.
    return atPosition(
        pos, {EscapeOffsetX_RightFront, EscapeOffsetX_RightBack, EscapeOffsetX_LeftFront, EscapeOffsetX_LeftBack});
}

} // namespace casebook
