#pragma once

#include "platform/world/component.h"

namespace platform {

struct Lens;

/// Makes a wall of a doll's house. The room lies on the side from which its object's z points away; a camera on the
/// other side sees none of the shapes on and below the object, and so looks into the room.
class Cutaway final : public Component {
public:
    bool isInTheWayOf(const Lens& lens) const;
};

} // namespace platform
