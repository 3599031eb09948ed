#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct DrawList;
struct DrawPass;
struct Node;
class RenderTexture;

using RenderTextureRef = std::shared_ptr<RenderTexture>;

/// A screenful that cameras draw into, and that a sprite shows pixel for pixel wherever it covers the screen.
///
/// It holds what the cameras saw, not pixels. It therefore works without a screen and stays sharp when the window
/// changes. A drawing makes its pixels in the frame in which the cameras draw into it, when they mostly see what the
/// screen shows too, so that they need not be drawn on the frame that first shows them.
class RenderTexture {
public:
    /// The run's one texture of that name.
    static RenderTextureRef named(const std::string& name);

    /// The cameras of one frame draw over each other, and replace what an earlier frame drew.
    void draw(DrawPass pass);
    /// Null until a camera has drawn into it. What it gives never changes.
    const std::shared_ptr<const DrawList>& contents() const { return contents_; }
    /// The contents of every texture that cameras drew into in this frame, for a drawing to make ready before a sprite
    /// shows them.
    static std::vector<std::shared_ptr<const DrawList>> drawnThisFrame();

private:
    std::shared_ptr<const DrawList> contents_;
    std::uint64_t frame_ = 0;
};

/// Scene files give a render texture any name that they like.
void readPlain(RenderTextureRef& texture, const Node& node);

} // namespace platform
