#pragma once

#include "frame/vocabulary.h"

namespace casebook {

class ColorMessageDraw;
class MainStartCache;

struct EvaluationJudgment {
    static constexpr float Unmeasurable = -1;

    /// The share of correct answers, from 0 to 1; `Unmeasurable` once the answers have filled their counter.
    static float getCollectPercent(int collect_num, int answer_num, bool output_debug);
};

/// Shows the share of correct answers.
class EvaluationSetting final : public Component {
public:
    Handle<ColorMessageDraw> CollectAnswerPercentText;
    std::string PointColorCode = "[#000000]";
    int UnmeasurableMsgID = 4610;

    void describe(Fields& fields) override;
    void setupTypeParam(float collect_percent) const;
};

/// As the evaluation starts, hands the case's share of correct answers to the display and to the rank command, and
/// then releases the case's record. Without a display it does nothing.
class EvaluationJudgeSetting final : public Component {
public:
    // For the debug overlay alone.
    int MinCardNum = 0;
    int MaxCardNum = 0;

    /// Stands for the object with the `EvaluationSetting`.
    Handle<MainStartCache> EvaluationSettingObj;
    /// Stands for the object with the `EventEvaluationRank`.
    Handle<MainStartCache> RankEventObj;

    void describe(Fields& fields) override;

private:
    Routine firstRun() override;
};

} // namespace casebook
