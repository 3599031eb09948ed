#pragma once

#include "dialogue/talk/commands/production_data.h"
#include "frame/sound/se_data.h"

namespace casebook {

/// A cut-in within a talk: clips and commands in order, with timed sounds, in front of the frozen stage. It leaves the
/// snapshot shown, for the talk to remove.
class EventTalkProduction final : public EventItemBase {
public:
    std::vector<ProductionData> Datas;
    std::vector<SEData> SEDatas;
    bool IsRenderBG = true;
    /// Brings the mask in front of the talkers, for `MaskOffTime` seconds.
    bool IsMask = true;
    float MaskOffTime = 0;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

private:
    Routine firstRun() override;

    void setUpSteps();
    Routine bringMaskForward();
    Routine playSteps(std::vector<ProductionData> steps);

    bool isSetUp_ = false;
};

} // namespace casebook
