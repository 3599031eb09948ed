#include "debug/hooks.h"

#include "debug/debug_load_scene.h"
#include "debug/debug_menu_factory.h"
#include "debug/talk/parts_editor.h"
#include "dialogue/talk/stage/talk_resources.h"

namespace casebook::debug {

bool hasMenuFactory() {
    return DebugMenuFactory::isInstance();
}

bool isLoadingScenes() {
    const auto loader = hasMenuFactory() ? DebugMenuFactory::Instance()->object().get<DebugLoadScene>() : nullptr;
    return loader && !loader->isStarted();
}

bool isEditingTalkerParts() {
    return hasMenuFactory() && TalkResources::isInstance() && TalkResources::Instance()->debugPartsOperate;
}

void drawTalkerPartsEditor() {
    if (isEditingTalkerParts() && !DebugMenuFactory::Instance()->isOpenMenu()) {
        drawPartsEditor(*TalkResources::Instance());
    }
}

} // namespace casebook::debug
