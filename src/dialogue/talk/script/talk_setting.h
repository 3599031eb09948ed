#pragma once

#include "dialogue/talk/script/talk_layout.h"
#include "frame/service.h"
#include "frame/sound/se_setting.h"

namespace casebook {

/// An effect pack: what a talker does as a line begins.
struct TalkEffectParam {
    TalkParam::eTalkerEffect Effect = TalkParam::eTalkerEffect::Invalid;
    int LoopCnt = 1;
    TalkParam::eTalkerAnimation Animation = TalkParam::eTalkerAnimation::Invalid;
    SESetting PlaySE;

    void describe(Fields& fields);
};

struct TalkQuestionParam {
    float ChainIntervalTime = 0.1f;

    void describe(Fields& fields);
};

struct HeartFaceParam {
    SESetting BreakDamageSE{true, eSE::SE_075_HeartFaceDamage};
    SESetting BreakDamageImpendingSE{true, eSE::SE_076_HeartFaceImpending};
    SESetting HeartChap{true, eSE::SE_077_HeartFaceLast_Chap};
    float WaitHeartBreakSETime = 0.4f;
    SESetting HeartBreak{true, eSE::SE_078_HeartFaceLast_Break};

    void describe(Fields& fields);
};

/// The settings of all talks.
class TalkSetting final : public Service<TalkSetting> {
public:
    /// Repeats every talk.
    bool DebugLoop = false;
    /// Ends every wait for a tap at once. With `DebugTalkAutoSend` it also drains a talk on the way to the title.
    bool DebugTalkCut = false;
    /// Sends pages without a tap.
    bool DebugTalkAutoSend = false;

    TalkMessageParam message;
    TalkMessageWindowParam window;
    TalkTalkerParam talker;
    HeartFaceParam heartFace;
    std::vector<TalkEffectParam> EffectPackType;
    float MaskZPos = 0;
    float BlockZPos = -199;
    float TalkProdMaskZPos = -209;
    TalkQuestionParam Question;

    void describe(Fields& fields) override;

    /// Empty for a type that has no pack.
    std::optional<TalkEffectParam> getEffectType(TalkParam::eEffectPackType type) const;

    // False while there are no settings.
    static bool isTalkCut() { return isInstance() && Instance()->DebugTalkCut; }
    static bool isAutoSend() { return isInstance() && Instance()->DebugTalkAutoSend; }
};

} // namespace casebook
