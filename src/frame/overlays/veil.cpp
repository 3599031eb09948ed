/*
 * Keeps one fade per veil as a start, a goal and a start time, from which each frame's alpha is
 * worked out. Since every call writes the same fields, a new fade replaces the one that runs.
 */
#include "frame/overlays/veil.h"

#include "frame/log/debug.h"
#include "platform/graphics/renderer.h"

namespace casebook {
namespace {

constexpr float faintestAlpha = 0.001f;

} // namespace

void Veil::wear(Handle<platform::Renderer> renderer) {
    renderer_ = std::move(renderer);
    object().setActiveWithChildren(false);
}

bool Veil::isUsable(const Handle<Veil>& veil) {
    const bool isThere = veil && veil->renderer_;
    if (!isThere) {
        Debug::LogError("Not Create Object !!");
    }
    return isThere;
}

platform::Color Veil::colorOf(const Handle<Veil>& veil) {
    return isUsable(veil) ? veil->renderer_->color() : platform::transparent;
}

void Veil::dye(const Handle<Veil>& veil, platform::Color color) {
    if (isUsable(veil)) {
        veil->renderer_->setColor(color);
    }
}

Routine Veil::fadeTo(float alpha, float duration) {
    // Starting from the present alpha avoids a jump: a veil redirected at 0.5 goes on from 0.5.
    fromAlpha_ = renderer_->color().a;
    toAlpha_ = alpha;
    fadeDuration_ = duration;
    startTime_ = frameClock().gameTime();
    object().setActiveWithChildren(true);
    co_await until([this] { return updateFade(); });
    // A veil left at 0.0005 counts as clear and is switched off as well.
    if (renderer_->color().a < faintestAlpha) {
        object().setActiveWithChildren(false);
    }
}

bool Veil::updateFade() {
    const auto elapsed = static_cast<float>(frameClock().gameTime() - startTime_);
    // With a duration of 0 this is false at once, so the goal is set directly and the division is
    // never reached.
    isUpdate_ = elapsed < fadeDuration_;
    renderer_->setAlpha(isUpdate_ ? platform::blend(fromAlpha_, toAlpha_, elapsed / fadeDuration_) : toAlpha_);
    return !isUpdate_;
}

} // namespace casebook
