#include "debug/debug_menu_factory.h"

#include "platform/base/machine.h"

namespace casebook {

void DebugMenuFactory::describe(Fields& fields) {
    fields("IsDebugOnly", IsDebugOnly);
}

void DebugMenuFactory::created() {
    if (IsDebugOnly && !platform::machine().isDevelopmentBuild) {
        object().destroy();
    } else {
        Service::created();
    }
}

} // namespace casebook
