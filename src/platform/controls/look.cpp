/*
 * Puts a look on an object by working tints out afresh: each renderer gets the product of the
 * tints of the controls on its object and on all objects above it, so nested controls combine. The
 * dresser keeps what it tinted and the sprite's own picture for the next look to undo.
 */
#include "platform/controls/look.h"

#include "platform/controls/control.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/sprite.h"
#include "platform/scenes/fields.h"

#include <algorithm>

namespace platform {
namespace {

void takeTintFromControls(const Handle<Renderer>& renderer) {
    if (!renderer) {
        return;
    }
    Color tint = white;
    for (Handle<SceneObject> object = renderer->object(); object; object = object->parent()) {
        for (const auto& control : object->getAll<Control>()) {
            tint = tint * control->tint();
        }
    }
    renderer->setTint(tint);
}

} // namespace

void Look::describe(Fields& fields) {
    fields("Tint", Tint)("Picture", Picture);
}

void Dresser::putOn(const Look& look, const SceneObject& object) {
    setTint(look.Tint, object);
    showPicture(look.Picture, object);
}

void Dresser::setTint(Color color, const SceneObject& object) {
    tint_ = color;
    // Recomputes what the last look tinted, even a renderer that has since moved elsewhere.
    std::ranges::for_each(std::exchange(tinted_, {}), takeTintFromControls);
    if (color != white) {
        tinted_ = object.getAllInTree<Renderer>(Include::Inactive);
        std::ranges::for_each(tinted_, takeTintFromControls);
    }
}

void Dresser::showPicture(const std::shared_ptr<const Picture>& picture, const SceneObject& object) {
    const auto sprite = object.get<Sprite>();
    if (!sprite) {
        return;
    }
    if (picture) {
        // Saved at the first replacement only, so after two pictures in a row the sprite's own one
        // still comes back.
        ownPicture_ = ownPicture_.value_or(sprite->picture());
        sprite->setPicture(picture);
    } else if (ownPicture_) {
        sprite->setPicture(*std::exchange(ownPicture_, std::nullopt));
    }
}

} // namespace platform
