/*
 * Decodes PNG and SVG pictures into premultiplied RGBA pixels with the bottom row first, and
 * writes such rows to a PNG file. SDL surfaces hold the top row first, so rows are turned over
 * both ways. A scalable picture is drawn at the size asked for, while a PNG keeps its own.
 * Failures throw with SDL's message.
 */
#include "platform/desktop/drawing/image.h"

#include "platform/graphics/picture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

Surface read(const Picture& picture, glm::ivec2 size) {
    SDL_RWops* bytes = SDL_RWFromConstMem(picture.bytes().data(), static_cast<int>(picture.bytes().size()));
    const Surface stored(picture.isScalable() ? IMG_LoadSizedSVG_RW(bytes, size.x, size.y) : IMG_LoadPNG_RW(bytes));
    // The loaders leave the stream open, and the surface no longer needs it.
    SDL_RWclose(bytes);
    return Surface(stored ? SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
}

std::uint8_t* rowFromBottom(const SDL_Surface& surface, int y) {
    return static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::size_t>(surface.h - 1 - y) * surface.pitch;
}

} // namespace

Image Image::decode(const Picture& picture, float scale) {
    const Vec2 exact = picture.size() * (picture.isScalable() ? scale : 1);
    const Surface surface = read(picture, glm::ceil(exact - 0.01f));
    if (!surface) {
        throw std::runtime_error(fmt::format("cannot decode the picture {}: {}", picture.name(), SDL_GetError()));
    }
    // A last row or column that the drawing only partly fills would show as a seam between pictures that touch.
    const float drawnScale = std::min(std::ceil(exact.x - 0.01f) / exact.x, std::ceil(exact.y - 0.01f) / exact.y);
    // A picture of 100 by 50 at scale 1.25 is 125 by 62.5, drawn on 125 by 63. The drawn scale is
    // 1, filled is 125 by 62, and the half filled last row is left out.
    const glm::ivec2 filled = exact * drawnScale + 0.01f;
    Image image{glm::clamp(filled, glm::ivec2(1), glm::ivec2(surface->w, surface->h)), {}};
    image.pixels.resize(static_cast<std::size_t>(image.size.x) * image.size.y);
    const int rowsLeftOut = surface->h - image.size.y;
    for (int y = 0; y < image.size.y; ++y) {
        // The colours may come in another order than the format says, as all three are multiplied
        // alike. Only alpha has to sit in the top byte, which holds for RGBA32 on a little-endian
        // machine.
        SDL_PremultiplyAlpha(image.size.x, 1, SDL_PIXELFORMAT_ARGB8888, rowFromBottom(*surface, y + rowsLeftOut),
                             surface->pitch, SDL_PIXELFORMAT_ARGB8888, &image.pixels[y * image.size.x], surface->pitch);
    }
    return image;
}

bool Image::isOpaque() const {
    // Where two shapes of an SVG meet, a little of the background shows through: that is no window.
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a >= 250; });
}

void Image::savePng(const std::filesystem::path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
    // Without a surface the loop is skipped, and the check after it throws.
    for (int y = 0; surface && y < size.y; ++y) {
        std::memcpy(rowFromBottom(*surface, y), &pixels[y * size.x], size.x * sizeof(Pixel));
    }
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

} // namespace platform
