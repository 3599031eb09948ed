#include "platform/desktop/drawing/painter.h"

#include "platform/desktop/drawing/shape_mesh.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/render_texture.h"
#include "platform/graphics/screen.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

namespace platform {
namespace {

constexpr GLsizei samples = 4;

/// How far a round shape's outline may stray from its true one, in pixels. The filter blends each pixel of an edge with
/// its neighbours along it, which hides a pixel's straying; and a software rasterizer, which the filter serves, pays
/// more for the triangles that every further step round adds than for the pixels.
float outlineStraying(Smoothing smoothing) {
    return smoothing == Smoothing::Filtered ? 1.0f : 0.5f;
}

bool hasShapes(const DrawPass& pass) {
    return std::ranges::any_of(pass.items, [](auto& item) { return std::holds_alternative<DrawnShape>(item.what); });
}

void clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void attach(GLenum attachment, GLuint renderbuffer, GLenum format, glm::ivec2 size, GLsizei samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

bool isSoftwareRenderer() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer != nullptr ? renderer : "";
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](auto software) { return name.find(software) != std::string_view::npos; });
}

} // namespace

void Painter::Target::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(corner.x, corner.y, size.x, size.y);
}

Painter::Stage::Stage(glm::ivec2 size, Smoothing smoothing) : smoothing(smoothing), picture(size) {
    if (smoothing == Smoothing::Filtered) {
        smoothed.emplace(size);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (smoothing == Smoothing::Filtered) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.texture, 0);
    } else {
        attach(GL_COLOR_ATTACHMENT0, color, GL_RGBA8, size, samples);
    }
    attach(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, size, smoothing == Smoothing::Multisampled ? samples : 0);
}

Painter::Painter(std::optional<Smoothing> smoothing, Pace pace, std::optional<Lamplight> lamplight)
    : isSoftware_(isSoftwareRenderer()),
      smoothing_(smoothing.value_or(isSoftware_ ? Smoothing::Filtered : Smoothing::Multisampled)),
      shapesASending_(isSoftware_ ? 64 : 0), pictures_(pace),
      shapes_(pictures_, lamplight.value_or(isSoftware_ ? Lamplight::AtCorners : Lamplight::EachPixel),
              outlineStraying(smoothing_)) {}

void Painter::paintFrame() {
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    const Target window{static_cast<GLuint>(bound), {0, 0}, Screen::windowSize()};
    const Target screen{window.framebuffer, Screen::corner(), Screen::size()};

    // A recording that only this map still holds will never be shown again.
    std::erase_if(renderTextures_,
                  [&](auto& entry) { return entry.first.use_count() == 1 || entry.second.size != screen.size; });
    pictures_.beginFrame();
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_SCISSOR_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    prepare(Camera::recordLoaded(), screen.size);
    for (const auto& ahead : Camera::recordAhead()) {
        ahead->isReady = prepare(ahead->list, screen.size);
    }
    if (screen.size != window.size) {
        // The bars beside a letterboxed picture.
        window.bind();
        clear(black);
    }
    paint(Camera::recordScreen(), screen);
    gui_.paint(screen.corner);
    paintRenderTextures(RenderTexture::drawnThisFrame(), screen.size);
    pictures_.endFrame();
    flats_.endFrame();
    window.bind();
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
}

/// Starts decoding the pictures that the list would draw, and draws nothing. True once all are decoded.
bool Painter::prepare(const DrawList& list, glm::ivec2 size) {
    bool isReady = true;
    for (const DrawPass& pass : list.passes) {
        const Mat4 worldToClip = pass.lens.worldToClip(size);
        for (const DrawItem& item : pass.items) {
            if (const auto* sprite = std::get_if<DrawnSprite>(&item.what)) {
                isReady = flats_.prepare(*sprite, Placement(pass.lens, worldToClip, item.toWorld, size)) && isReady;
            } else if (const auto* shape = std::get_if<DrawnShape>(&item.what)) {
                isReady = pictures_.prepareShape(shape->picture) && isReady;
            }
        }
    }
    return isReady;
}

/// The passes up to the last one with shapes take the costly way over the stage; the others are drawn directly. The
/// stage covers the whole target, so the target is cleared only when there is none: a software rasterizer pays for a
/// clear as for a pass over every pixel.
void Painter::paint(const DrawList& list, const Target& target) {
    paintRenderTextures(list, target.size);
    const auto firstFlat = std::find_if(list.passes.rbegin(), list.passes.rend(), hasShapes).base();
    const std::span<const DrawPass> staged(list.passes.begin(), firstFlat);
    const bool isNew = !staged.empty() && paintOnStage(staged, target.size);
    if (staged.empty()) {
        // It is large, and holds on to the last room's pictures.
        stage_.reset();
    }
    target.bind();
    if (staged.empty()) {
        clear(black);
    } else {
        showStage(target, isNew);
    }
    for (const DrawPass& pass : std::span(firstFlat, list.passes.end())) {
        paintPass(pass, target);
    }
}

void Painter::paintRenderTextures(const DrawList& list, glm::ivec2 size) {
    for (const DrawPass& pass : list.passes) {
        for (const DrawItem& item : pass.items) {
            const auto* sprite = std::get_if<DrawnSprite>(&item.what);
            if (sprite != nullptr && sprite->rendered) {
                paintRenderTextures(std::span(&sprite->rendered, 1), size);
            }
        }
    }
}

/// Each picture is drawn once, when it is first drawn or shown, and kept while anything holds it.
void Painter::paintRenderTextures(std::span<const std::shared_ptr<const DrawList>> lists, glm::ivec2 size) {
    for (const auto& list : lists) {
        if (!renderTextures_.contains(list)) {
            const gl::Canvas& canvas = renderTextures_.try_emplace(list, size).first->second;
            paint(*list, {canvas.framebuffer, {0, 0}, size});
        }
    }
}

bool Painter::paintOnStage(std::span<const DrawPass> passes, glm::ivec2 size) {
    if (!stage_ || stage_->picture.size != size) {
        stage_.emplace(size, smoothing_);
    }
    if (std::ranges::equal(passes, stage_->passes)) {
        return false;
    }
    stage_->passes.assign(passes.begin(), passes.end());
    stage_->isSmoothed = false;
    const Target target{stage_->framebuffer, {0, 0}, size};
    target.bind();
    if (!passes.front().background) {
        clear(black);
    }
    for (const DrawPass& pass : passes) {
        paintPass(pass, target);
    }
    waitForSending();
    if (stage_->smoothing == Smoothing::Multisampled) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, stage_->picture.framebuffer);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    return true;
}

/// A room that moves is smoothed straight onto the target. One that stands still is smoothed once and then copied,
/// which a software rasterizer does several times faster.
void Painter::showStage(const Target& target, bool isNew) {
    Stage& stage = *stage_;
    if (stage.smoothing == Smoothing::Filtered && isNew) {
        edges_.paint(stage.picture.texture, target.corner);
        // So that the room is smoothed while what goes over it is sent.
        if (isSoftware_) {
            glFlush();
        }
        return;
    }
    if (stage.smoothing == Smoothing::Filtered && !stage.isSmoothed) {
        Target{stage.smoothed->framebuffer, {0, 0}, target.size}.bind();
        edges_.paint(stage.picture.texture, {0, 0});
        stage.isSmoothed = true;
        target.bind();
    }
    const gl::Canvas& shown = stage.smoothed ? *stage.smoothed : stage.picture;
    const glm::ivec2 end = target.corner + target.size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, shown.framebuffer);
    glBlitFramebuffer(0, 0, target.size.x, target.size.y, target.corner.x, target.corner.y, end.x, end.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Painter::paintPass(const DrawPass& pass, const Target& target) {
    worldToClip_ = pass.lens.worldToClip(target.size);
    scissor_ = {};
    clipTo(nullptr, pass.lens, target);
    if (pass.background) {
        clear(*pass.background);
    }
    if (hasShapes(pass)) {
        paintSolids(pass, target);
    }
    glEnable(GL_BLEND);
    for (const DrawItem& item : pass.items) {
        if (!shapes_.isSolid(item)) {
            paintItem(item, pass.lens, target);
        }
    }
    flats_.flush();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
}

/// Near to far by the backs of their bounds, so that hidden pixels are not shaded: a floor or a wall, whose middle may
/// lie nearer than what stands on it, comes after it. What follows is tested against their depths.
void Painter::paintSolids(const DrawPass& pass, const Target& target) {
    shapes_.beginPass(pass.lighting, worldToClip_);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    solids_.clear();
    for (const DrawItem& item : pass.items) {
        if (shapes_.isSolid(item)) {
            solids_.push_back({pass.lens.depthOf(Vec3(item.toWorld[3])) + ShapeMesh::reach(item.toWorld), &item});
        }
    }
    std::ranges::sort(
        solids_, [](const Solid& a, const Solid& b) { return std::tie(a.back, a.item) < std::tie(b.back, b.item); });
    for (const Solid& solid : solids_) {
        paintItem(*solid.item, pass.lens, target);
    }
    glDepthMask(GL_FALSE);
}

void Painter::paintItem(const DrawItem& item, const Lens& lens, const Target& target) {
    const auto* shape = std::get_if<DrawnShape>(&item.what);
    if (shape != nullptr && !shapes_.isInView(item.toWorld)) {
        return;
    }
    clipTo(&item, lens, target);
    if (shape != nullptr) {
        flats_.flush();
        shapes_.paint(item, *shape, lens, target.size);
        sendSome();
        return;
    }
    const Placement placement(lens, worldToClip_, item.toWorld, target.size);
    if (const auto* sprite = std::get_if<DrawnSprite>(&item.what)) {
        const GLuint rendered = sprite->rendered ? GLuint{renderTextures_.at(sprite->rendered).texture} : 0;
        flats_.paint(item, *sprite, placement, rendered);
    } else {
        flats_.paint(item, std::get<DrawnText>(item.what), placement);
    }
}

/// A software rasterizer starts on what it has been sent only when the sending ends, which would leave its threads
/// idle while a room of shapes is sent. So the room is sent in parts, each once the part before it is drawn: the
/// rasterizer then holds no more parts at a time than it does without them, and needs no more memory.
void Painter::sendSome() {
    if (shapesASending_ == 0 || ++unsentShapes_ < shapesASending_) {
        return;
    }
    unsentShapes_ = 0;
    waitForSending();
    sending_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}

void Painter::waitForSending() {
    if (sending_ != nullptr) {
        glClientWaitSync(sending_, 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(std::exchange(sending_, nullptr));
    }
}

/// Confines drawing to the item's clip rectangle, or else to the target.
void Painter::clipTo(const DrawItem* item, const Lens& lens, const Target& target) {
    glm::ivec2 low(0);
    glm::ivec2 high = target.size;
    if (item != nullptr && item->clip) {
        const auto pixelOf = [&](float x, float y) {
            const Vec2 pixel = lens.worldToScreen({x, y, item->toWorld[3].z}, target.size);
            return glm::ivec2(glm::clamp(glm::round(pixel), Vec2(0), Vec2(target.size)));
        };
        const Rect& clip = *item->clip;
        low = pixelOf(clip.x, clip.y);
        high = glm::max(low, pixelOf(clip.x + clip.width, clip.y + clip.height));
    }
    const glm::ivec4 scissor(target.corner + low, high - low);
    if (scissor != scissor_) {
        flats_.flush();
        scissor_ = scissor;
        glScissor(scissor.x, scissor.y, scissor.z, scissor.w);
        glEnable(GL_SCISSOR_TEST);
    }
}

} // namespace platform
