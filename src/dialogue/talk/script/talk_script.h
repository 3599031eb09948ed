#pragma once

#include "dialogue/talk/script/talk_param.h"
#include "frame/vocabulary.h"

namespace casebook {

/// Who stands at one place of the stage.
struct TalkPositionParam {
    enum class eState { Normal, Escape };

    int Talker = TalkParam::TalkerInvalid;
    TalkParam::ePose Pose = TalkParam::ePose::Invalid;
    eState state_ = eState::Normal;

    void describe(Fields& fields);

    void setState(eState state) { state_ = state; }
    eState getState() const { return state_; }
    bool isStateEscape() const { return state_ == eState::Escape; }
    void clear() { *this = {}; }
    TalkParam::ePoseDirection getPoseDir(TalkParam::eTalkPosition pos) const;
    void debugOutput() const;
};

/// An arrangement of the stage's four places.
struct PositioningParam {
    std::optional<TalkPositionParam> RightFront;
    std::optional<TalkPositionParam> RightBack;
    std::optional<TalkPositionParam> LeftFront;
    std::optional<TalkPositionParam> LeftBack;

    void describe(Fields& fields);

    // These two pass over a position that is not on the stage.
    void createParam(TalkParam::eTalkPosition pos);
    void setParam(TalkParam::eTalkPosition pos, int talker, TalkParam::ePose pose);

    /// Reserves its places on the talk stage, for the talkers to come in together.
    void applyPositioning() const;
    /// Nothing is reserved without both a talker and a pose.
    static void setPositioning(const TalkPositionParam& param, TalkParam::eTalkPosition pos);

    void debugOutput() const;
};

/// How the stage looks when a talk begins.
struct TalkEventInitParam {
    PositioningParam initPositioning;
    TalkParam::eHeartType initHeartType = TalkParam::eHeartType::Invalid;

    void describe(Fields& fields);
    void debugOutput() const;
};

/// One line of a talk. The fields stand in the order of the authoring text.
struct TalkEventParam {
    int messageID = 0;
    int talker = TalkParam::TalkerInvalid;
    TalkParam::ePose pose = TalkParam::ePose::Invalid;
    TalkParam::eTalkPosition pos = TalkParam::eTalkPosition::RightFront;
    TalkParam::eWindowType window = TalkParam::eWindowType::Normal;
    TalkParam::eEffectPackType effType = TalkParam::eEffectPackType::Invalid;
    /// The first message of the line's answer arrows, or -1.
    int arrowMsgID = -1;
    TalkParam::eArrowState arrowState = TalkParam::eArrowState::Invalid;
    TalkParam::eHeartType heartType = TalkParam::eHeartType::Invalid;
    int addFigureState = 0;
    /// How often the mouth opens; -1 goes by the number of lines. See also `VOICE_INFINITY` and `VOICE_SE_OFF`.
    int mouthCnt = -1;
    float fontScale = 1;

    void describe(Fields& fields);
    void debugOutput() const;
};

/// One stored talk.
struct EventParserArray {
    std::string eventCode;
    TalkEventInitParam InitParam;
    std::vector<TalkEventParam> EventParam;

    void describe(Fields& fields);
};

} // namespace casebook
