#pragma once

#include "platform/graphics/picture.h"
#include "platform/graphics/render_texture.h"

namespace platform {

class Fields;

/// A look that renderers share. It never changes: a renderer that is recoloured keeps that colour to itself.
struct Material {
    platform::Color Color = white;
    PictureRef Picture;
    /// Shown by a sprite in place of a picture.
    RenderTextureRef RenderTexture;

    void describe(Fields& fields);
};

using MaterialRef = std::shared_ptr<const Material>;

} // namespace platform
