#pragma once

#include "dialogue/talk/stage/stage_battle.h"
#include "frame/service.h"

namespace casebook {

/// The talk stage. It is built up in layers, each of which uses only those before it:
///
///     TalkerRegistry   the talkers that are loaded
///     StagePlaces      who stands where
///     StageMoves       entrances, exits, poses and effect packs
///     StageSpeech      the balloon and its page
///     StageBattle      the answer arrows and the heart face
///
/// This last layer starts them up, and brings the mask and the input lock to the depth of a talk.
class TalkResources final : public Service<TalkResources, StageBattle> {
public:
    // The switches of the debug tools' editor for eyes and mouths. While it is on, no tap sends a page.
    bool debugPartsOperate = false;
    bool debugRepeatButton = false;
    float debugAddMovePartsValue = 0.01f;
    float debugAddScalePartsValue = 0.01f;

    void describe(Fields& fields) override;

    void setupMaskPos();
    void resetMaskPos();
    Routine setMask(bool enable, float duration);
    void setupBlockPos();
    void resetBlockPos();

    // From the design frame to the GUI's pixels, which count from the top left.
    static float getChange2DPosX(float pos_x);
    static float getChange2DPosY(float pos_y);

private:
    void created() override;
    void becameInstance() override;
    Routine firstRun() override;
    void guiPass() override;

    void noteOverlayPositions();

    Vec3 initMaskPos_{0};
    Vec3 initBlockPos_{0};
};

} // namespace casebook
