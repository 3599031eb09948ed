#pragma once

#include "platform/world/scene_object.h"

namespace platform {

struct Lighting;

enum class LightKind {
    /// Comes from everywhere: `Color` from above, `GroundColor` from below.
    Ambient,
    /// Shines along its object's z.
    Directional,
    /// Shines from its object's position and dies away at `Range`.
    Point,
};

/// Lights every shape, whatever its layer. The first two directional and the first four point lights count.
class Light final : public Component {
public:
    LightKind Kind = LightKind::Directional;
    platform::Color Color = white;
    platform::Color GroundColor{0.5f, 0.5f, 0.5f};
    float Intensity = 1;
    float Range = 10;

    void describe(Fields& fields) override;

    /// All lights that are on, or plain daylight when there is none.
    static Lighting gather();

private:
    void enabled() override;
    void disabled() override;
    void addTo(Lighting& lighting) const;
};

} // namespace platform
