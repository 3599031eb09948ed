#pragma once

#include "dialogue/talk/script/anim_param.h"
#include "dialogue/talk/script/talk_param.h"
#include "frame/vocabulary.h"

// The measures and times of the talk stage. A "speed" is a time in seconds. A position that is not on the stage gives
// zero throughout.
namespace casebook {

/// Where the text and the send icon stand in the balloon.
struct TalkMessageParam {
    /// One for each number of lines, but only the third counts.
    std::array<Vec3, 3> TalkerLeftMessageWindowOffset{};
    std::array<Vec3, 3> TalkerRightMessageWindowOffset{};
    Vec3 SendIconOffset{0, -20, 0};

    void describe(Fields& fields);
    Vec3 getOffsetPosition(TalkParam::eMessageWindowType line, TalkParam::eTalkPosition pos) const;
};

/// The balloon: a row of overlapping clouds, with an arrow for a tail.
struct TalkMessageWindowParam {
    Vec2 TalkerRightFrontWindowPos{240, 70};
    Vec2 TalkerRightBackWindowPos{120, 70};
    Vec2 TalkerLeftFrontWindowPos{-240, 70};
    Vec2 TalkerLeftBackWindowPos{-120, 70};
    Vec2 TalkerRightFrontEscapeWindowPos{240, 70};
    Vec2 TalkerRightBackEscapeWindowPos{120, 70};
    Vec2 TalkerLeftFrontEscapeWindowPos{-240, 70};
    Vec2 TalkerLeftBackEscapeWindowPos{-120, 70};
    float BetweenArrowAndWindowOffsetY = 64;
    float ScalingSpeed = 0.02f;
    float ScaleSize = 1.25f;
    float OneCloudSizeWidth = 192;
    float OneCloudSizeHeight = 96;
    float ChainCloudSticking = 64;
    float OneArrowSizeHeight = 128;
    Vec2 RightFrontArrowOffset{-48, -10};
    Vec2 RightBackArrowOffset{-48, -10};
    Vec2 LeftFrontArrowOffset{48, -10};
    Vec2 LeftBackArrowOffset{48, -10};

    void describe(Fields& fields);
    Vec2 getWindowPos(TalkParam::eTalkPosition pos, bool bEscape) const;
    Vec2 getArrowOffset(TalkParam::eTalkPosition pos) const;
    /// The width that one more cloud adds.
    float getValidSize() const { return OneCloudSizeWidth - ChainCloudSticking; }
};

struct TalkTalkerParam {
    float TalkerFrontPos_Z = -20;
    float TalkerBackPos_Z = -10;
    float ChangePoseFadeOutSpeed = 0.1f;
    float ChangePoseFadeInSpeed = 0.2f;
    float ChangePoseFadeInStartAlpha = 0.5f;
    float SlideInSpeed = 0.8f;
    float EscapeSlideInSpeed = 0.5f;
    AnimParam EyeParam;
    float MouthSpeed = 0.03f;
    float EscapeOffsetX_RightFront = 150;
    float EscapeOffsetX_RightBack = 150;
    float EscapeOffsetX_LeftFront = -150;
    float EscapeOffsetX_LeftBack = -150;

    void describe(Fields& fields);
    float getTalkerPos_Z(TalkParam::eTalkPosition pos) const;
    float getEscapeOffsetX(TalkParam::eTalkPosition pos) const;
};

} // namespace casebook
