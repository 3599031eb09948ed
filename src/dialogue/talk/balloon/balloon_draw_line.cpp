/*
 * Builds a balloon from a row of cloud sprites, with one tail and, for a shout, a spike on the
 * talker's side. `createBlocks` copies the preset clouds to the places of both sides; each `setup`
 * then hides everything, picks a side, places a tail and lays out the row, and `popup` or
 * `popupQuick` sets the scale. `setup` leaves the row's direction in `nowArrowDir` and its length
 * in `nowBlockCnt`, and `farEnd` measures by these, so the ends of the row are meaningful only
 * after it.
 */
#include "dialogue/talk/balloon/balloon_draw_line.h"

#include "dialogue/talk/script/talk_setting.h"
#include "frame/log/debug.h"
#include "platform/base/random.h"
#include "platform/graphics/sprite.h"
#include "platform/motion/tween.h"
#include "platform/scenes/clone.h"

namespace casebook {
namespace {

using platform::Anchor;

constexpr int cloudsInARow = 3;
/// Each cloud lies this much in front of the one before.
constexpr float cloudDepth = -0.1f;

// Looked up at each use, so `TalkSetting` must exist before `setup` or `farEnd` is called.
const TalkMessageWindowParam& measures() {
    return TalkSetting::Instance()->window;
}

void anchorSprites(const Handle<SceneObject>& root, Anchor anchor) {
    if (root) {
        for (const auto& sprite : root->getAllInTree<platform::Sprite>(Include::Inactive)) {
            sprite->setAnchor(anchor);
        }
    }
}

void showSpike(const Handle<SceneObject>& spike, bool show) {
    if (spike) {
        spike->setActiveWithChildren(show);
    }
}

} // namespace

void BalloonBlock::describe(Fields& fields) {
    fields("BlockType", BlockType);
}

void BalloonDrawLine::describe(Fields& fields) {
    fields("lineType", lineType)("spikeR_Talker", spikeR_Talker)("spikeL_Talker", spikeL_Talker);
    fields("ArrowR", ArrowR)("ArrowR_Reverse", ArrowR_Reverse)("ArrowL", ArrowL)("ArrowL_Reverse", ArrowL_Reverse);
    fields("ThinkArrowR", ThinkArrowR)("ThinkArrowR_Reverse", ThinkArrowR_Reverse);
    fields("ThinkArrowL", ThinkArrowL)("ThinkArrowL_Reverse", ThinkArrowL_Reverse);
    fields("UseBlockR", UseBlockR)("UseBlockL", UseBlockL);
}

// The renderers are gathered once, so that showing and hiding need not search the trees. A
// renderer added under a tail later is not switched with it.
void BalloonDrawLine::created() {
    right_.speech = {initArrow(ArrowR), initArrow(ArrowR_Reverse)};
    right_.thought = {initArrow(ThinkArrowR), initArrow(ThinkArrowR_Reverse)};
    right_.spike = spikeR_Talker;
    left_.speech = {initArrow(ArrowL), initArrow(ArrowL_Reverse)};
    left_.thought = {initArrow(ThinkArrowL), initArrow(ThinkArrowL_Reverse)};
    left_.spike = spikeL_Talker;
}

Routine BalloonDrawLine::firstRun() {
    // Missing clouds are only reported. `layOutClouds` then finds the first place empty and shows
    // no row.
    if (UseBlockR.BlockType.empty() || UseBlockL.BlockType.empty()) {
        Debug::LogError("Not Set Use Block Parameter!!!");
    }
    for (const auto& part : {ArrowR, ThinkArrowR, spikeR_Talker}) {
        anchorSprites(part, Anchor::BottomRight);
    }
    for (const auto& part : {ArrowL, ThinkArrowL, spikeL_Talker}) {
        anchorSprites(part, Anchor::BottomLeft);
    }
    // This also hides whatever an earlier `setup` has shown, so the first layout has to come after
    // it.
    setHiddenAll();
    return {};
}

// An unset arrow gets an empty list, which makes hiding it a no-op.
WindowArrowParam BalloonDrawLine::initArrow(const Handle<SceneObject>& arrow) {
    return {arrow, arrow ? arrow->getAllInTree<platform::Renderer>(Include::Inactive) : Renderers()};
}

void BalloonDrawLine::setShowArray(bool show, const Renderers& renderers) {
    for (const auto& renderer : renderers) {
        renderer->setEnabled(show);
    }
}

void BalloonDrawLine::createBlocks() {
    createInsBlock(right_.blocks, UseBlockR);
    createInsBlock(left_.blocks, UseBlockL);
    // The new copies are active and could be seen before the first `setup`.
    setHiddenAll();
}

void BalloonDrawLine::createInsBlock(Blocks& blocks, const BalloonBlock& preset_blocks) {
    for (size_t i = 0; i < blocks.size(); ++i) {
        // Places filled by an earlier call are left alone, so a repeated call doubles no clouds.
        if (!blocks[i].BlockType.empty()) {
            continue;
        }
        for (const auto& preset : preset_blocks.BlockType) {
            const auto cloud = platform::clone(*preset);
            // The two sides may share their presets, which the first side has left inactive.
            cloud->setActiveWithChildren(true);
            cloud->setPosition(preset->position() - Vec3(0, 0, i));
            cloud->setParent(object());
            anchorSprites(cloud, Anchor::BottomLeft);
            // The two lists must grow together: `layOutClouds` uses one index for a cloud and for
            // its renderers.
            blocks[i].BlockType.push_back(cloud);
            blocks[i].BlockTypeMesh.push_back(cloud->getAllInTree<platform::Renderer>(Include::Inactive));
        }
    }
    for (const auto& preset : preset_blocks.BlockType) {
        preset->setActiveWithChildren(false);
    }
}

void BalloonDrawLine::setHiddenAll() {
    for (const Side* side : {&right_, &left_}) {
        for (const BalloonBlock& block : side->blocks) {
            for (const Renderers& cloud : block.BlockTypeMesh) {
                setShowArray(false, cloud);
            }
        }
        showSpike(side->spike, false);
    }
    setHiddenArrowAll();
}

void BalloonDrawLine::setHiddenArrowAll() {
    for (const Tails* tails : {&right_.speech, &right_.thought, &left_.speech, &left_.thought}) {
        setShowArray(false, tails->normal.mesh);
        setShowArray(false, tails->mirrored.mesh);
    }
}

void BalloonDrawLine::setup(Vec2 pos, TalkParam::eWindowType window_type, TalkParam::eTalkPosition talk_pos,
                            WindowArrowPoseParam arrow_param) {
    const Side& side = isArrowRight(talk_pos) ? right_ : left_;
    nowArrowDir = isArrowRight(talk_pos) ? -1 : 1;
    object().setPosition({pos, object().depth()});
    // The last layout may have used the other side, other clouds or another tail, and the steps
    // below only switch clouds and tails on.
    setHiddenAll();

    const Tails& tails = window_type == TalkParam::eWindowType::Think ? side.thought : side.speech;
    // If this tail has no object the balloon shows without one; no other tail takes its place.
    if (const WindowArrowParam& tail = arrow_param.bReverse ? tails.mirrored : tails.normal; tail.arrow) {
        const Vec2 place = measures().getArrowOffset(talk_pos) + arrow_param.Offset;
        tail.arrow->setLocalPosition({place, tail.arrow->localPosition().z});
        setShowArray(true, tail.mesh);
    }
    layOutClouds(side.blocks);
    showSpike(side.spike, window_type == TalkParam::eWindowType::Spike);
}

void BalloonDrawLine::layOutClouds(const Blocks& blocks) {
    // Clouds are anchored at their bottom left, so a row to the left starts one cloud width back
    // to let its first cloud end at the origin. With a width of 5 and a valid size of 4, the
    // clouds stand at -5, -9 and -13, or at 0, 4 and 8 in a row to the right.
    const float startX = nowArrowDir < 0 ? -measures().OneCloudSizeWidth : 0;
    for (nowBlockCnt = 0; nowBlockCnt < cloudsInARow; ++nowBlockCnt) {
        const BalloonBlock& block = blocks[static_cast<size_t>(nowBlockCnt)];
        // The row stops at the first place without clouds, before an index is drawn from an empty
        // list. `nowBlockCnt` then holds the number laid out, such as 2 when the third place is
        // empty.
        if (block.BlockType.empty()) {
            return;
        }
        const auto cloud = static_cast<size_t>(platform::randomInt(0, static_cast<int>(block.BlockType.size())));
        const auto place = static_cast<float>(nowBlockCnt);
        block.BlockType[cloud]->setLocalPosition({startX + measures().getValidSize() * nowArrowDir * place,
                                                  measures().BetweenArrowAndWindowOffsetY, cloudDepth * (place + 1)});
        setShowArray(true, block.BlockTypeMesh[cloud]);
    }
}

Routine BalloonDrawLine::popup(float scale_size, float duration) {
    // The scale is zeroed before the tween starts, or the balloon would grow from the size that
    // its last popup left.
    object().setLocalScale(Vec3(0));
    platform::tweenScale(object(), Vec3(scale_size), duration);
    co_await until([this] { return !platform::isTweening(object()); });
}

// The clouds are children of the object, so the row's length follows its scale. Three clouds with
// a valid size of 4, a sticking of 1 and a scale of 0.5 reach (4 * 3 + 1) * 0.5 = 6.5 from the
// origin. During `popup` the end therefore moves outwards.
Vec3 BalloonDrawLine::farEnd() const {
    const float length = measures().getValidSize() * static_cast<float>(nowBlockCnt) + measures().ChainCloudSticking;
    return object().position() + Vec3(length * nowArrowDir * getScaleSize(), 0, 0);
}

} // namespace casebook
