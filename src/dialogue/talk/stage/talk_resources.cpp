/*
 * Starts the talk stage up and moves the screen mask and the input lock between their own depth
 * and that of a talk. Their original positions are noted once both exist, and the reset methods
 * put them back there. After a scene load that replaces everything, the stage also drops the
 * talkers that went with the old scene.
 */
#include "dialogue/talk/stage/talk_resources.h"

#include "debug/hooks.h"
#include "dialogue/talk/script/talk_setting.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "frame/overlays/mask.h"
#include "platform/graphics/screen.h"
#include "platform/scenes/scene_loader.h"
#include "ui/windows/select_window.h"

namespace casebook {

using platform::Screen;

void TalkResources::describe(Fields& fields) {
    StageBattle::describe(fields);
    fields("debugPartsOperate", debugPartsOperate)("debugRepeatButton", debugRepeatButton);
    fields("debugAddMovePartsValue", debugAddMovePartsValue)("debugAddScalePartsValue", debugAddScalePartsValue);
}

// An instance that exists already by now reads the overlay positions again, before the base class
// deals with the newcomer.
void TalkResources::created() {
    if (isInstance()) {
        Instance()->noteOverlayPositions();
    }
    Service::created();
}

void TalkResources::becameInstance() {
    object().setPosition(Vec3(0));
    // The callback can outlast the stage, so it holds a handle and tests it before use.
    platform::scenes().onLoaded([self = Handle<TalkResources>(this)](std::string_view, platform::LoadMode mode) {
        // An additive load takes no talker away, and may itself be that of a talker scene.
        if (self && mode == platform::LoadMode::Whole) {
            self->forgetWhatHasGone();
        }
    });
}

Routine TalkResources::firstRun() {
    findBalloon();
    if (!Arrows) {
        Arrows = object().getInTree<TalkArrows>();
    }
    collectEffects();
    // `noteOverlayPositions` skips an overlay that does not exist, which would leave its noted
    // position at zero, so both are awaited first.
    co_await until([] { return Mask::isInstance() && BlockAllIcon::isInstance(); });
    noteOverlayPositions();
}

void TalkResources::guiPass() {
    debug::drawTalkerPartsEditor();
}

// Call this only while the overlays are at their own depth: whatever is read here is what the
// reset methods restore.
void TalkResources::noteOverlayPositions() {
    if (Mask::isInstance()) {
        initMaskPos_ = Mask::Instance()->object().position();
    }
    if (BlockAllIcon::isInstance()) {
        initBlockPos_ = BlockAllIcon::Instance()->object().position();
    }
}

// Only the depth changes; x and y stay as they were noted.
void TalkResources::setupMaskPos() {
    if (const auto mask = Mask::Instance()) {
        mask->object().setLocalPosition({Vec2(initMaskPos_), TalkSetting::Instance()->MaskZPos});
    }
}

void TalkResources::resetMaskPos() {
    if (const auto mask = Mask::Instance()) {
        mask->object().setPosition(initMaskPos_);
    }
}

// Without a mask this logs a warning and ends at once, so a caller that waits for it is not held
// up.
Routine TalkResources::setMask(bool enable, float duration) {
    if (!Mask::isInstance()) {
        Debug::LogWarning("Not Found Mask Object");
        co_return;
    }
    co_await run(Mask::Instance()->startFade(enable, duration));
}

void TalkResources::setupBlockPos() {
    BlockAllIcon::Instance()->object().setLocalPosition({Vec2(initBlockPos_), TalkSetting::Instance()->BlockZPos});
    SelectWindow::retakeBlock();
}

void TalkResources::resetBlockPos() {
    BlockAllIcon::Instance()->object().setPosition(initBlockPos_);
    SelectWindow::retakeBlock();
}

// The design frame has its origin in the middle. With a screen 1920 wide and a design width of
// 960, 240 becomes 960 + 1920 * 240 / 960 = 1440.
float TalkResources::getChange2DPosX(float pos_x) {
    const int middle = Screen::width() / 2;
    return static_cast<float>(middle) + static_cast<float>(Screen::width()) * pos_x / Screen::designSize.x;
}

// The sign is turned because the GUI counts downwards. With a screen 1080 high and a design height
// of 540, 135 becomes 540 - 270 = 270.
float TalkResources::getChange2DPosY(float pos_y) {
    const int middle = Screen::height() / 2;
    return static_cast<float>(middle) - static_cast<float>(Screen::height()) * pos_y / Screen::designSize.y;
}

} // namespace casebook
