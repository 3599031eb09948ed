#pragma once

// Times are in seconds.
namespace casebook {

struct FadeParam {
    static constexpr float Default_FadeDurationTime = 0.5f;
};

struct FlashParam {
    static constexpr float Default_FlashInTime = 0.5f;
    static constexpr float Default_FlashWaitTime = 0.5f;
    static constexpr float Default_FlashOutTime = 0.2f;
};

struct MaskParam {
    /// What a command does with the dimming mask: leave it, fade it in, fade it out.
    enum class eSettingType { Through, On, Off };

    static constexpr float Default_FadeDurationTime = 0.15f;
};

struct EventParam {
    static constexpr int FlagNum = 1024;
};

struct QuestionParam {
    static constexpr int LevelMax = 2;
};

} // namespace casebook
