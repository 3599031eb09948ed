/*
 * Turns the stored talk enumerations into what the stage works with: pose directions, object and
 * clip names, radio sounds and damage sizes. The functions keep no state and lean on the numeric
 * order of the enumerators, through range checks, table indexes and offsets. Inserting or
 * reordering a value therefore changes results here as well as in stored scripts.
 */
#include "dialogue/talk/script/talk_param.h"

#include "frame/log/debug.h"

namespace casebook::TalkParam {
namespace {

/// A name that ends in an underscore has a version for each side.
std::string forSide(std::string_view name, bool isRight) {
    // "Ef_klaxon_" becomes "Ef_klaxon_r" on the right, while "Ef_star" stays as it is.
    return format("{}{}", name, !name.ends_with('_') ? "" : isRight ? "r" : "l");
}

} // namespace

int getPosePosition(std::string_view name, int pose) {
    // The eighth character decides, so "pose03_l" with pose 3 gives 1003. A shorter name counts as
    // right.
    return pose + (name.size() > 7 && name[7] == 'l' ? PoseIDOffset_L : PoseIDOffset_R);
}

ePoseDirection getPosePosition(ePose pose, eTalkPosition pos) {
    if (!isStagePos(pos)) {
        return ePoseDirection::Invalid;
    }
    // Anger is 3, so it gives 3 (`Anger_R`) on the right and 1003 (`Anger_L`) on the left.
    return static_cast<ePoseDirection>(static_cast<int>(pose) + (isRightPos(pos) ? PoseIDOffset_R : PoseIDOffset_L));
}

std::string getDirectionName(ePoseDirection dir) {
    const int value = static_cast<int>(dir);
    if (value < PoseIDOffset_L) {
        return platform::nameOf(dir);
    }
    return platform::format("{}_L", static_cast<ePose>(value - PoseIDOffset_L));
}

bool isStagePos(eTalkPosition pos) {
    return pos >= eTalkPosition::RightFront && pos <= eTalkPosition::LeftBack;
}

bool isRightPos(eTalkPosition pos) {
    return pos == eTalkPosition::RightFront || pos == eTalkPosition::RightBack;
}

bool isRadioWindow(eWindowType type) {
    // Holds only while the four radio types stay next to each other in the enumeration.
    return type >= eWindowType::RadioWindow && type <= eWindowType::RadioWindowWithHighSE;
}

eSE getRadioSE(eWindowType type) {
    switch (type) {
        case eWindowType::RadioWindowWithLowSE: return eSE::SE_005_SVoice;
        case eWindowType::RadioWindowWithMiddleSE: return eSE::SE_006_MVoide;
        case eWindowType::RadioWindowWithHighSE: return eSE::SE_007_LVoice;
        // A plain `RadioWindow` ends here too: it is a radio window without a sound.
        default: return eSE::Invalid;
    }
}

std::string getEffectName(eTalkerEffect effect, eTalkPosition pos) {
    constexpr std::string_view names[] = {"Ef_star",     "Ef_sweat",   "Ef_klaxon_",  "Ef_surprise",
                                          "Ef_question", "Ef_splash_", "Ef_radiance", "Ef_anger",
                                          "Ef_aware_",   "Ef_note",    "Ef_light",    "Ef_sloppy",
                                          "Ef_silence",  "Ef_smoke",   "Ef_heart",    "Ef_speaker_"};
    const auto index = static_cast<size_t>(effect);
    // `Invalid` is -1, which as a size_t is larger than any index and so gives the empty name.
    return index < std::size(names) ? forSide(names[index], isRightPos(pos)) : "";
}

std::string getAnimName(eTalkerAnimation anim, eTalkPosition pos) {
    constexpr std::string_view names[] = {"shocked_", "back_", "character_damage_", "walk_"};
    if (const auto index = static_cast<size_t>(anim); index < std::size(names)) {
        return forSide(names[index], pos <= eTalkPosition::RightBack);
    }
    // `Invalid` is an ordinary "no animation" and passes silently; only an unknown number is
    // logged.
    if (anim != eTalkerAnimation::Invalid) {
        Debug::LogWarning("Not Supported Animation {}", anim);
    }
    return "";
}

eArrowDamageType getDamageType(eArrowState state) {
    using enum eArrowState;
    if (state >= Front_DamageSmall && state <= Both_DamageLarge) {
        // Each of the three targets has the three sizes in a row.
        return static_cast<eArrowDamageType>((static_cast<int>(state) - static_cast<int>(Front_DamageSmall)) % 3);
    }
    // `Stay` has no damage type and comes out as `Invalid`, so callers must sort it out
    // beforehand.
    return state >= Front_NoDamage && state <= Both_NoDamage ? eArrowDamageType::NoDamage : eArrowDamageType::Invalid;
}

} // namespace casebook::TalkParam
