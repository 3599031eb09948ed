/*
 * Keeps the debug menu's scene in step with the triggers. Each frame the factory asks the
 * components on its object and toggles the menu if the last answer was true. Opening loads the
 * scene and looks for its menu object, which is held so that closing can destroy it.
 */
#include "debug/debug_menu_factory.h"

#include "debug/menu/debug_menu.h"
#include "platform/base/machine.h"
#include "platform/graphics/text/screen_label.h"
#include "platform/scenes/scene_loader.h"

namespace casebook {
namespace {

using platform::Alignment;
using platform::Anchor;

// Positions are fractions of the screen with y growing upwards: 0.99 is near the top, 0.01 near
// the bottom.
struct Corner {
    Vec2 position;
    Anchor anchor;
    Alignment alignment;
};

/// In the order of `eTextPos`.
constexpr std::array<Corner, 4> corners{{
    {{0.99f, 0.99f}, Anchor::UpperRight, Alignment::Right},
    {{0.01f, 0.99f}, Anchor::UpperLeft, Alignment::Left},
    {{0.99f, 0.01f}, Anchor::BottomRight, Alignment::Right},
    {{0.01f, 0.01f}, Anchor::BottomLeft, Alignment::Left},
}};

void showLabel(SceneObject& object, const Corner& corner) {
    auto label = object.get<platform::ScreenLabel>();
    // A label already on the object keeps its text and is only moved.
    if (!label) {
        label = object.add<platform::ScreenLabel>();
        label->Text = "Debug Menu";
    }
    label->Position = corner.position;
    label->Anchor = corner.anchor;
    label->Alignment = corner.alignment;
}

} // namespace

void DebugMenuFactory::describe(Fields& fields) {
    fields("IsDebugOnly", IsDebugOnly)("TextPos", TextPos);
}

void DebugMenuFactory::created() {
    if (IsDebugOnly && !platform::machine().isDevelopmentBuild) {
        // Service::created() is left out for a factory that is about to go.
        object().destroy();
    } else {
        Service::created();
    }
}

void DebugMenuFactory::becameInstance() {
    // Invalid is -1 and has no entry in the table, where at() would throw.
    if (TextPos != eTextPos::Invalid) {
        showLabel(object(), corners.at(static_cast<std::size_t>(TextPos)));
    }
}

void DebugMenuFactory::everyFrame() {
    if (isCreate_ && !debugScene_) {
        holdMenu();
    }
    // Cleared before the question, so a frame without an answer leaves the menu as it is.
    isTrigger_ = false;
    object().send(triggerQuestion);
    if (isTrigger_) {
        isCreate_ ? destroyDebugMenu() : createDebugMenu();
    }
}

void DebugMenuFactory::createDebugMenu() {
    platform::scenes().load("debug", platform::LoadMode::Additive);
    isCreate_ = true;
    holdMenu();
}

void DebugMenuFactory::holdMenu() {
    if (const auto menu = findComponent<DebugMenu>()) {
        debugScene_ = menu->object();
    }
}

void DebugMenuFactory::destroyDebugMenu() {
    // Also runs when the factory is destroyed, so it must cope with no menu being held. The
    // exchange empties the handle before the object goes.
    if (const auto menu = std::exchange(debugScene_, nullptr)) {
        menu->destroy();
    }
    isCreate_ = false;
}

} // namespace casebook
