#pragma once

#include "frame/sound/sound_ids.h"
#include "save/mystery/figure_state.h"

#include <string>
#include <string_view>

/// The vocabulary of talks. Scripts store these enumerations by number, so their values are fixed.
namespace casebook::TalkParam {

inline constexpr std::string_view TalkerFixName = "Talker";
inline constexpr std::string_view PoseFixName = "pose";
inline constexpr std::string_view EyeFixName_R = "Reye_";
inline constexpr std::string_view EyeFixName_L = "Leye_";
inline constexpr std::string_view MouthFixName = "mouth_";
inline constexpr std::string_view FaceFixName = "face";

inline constexpr int PoseIDOffset_R = 0;
inline constexpr int PoseIDOffset_L = 1000;

inline constexpr int TalkerInvalid = -1;
/// In a script: the talker of the line before.
inline constexpr int TalkerContinue = -2;
/// The talker of a script that begins with `TalkerContinue`.
inline constexpr int TalkerDefaultValue = 1;

/// As a mouth count: the mouth moves until it is stopped.
inline constexpr int VOICE_INFINITY = 1000;
/// As a mouth count: the mouth moves as usual, without a voice.
inline constexpr int VOICE_SE_OFF = -1000;

// In a script, `Continue` keeps what the talker, or the line before, has.

enum class ePose {
    Invalid = -1,
    Normal,
    Delight,
    Distress,
    Anger,
    Sorrow,
    Pleasure,
    Other01,
    Other02,
    Other03,
    Other04,
    Other05,
    Continue
};

/// A pose as it is drawn for one side of the stage.
enum class ePoseDirection {
    Invalid = -1,
    Normal_R = PoseIDOffset_R,
    Delight_R,
    Distress_R,
    Anger_R,
    Sorrow_R,
    Pleasure_R,
    Other01_R,
    Other02_R,
    Other03_R,
    Other04_R,
    Other05_R,
    Normal_L = PoseIDOffset_L,
    Delight_L,
    Distress_L,
    Anger_L,
    Sorrow_L,
    Pleasure_L,
    Other01_L,
    Other02_L,
    Other03_L,
    Other04_L,
    Other05_L
};

enum class eTalkPosition { Invalid = -1, RightFront, RightBack, LeftFront, LeftBack, Continue, Num = Continue };

enum class ePartsType { EyeRight, EyeLeft, Mouth, Num, EyeBoth };

/// The number of lines of a page, minus one.
enum class eMessageWindowType { Invalid = -1, Line1, Line2, Line3, LineTypeNum };

enum class eWindowType {
    Invalid = -1,
    Normal,
    Spike,
    Think,
    Nothing,
    RadioWindow,
    RadioWindowWithLowSE,
    RadioWindowWithMiddleSE,
    RadioWindowWithHighSE,
    Continue,
    Num = Continue
};

enum class eSelectAnswerWord { Invalid = -1, One, Two, Three, Four, Five, PatternNum };

// clang-format off
/// An index into `TalkSetting::EffectPackType`.
enum class eEffectPackType {
    Invalid = -1,
    PackType_Element00, PackType_Element01, PackType_Element02, PackType_Element03, PackType_Element04,
    PackType_Element05, PackType_Element06, PackType_Element07, PackType_Element08, PackType_Element09,
    PackType_Element10, PackType_Element11, PackType_Element12, PackType_Element13, PackType_Element14,
    PackType_Element15, PackType_Element16, PackType_Element17, PackType_Element18, PackType_Element19,
    PackType_Element20, PackType_Element21, PackType_Element22, PackType_Element23, PackType_Element24,
    PackType_Element25, PackType_Element26, PackType_Element27, PackType_Element28, PackType_Element29,
    PackType_Element30, PackType_Element31, PackType_Element32, PackType_Element33, PackType_Element34,
    PackType_Element35, PackType_Element36, PackType_Element37, PackType_Element38, PackType_Element39,
    PackType_Element40, PackType_Element41, PackType_Element42, PackType_Element43, PackType_Element44,
    PackType_Element45, PackType_Element46, PackType_Element47, PackType_Element48, PackType_Element49,
    PackType_Element50,
};
// clang-format on

enum class eTalkerEffect {
    Invalid = -1,
    Star,
    Sweat,
    Klaxon,
    Surprise,
    Question,
    Splash,
    Radiance,
    Anger,
    Aware,
    Note,
    Light,
    Sloppy,
    Silence,
    Smoke,
    Heart,
    Speaker
};

enum class eTalkerAnimation { Invalid = -1, Shocked, Back, Damage, Walk };

/// What the answer arrows do after a line: whom of the other team they hit, and how hard.
enum class eArrowState {
    Invalid = -1,
    Stay,
    Front_DamageSmall,
    Front_DamageMiddle,
    Front_DamageLarge,
    Back_DamageSmall,
    Back_DamageMiddle,
    Back_DamageLarge,
    Both_DamageSmall,
    Both_DamageMiddle,
    Both_DamageLarge,
    Front_NoDamage,
    Back_NoDamage,
    Both_NoDamage
};

enum class eArrowDamageType { Invalid = -1, Small, Middle, Large, NoDamage, Num };

enum class eHeartType { Invalid = -1, Beat01, Beat02, Beat03, Beat04, Beat05, Beat06, Beat07, Beat08, Beat09, Beat10 };

/// The pose id of a pose object: that of the left side for a name such as "pose03_l".
int getPosePosition(std::string_view name, int pose);
ePoseDirection getPosePosition(ePose pose, eTalkPosition pos);
/// Such as "Anger_L". The left side's values are beyond those that the log knows by name.
std::string getDirectionName(ePoseDirection dir);

/// Whether it is one of the four places of the stage.
bool isStagePos(eTalkPosition pos);
bool isRightPos(eTalkPosition pos);
bool isRadioWindow(eWindowType type);
eSE getRadioSE(eWindowType type);

/// The name of the effect's object below the talk stage; empty for no effect.
std::string getEffectName(eTalkerEffect effect, eTalkPosition pos);
/// The name of the talker's clip; empty for no animation.
std::string getAnimName(eTalkerAnimation anim, eTalkPosition pos);
eArrowDamageType getDamageType(eArrowState state);

} // namespace casebook::TalkParam
