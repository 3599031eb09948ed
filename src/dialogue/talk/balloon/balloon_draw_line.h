#pragma once

#include "dialogue/talk/talkers/pose_tables.h"

namespace platform {
class Renderer;
} // namespace platform

namespace casebook {

using Renderers = std::vector<Handle<platform::Renderer>>;

/// The clouds that can stand at one place of a row.
struct BalloonBlock {
    std::vector<Handle<SceneObject>> BlockType;
    /// The renderers of each.
    std::vector<Renderers> BlockTypeMesh;

    void describe(Fields& fields);
};

/// One of the balloon's tails.
struct WindowArrowParam {
    Handle<SceneObject> arrow;
    Renderers mesh;
};

/// One size of balloon: a row of clouds that runs from its object towards the middle of the stage, a tail, and spikes
/// for a shout. Clouds and tails are shown and hidden by their renderers.
class BalloonDrawLine final : public Component {
public:
    static constexpr size_t BLOCK_LINE_NUM = 4;
    using Blocks = std::array<BalloonBlock, BLOCK_LINE_NUM>;

    TalkParam::eMessageWindowType lineType = TalkParam::eMessageWindowType::Line1;
    Handle<SceneObject> spikeR_Talker;
    Handle<SceneObject> spikeL_Talker;
    Handle<SceneObject> ArrowR;
    Handle<SceneObject> ArrowR_Reverse;
    Handle<SceneObject> ArrowL;
    Handle<SceneObject> ArrowL_Reverse;
    Handle<SceneObject> ThinkArrowR;
    Handle<SceneObject> ThinkArrowR_Reverse;
    Handle<SceneObject> ThinkArrowL;
    Handle<SceneObject> ThinkArrowL_Reverse;
    /// The clouds that are copied for each place of the row.
    BalloonBlock UseBlockR;
    BalloonBlock UseBlockL;

    void describe(Fields& fields) override;

    static WindowArrowParam initArrow(const Handle<SceneObject>& arrow);
    static void setShowArray(bool show, const Renderers& renderers);
    static bool isArrowRight(TalkParam::eTalkPosition pos) { return TalkParam::isRightPos(pos); }

    void createBlocks();
    /// Copies the preset for each place that has no clouds yet.
    void createInsBlock(Blocks& blocks, const BalloonBlock& preset_blocks);
    void setHiddenAll();
    void setHiddenArrowAll();

    /// Lays it out for a talker at `talk_pos`, with clouds picked at random.
    void setup(Vec2 pos, TalkParam::eWindowType window_type, TalkParam::eTalkPosition talk_pos,
               WindowArrowPoseParam arrow_param);
    /// Grows from nothing.
    Routine popup(float scale_size, float duration);
    void popupQuick(float scale_size) { object().setLocalScale(Vec3(scale_size)); }
    void closeQuick() { setHiddenAll(); }

    // The ends of the row, at the height of its origin.
    Vec3 getPosLeft() const { return nowArrowDir < 0 ? farEnd() : object().position(); }
    Vec3 getPosRight() const { return nowArrowDir > 0 ? farEnd() : object().position(); }
    float getScaleSize() const { return object().localScale().x; }
    float getCurrentZ() const { return object().depth(); }

private:
    struct Tails {
        WindowArrowParam normal;
        WindowArrowParam mirrored;
    };

    /// What is shown for the talkers of one side.
    struct Side {
        Tails speech;
        Tails thought;
        Handle<SceneObject> spike;
        Blocks blocks;
    };

    void created() override;
    Routine firstRun() override;

    void layOutClouds(const Blocks& blocks);
    Vec3 farEnd() const;

    Side right_;
    Side left_;
    int nowBlockCnt = 0;
    /// The way that the row runs: -1 is to the left.
    float nowArrowDir = 1;
};

} // namespace casebook
