/*
 * Names the kinds of sound, the channels and the sounds themselves. The channel values serve as
 * indices and their `Max` as array sizes, so the order of the enumerators matters to the player.
 * The sound ids are keys that the player looks up to find a clip.
 */
#pragma once

namespace casebook {

// `All` is a wildcard that matches both kinds, not a kind that a channel can have.
enum class eAudio { All = -1, BGM, SE, Max };
// `Max` is also the number of music channels, so a new channel belongs before it.
enum class eBGMAudio { One, Two, Max };
// In the player's array these follow the music channels: `Loop1` is 2 here, and lands at 2 + 2 =
// 4.
enum class eSEAudio { OneShot1, OneShot2, Loop1, Loop2, Max };

// The number in a name is the sound's catalogue number, not its value. Which clip an id has is up to scene data.
// clang-format off
enum class eBGM {
    // Keeps "no music" apart from the first title, whose value is 0.
    Invalid = -1,
    BGM_001_Title, BGM_002_MysterySelect, BGM_003_MysteryPrediction, BGM_004_MysteryStart, BGM_005_NormalMystery,
    BGM_006_FunnyMystery, BGM_007_HorrorMystery, BGM_008_Battle, BGM_009_Intro, BGM_010_Climax, BGM_011_Story,
    BGM_012_Quiz, BGM_013_Clear, BGM_014_Spot, BGM_015_Prod, BGM_016_Ending, BGM_017_Clear2, BGM_018_, BGM_019_Radio,
    BGM_020_Rain,
    Max,
};

// Values follow the order of the list, not the numbers: `SE_010_TouchArrow` is 7 and `SE_008_` is
// 10. A name inserted in the middle shifts the values after it, up to `SE_END`.
enum class eSE {
    Invalid = -1,
    SE_001_LDicede, SE_002_GameStart, SE_003_Dicede, SE_004_Return, SE_005_SVoice, SE_006_MVoide, SE_007_LVoice,
    SE_010_TouchArrow, SE_011_AppearCard, SE_014_TouchMarker, SE_008_, SE_009_, SE_012_, SE_013_, SE_015_, SE_016_,
    SE_017_, SE_018_, SE_019_, SE_020_, SE_021_, SE_022_UnLock, SE_023_ClearMystery, SE_024_, SE_025_, SE_026_,
    SE_027_, SE_028_, SE_029_, SE_030_, SE_031_, SE_032_, SE_033_, SE_034_, SE_035_, SE_036_, SE_037_, SE_038_,
    SE_039_, SE_040_, SE_041_, SE_042_, SE_043_, SE_044_, SE_045_, SE_046_, SE_047_, SE_048_, SE_049_, SE_050_,
    SE_051_, SE_052_, SE_053_, SE_054_, SE_055_, SE_056_, SE_057_, SE_058_, SE_059_, SE_060_, SE_061_, SE_062_,
    SE_063_, SE_064_, SE_065_, SE_066_, SE_067_, SE_068_, SE_069_, SE_070_PlayerArrowSet, SE_071_PlayerArrowAttack,
    SE_072_CriminalArrowSet, SE_073_CriminalArrowAttack, SE_074_GuardArrow, SE_075_HeartFaceDamage,
    SE_076_HeartFaceImpending, SE_077_HeartFaceLast_Chap, SE_078_HeartFaceLast_Break, SE_079_DrawBigArrow, SE_080_,
    SE_081_, SE_082_, SE_083_, SE_084_, SE_085_, SE_END,

    // Starts a second block at 200, well clear of `SE_END` at 85. Gaps in the names are not gaps
    // in the values: `EVE_111_` is 211 and `EVE_115_` is 212.
    EVE_100_ = 200, EVE_101_, EVE_102_, EVE_103_, EVE_104_, EVE_105_, EVE_106_, EVE_107_, EVE_108_, EVE_109_,
    EVE_110_, EVE_111_, EVE_115_, EVE_116_, EVE_117_, EVE_118_, EVE_119_, EVE_120_, EVE_121_, EVE_122_, EVE_123_,
    EVE_124_, EVE_125_, EVE_126_, EVE_127_, EVE_130_, EVE_131_, EVE_132_, EVE_133_, EVE_134_, EVE_135_, EVE_END,
};
// clang-format on

} // namespace casebook
