/*
 * Keeps, for each name, the list of passes that cameras drew in the latest frame that used it. The
 * frame number stored beside the list tells draw whether to extend or replace it, and tells
 * drawnThisFrame which textures are current.
 */
#include "platform/graphics/render_texture.h"

#include "platform/base/per_run.h"
#include "platform/graphics/draw_list.h"
#include "platform/scenes/node.h"
#include "platform/world/clock.h"

#include <map>
#include <utility>

namespace platform {

namespace {

using Textures = std::map<std::string, RenderTextureRef>;

} // namespace

RenderTextureRef RenderTexture::named(const std::string& name) {
    RenderTextureRef& texture = perRun<Textures>()[name];
    if (!texture) {
        texture = std::make_shared<RenderTexture>();
    }
    return texture;
}

void RenderTexture::draw(DrawPass pass) {
    // Stores the current frame and compares the one it replaces. A new texture also holds frame 0,
    // which is why contents_ is tested as well.
    const bool sameFrame = std::exchange(frame_, frameClock().frame()) == frameClock().frame();
    DrawList list = sameFrame && contents_ ? *contents_ : DrawList{};
    list.passes.push_back(std::move(pass));
    // Always publishes a new list, so that whoever holds the earlier one sees no change.
    contents_ = std::make_shared<DrawList>(std::move(list));
}

std::vector<std::shared_ptr<const DrawList>> RenderTexture::drawnThisFrame() {
    std::vector<std::shared_ptr<const DrawList>> drawn;
    for (const auto& [name, texture] : perRun<Textures>()) {
        if (texture->contents_ && texture->frame_ == frameClock().frame()) {
            drawn.push_back(texture->contents_);
        }
    }
    return drawn;
}

void readPlain(RenderTextureRef& texture, const Node& node) {
    texture = node.asText().empty() ? nullptr : RenderTexture::named(node.text);
}

} // namespace platform
