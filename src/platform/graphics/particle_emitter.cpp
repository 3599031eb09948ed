/*
 * Keeps a list of short-lived particles and turns it into camera-facing sprites. Each step goes
 * through advanceAll to every emitter in the roster: advance first moves the living and drops the
 * dead, then adds up how many births are due and has emit create them. record only reads the list,
 * so several cameras can draw the same state. Offsets and velocities are stored along world axes
 * and apart from the birthplace, which lets record choose between a trail and particles that
 * follow the object.
 */
#include "platform/graphics/particle_emitter.h"

#include "platform/base/random.h"
#include "platform/graphics/anchor.h"
#include "platform/graphics/draw_list.h"
#include "platform/scenes/fields.h"
#include "platform/world/roster.h"

namespace platform {
namespace {

// Limits both the particles alive in one emitter and the births asked for in one step.
constexpr std::size_t mostParticles = 1000;

const PictureRef& softDot() {
    static const PictureRef dot = std::make_shared<Picture>("soft dot", R"svg(<svg width="32" height="32">
        <radialGradient id="glow" gradientUnits="userSpaceOnUse" cx="16" cy="16" r="16">
        <stop offset="0.3" stop-color="#ffffff"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
        </radialGradient><circle cx="16" cy="16" r="16" fill="url(#glow)"/></svg>)svg");
    return dot;
}

float randomUpTo(float reach) {
    return randomFloat(-reach, reach);
}

} // namespace

void ParticleEmitter::describe(Fields& fields) {
    Renderer::describe(fields);
    fields("StartOnActivation", StartOnActivation)("Burst", Burst)("Rate", Rate)("Duration", Duration);
    fields("Lifetime", Lifetime)("Speed", Speed)("Direction", Direction)("Spread", Spread)("Area", Area);
    fields("Gravity", Gravity)("Size", Size)("Spin", Spin)("FollowObject", FollowObject);
}

void ParticleEmitter::enabled() {
    Renderer::enabled();
    // The base class joins the roster for drawing; this second one is what advanceAll steps
    // through.
    Roster<ParticleEmitter>::join(*this);
    if (StartOnActivation) {
        startEmitting();
    }
}

void ParticleEmitter::disabled() {
    Renderer::disabled();
    Roster<ParticleEmitter>::leave(*this);
    stopEmitting();
    particles_.clear();
}

void ParticleEmitter::startEmitting() {
    isEmitting_ = true;
    emittedFor_ = 0;
    // The burst waits for the step, because an effect is often activated first and then moved into place.
    owed_ = static_cast<float>(Burst);
    // Without this, a restarted emitter would spread its first particles over the way from where
    // it last emitted.
    lastPosition_.reset();
}

void ParticleEmitter::advanceAll(float seconds) {
    for (ParticleEmitter* emitter : Roster<ParticleEmitter>::members()) {
        emitter->advance(seconds);
    }
}

void ParticleEmitter::advance(float seconds) {
    // Gravity grows with the object's scale but does not turn with it. The absolute value keeps a
    // mirrored object from reversing it.
    const Vec3 pull = Gravity * glm::abs(object().scale());
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity += pull * seconds;
        particle.offset += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Runs before the births, to make room under the limit, and before the return below, so that
    // particles still die out after emitting has stopped.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!isEmitting_) {
        return;
    }
    const Vec3 position = object().position();
    // The last step counts only the time left: with a Duration of 1, 0.95 already emitted and a
    // step of 0.1, it adds 0.05 seconds' worth.
    owed_ += Rate * (Duration > 0 ? glm::min(seconds, Duration - emittedFor_) : seconds);
    emit(static_cast<int>(glm::clamp<float>(owed_, 0, mostParticles)), lastPosition_.value_or(position), position);
    // Carries the fraction over, so that low rates work at short steps: a Rate of 20 over 0.125
    // seconds owes 2.5, so two are born and 0.5 waits. Whole births beyond the limit are dropped,
    // not postponed.
    owed_ = glm::fract(owed_);
    lastPosition_ = position;
    emittedFor_ += seconds;
    isEmitting_ = Duration <= 0 || emittedFor_ < Duration;
}

/// Spreads them over the way that the object has come, so that a fast trail has no gaps.
void ParticleEmitter::emit(int count, Vec3 from, Vec3 to) {
    // The 3 by 3 part leaves out the position, so offset and velocity take on only the object's
    // turn and scale, as they are at birth.
    const glm::mat3 toWorld = object().localToWorld();
    // Counts from 1 because the last step already covered `from`: four births lie at 1/4, 1/2, 3/4
    // and all of the way. A count of 0 never reaches the division.
    for (int born = 1; born <= count && particles_.size() < mostParticles; ++born) {
        const Vec3 heading = rotationAbout({0, 0, 1}, randomUpTo(Spread)) * normalized(Direction);
        particles_.push_back({
            .birthplace = blend(from, to, static_cast<float>(born) / static_cast<float>(count)),
            .offset = toWorld * (Area * Vec3{randomUpTo(0.5f), randomUpTo(0.5f), randomUpTo(0.5f)}),
            .velocity = toWorld * heading * randomFloat(Speed.x, Speed.y),
            .angle = Spin == 0 ? 0 : randomUpTo(180),
            .spin = randomUpTo(Spin),
            .lifetime = randomFloat(Lifetime.x, Lifetime.y),
        });
    }
}

void ParticleEmitter::record(std::vector<DrawItem>& items, const Lens& lens) const {
    const PictureRef& shown = picture() ? picture() : softDot();
    // Scaled to a width of 1, so that Size sets the width: a 32 by 64 picture gives (1, 2).
    const Vec2 shape = shown->size() / shown->size().x;
    // The transpose of a rotation is its inverse, so this turns the sprite's axes into the
    // camera's.
    const Mat4 facingCamera = glm::transpose(glm::mat3(lens.view));
    const Vec3 position = object().position();
    const float scale = glm::abs(object().scale().x);
    const DrawItem blank = blankItem();
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const Vec2 size = shape * blend(Size.x, Size.y, life) * scale;
        DrawItem& item = items.emplace_back(blank);
        item.what = DrawnSprite{.rect = anchoredRect(Anchor::MiddleCenter, size), .picture = shown};
        item.toWorld = facingCamera * glm::mat4_cast(rotationAbout({0, 0, 1}, particle.angle));
        // Replaces the translation column, which the two rotations have left empty.
        item.toWorld[3] = Vec4((FollowObject ? position : particle.birthplace) + particle.offset, 1);
        // Fades slowly at first: at half its life a particle keeps 0.75 of its alpha, at 0.9 only
        // 0.19.
        item.color.a *= 1 - life * life;
    }
}

} // namespace platform
