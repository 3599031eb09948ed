#include "platform/world/handle.h"

namespace platform {

void EmptyHandle::raise(std::string_view typeName) {
    throw EmptyHandle(format("an empty Handle<{}> was used", typeName));
}

} // namespace platform
