/*
 * Enters the platform's own component types in the registry that it is given, grouped by area:
 * collision, skin, controls, graphics, then sound and motion. The types are passed as template
 * arguments, so their declarations have to be visible here, and a new platform component has to be
 * named in one of these calls to be entered with them.
 */
#include "platform/components.h"

#include "platform/audio/audio_source.h"
#include "platform/controls/scroll_list.h"
#include "platform/controls/slider.h"
#include "platform/controls/toggle.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/cutaway.h"
#include "platform/graphics/light.h"
#include "platform/graphics/particle_emitter.h"
#include "platform/graphics/shape.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/text/screen_label.h"
#include "platform/graphics/text/sprite_text.h"
#include "platform/gui/gui_skin.h"
#include "platform/motion/clip_player.h"
#include "platform/motion/named_tweens.h"
#include "platform/scenes/component_registry.h"
#include "platform/world/box_collider.h"

namespace platform {

void addPlatformComponents(ComponentRegistry& registry) {
    registry.add<BoxCollider>();
    registry.add<GuiSkin>();
    registry.add<Button, ListItem, ScrollList, Slider, Toggle>();
    registry.add<Camera, Light, ParticleEmitter, ScreenLabel, Shape, Cutaway, Sprite, SpriteText>();
    registry.add<AudioSource, ClipPlayer, NamedTweens>();
}

} // namespace platform
