#include "debug/hooks.h"

#include "debug/debug_load_scene.h"
#include "debug/debug_menu_factory.h"

namespace casebook::debug {

bool hasMenuFactory() {
    return DebugMenuFactory::isInstance();
}

bool isLoadingScenes() {
    const auto loader = hasMenuFactory() ? DebugMenuFactory::Instance()->object().get<DebugLoadScene>() : nullptr;
    return loader && !loader->isStarted();
}

} // namespace casebook::debug
