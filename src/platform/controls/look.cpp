#include "platform/controls/look.h"

#include "platform/graphics/picture.h"
#include "platform/graphics/sprite.h"
#include "platform/scenes/fields.h"

namespace platform {

void Look::describe(Fields& fields) {
    fields("Tint", Tint)("Picture", Picture);
}

void Dresser::putOn(const Look& look, const SceneObject& object) {
    tint(look.Tint, object);
    showPicture(look.Picture, object);
}

void Dresser::tint(Color color, const SceneObject& object) {
    for (const auto& renderer : std::exchange(tinted_, {})) {
        if (renderer) {
            renderer->setTint(white);
        }
    }
    if (color != white) {
        tinted_ = object.getAllInTree<Renderer>(Include::Inactive);
        for (const auto& renderer : tinted_) {
            renderer->setTint(color);
        }
    }
}

void Dresser::showPicture(const std::shared_ptr<const Picture>& picture, const SceneObject& object) {
    const auto sprite = object.get<Sprite>();
    if (!sprite) {
        return;
    }
    if (picture) {
        ownPicture_ = ownPicture_.value_or(sprite->picture());
        sprite->setPicture(picture);
    } else if (ownPicture_) {
        sprite->setPicture(*std::exchange(ownPicture_, std::nullopt));
    }
}

} // namespace platform
