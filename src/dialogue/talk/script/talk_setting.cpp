/*
 * Lists the talk settings by name and looks up effect packs by their number in a script.
 */
#include "dialogue/talk/script/talk_setting.h"

namespace casebook {

void TalkEffectParam::describe(Fields& fields) {
    fields("Effect", Effect)("LoopCnt", LoopCnt)("Animation", Animation)("PlaySE", PlaySE);
}

void TalkQuestionParam::describe(Fields& fields) {
    fields("ChainIntervalTime", ChainIntervalTime);
}

void HeartFaceParam::describe(Fields& fields) {
    fields("BreakDamageSE", BreakDamageSE)("BreakDamageImpendingSE", BreakDamageImpendingSE);
    fields("HeartChap", HeartChap)("WaitHeartBreakSETime", WaitHeartBreakSETime)("HeartBreak", HeartBreak);
}

void TalkSetting::describe(Fields& fields) {
    fields("DebugLoop", DebugLoop)("DebugTalkCut", DebugTalkCut)("DebugTalkAutoSend", DebugTalkAutoSend);
    fields("message", message)("window", window)("talker", talker)("heartFace", heartFace);
    fields("EffectPackType", EffectPackType)("Question", Question);
    fields("MaskZPos", MaskZPos)("BlockZPos", BlockZPos)("TalkProdMaskZPos", TalkProdMaskZPos);
}

std::optional<TalkEffectParam> TalkSetting::getEffectType(TalkParam::eEffectPackType type) const {
    const auto index = static_cast<size_t>(type);
    // `Invalid` (-1) turns into a huge index and fails the check like any number past the end.
    // With three packs, `PackType_Element02` gives the last and `PackType_Element03` gives
    // nothing. The caller gets a copy, so changing it leaves the settings as they are.
    return index < EffectPackType.size() ? std::optional(EffectPackType[index]) : std::nullopt;
}

} // namespace casebook
