/*
 * Declares a service whose public members hold plain values: the chosen slot and mystery, flags,
 * cards, states and counters. Nothing here ties one member to another, so code that reads them has
 * to expect any combination. The two small structs are the entries of its lists, and each type
 * passes on its own fields through describe.
 */
#pragma once

#include "frame/scenes/case/main_state.h"
#include "frame/service.h"
#include "frame/settings/language.h"
#include "save/mystery/figure_state.h"

namespace casebook {

struct DebugFlagParameter {
    int ID = 0;
    bool IsOn = false;

    void describe(Fields& fields);
};

struct DebugCardParameter {
    std::string Name;
    bool IsOwning = false;

    void describe(Fields& fields);
};

/// A developer's note of save values, kept for the whole run. The game does not read it.
class DebugSaveData final : public Service<DebugSaveData> {
public:
    eLanguage Language{};
    int SelectSlotID = 0;
    int SelectMysteryID = 0;

    std::vector<DebugFlagParameter> GameFlags;
    std::vector<DebugFlagParameter> MissFlags;
    std::vector<DebugCardParameter> Card;

    bool IsClear = false;
    bool IsNewClear = false;
    bool IsAppear = false;
    bool IsPlaying = false;
    bool IsCriminalMode = false;

    // Starts at Invalid, which tells an unset state from a chosen one. HeartState below has no
    // such mark and starts at State01.
    eMainState StartState = eMainState::Invalid;
    TalkParam::eFigureState HeartState = TalkParam::eFigureState::State01;
    bool Pro2Collect = false;

    int CollectNum = 0;
    int AnswerNum = 0;
    int DetectiveMinus = 0;
    int BreakNum = 0;
    int SleepNum = 0;
    int MaxChainCollectNum = 0;
    int CurrentChainCollectNum = 0;

    void describe(Fields& fields) override;

private:
    void created() override;
};

} // namespace casebook
