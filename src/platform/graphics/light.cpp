/*
 * Collects the enabled lights into one `Lighting` for a camera's pass. Lights join and leave a
 * roster as they are switched on and off, and `gather` lets each add its share.
 */
#include "platform/graphics/light.h"

#include "platform/graphics/draw_list.h"
#include "platform/scenes/fields.h"
#include "platform/world/roster.h"

namespace platform {

void Light::describe(Fields& fields) {
    fields("Kind", Kind)("Color", Color)("GroundColor", GroundColor)("Intensity", Intensity)("Range", Range);
}

void Light::enabled() {
    Roster<Light>::join(*this);
}

void Light::disabled() {
    Roster<Light>::leave(*this);
}

Lighting Light::gather() {
    // A single light in the roster, even one that adds nothing, turns this default off.
    if (Roster<Light>::members().empty()) {
        return {Vec3(0.7f), Vec3(0.45f), {{normalized({0.4f, -0.7f, 0.6f}), Vec3(0.42f)}}, {}};
    }
    Lighting lighting;
    for (const Light* light : Roster<Light>::members()) {
        light->addTo(lighting);
    }
    return lighting;
}

void Light::addTo(Lighting& lighting) const {
    const auto strength = [this](platform::Color color) { return Vec3(color.r, color.g, color.b) * Intensity; };
    // Ambient lights add up without a limit; suns and lamps fill their places in roster order, and
    // those past 2 and 4 are dropped.
    if (Kind == LightKind::Ambient) {
        lighting.sky += strength(Color);
        lighting.ground += strength(GroundColor);
    } else if (Kind == LightKind::Directional && lighting.suns.size() < Lighting::mostSuns) {
        lighting.suns.push_back({object().forward(), strength(Color)});
    } else if (Kind == LightKind::Point && Range > 0 && lighting.lamps.size() < Lighting::mostLamps) {
        lighting.lamps.push_back({object().position(), strength(Color), Range});
    }
}

} // namespace platform
