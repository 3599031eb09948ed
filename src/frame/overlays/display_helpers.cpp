/*
 * Set-up work done once, on creation: one component chooses the overlay camera's size, the other
 * takes a merged scene apart.
 */
#include "frame/overlays/display_helpers.h"

#include "frame/log/debug.h"
#include "frame/settings/plat_form.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"

#include <algorithm>

namespace casebook {

void CameraPlatform::created() {
    const auto camera = object().get<platform::Camera>();
    if (!camera) {
        Debug::LogError("Please Set Camera Component");
        return;
    }
    Debug::Log("Platform is = {}", platform::machine().deviceModel);
    // The shape is tested before the width, so a 4:3 screen 2048 wide gets 384 and not 319.5.
    if (PlatForm::getDeviceRate() == PlatForm::eAspectRate::Rate_4_3) {
        camera->OrthographicSize = IPAD_ASPECT;
    } else if (platform::Screen::width() >= BIGGER_SCREENWIDTH) {
        camera->OrthographicSize = IPHONEINCH47_ASPECT;
        Debug::Log("bigger screen.");
    } else {
        camera->OrthographicSize = IPHONE_ASPECT;
    }
}

void SceneMergeParam::describe(Fields& fields) {
    fields("path", path)("name", name);
}

void OverlayCut::describe(Fields& fields) {
    fields("sceneNameArray", sceneNameArray);
}

void OverlayCut::created() {
    for (const auto& node : object().tree()) {
        // With "room" listed, "desk" in "_overlay/room/desk" moves to the root, while "room"
        // itself stays behind.
        if (node->parent() && node->name() != SceneMerger::OverrayName && isKeptPart(*node->parent())) {
            node->setParent(nullptr);
        }
    }
    // This must come last, since whatever still hangs below the object goes with it.
    object().destroy();
}

bool OverlayCut::isKeptPart(const SceneObject& part) const {
    // A deeper object that happens to share a listed name is not taken for a part.
    const bool isAtTop = !part.parent() || part.parent()->name() == SceneMerger::OverrayName;
    const bool isNamed = std::ranges::find(sceneNameArray, part.name()) != sceneNameArray.end();
    return isAtTop && isNamed && part.name() != SceneMerger::OverrayName;
}

} // namespace casebook
