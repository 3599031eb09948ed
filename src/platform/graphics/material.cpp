/*
 * Lists a material's colour, picture and render texture as named fields.
 */
#include "platform/graphics/material.h"

#include "platform/scenes/fields.h"

namespace platform {

void Material::describe(Fields& fields) {
    fields("Color", Color)("Picture", Picture)("RenderTexture", RenderTexture);
}

} // namespace platform
