#pragma once

#include "platform/graphics/renderer.h"

namespace platform {

/// Throws out small pictures that face the camera and fade away: soft dots, unless it is given a picture.
/// Lengths are in its object's units and times in game time. Deactivating it removes its particles.
class ParticleEmitter final : public Renderer {
public:
    /// Whether it starts whenever its object is activated.
    bool StartOnActivation = true;
    /// Particles at the start, and in each second after it.
    int Burst = 0;
    float Rate = 20;
    /// Seconds after which it stops by itself; 0 is never.
    float Duration = 0;
    /// The shortest and the longest.
    Vec2 Lifetime{1};
    /// The slowest and the fastest.
    Vec2 Speed{100};
    /// Particles fly up to `Spread` degrees to either side of `Direction`, turned about z.
    Vec3 Direction{0, 1, 0};
    float Spread = 180;
    /// The box around the object in which they are born.
    Vec3 Area{0};
    /// In world directions.
    Vec3 Gravity{0};
    /// The width at birth and at death.
    Vec2 Size{16};
    /// The most degrees a second that one turns, either way.
    float Spin = 0;
    /// Whether they move with the object, or stay behind as a trail.
    bool FollowObject = false;

    void describe(Fields& fields) override;

    void startEmitting();
    /// The particles that are out live on.
    void stopEmitting() { isEmitting_ = false; }
    bool isEmitting() const { return isEmitting_; }
    float longestLifetime() const { return glm::max(Lifetime.x, Lifetime.y); }
    std::size_t particleCount() const { return particles_.size(); }

    Bounds localBounds() const override { return {-Area / 2.0f, Area / 2.0f}; }
    void record(std::vector<DrawItem>& items, const Lens& lens) const override;

    /// The engine's step for all emitters that are on.
    static void advanceAll(float seconds);

private:
    struct Particle {
        Vec3 birthplace; ///< The object's position at that time.
        Vec3 offset;
        Vec3 velocity;
        float angle;
        float spin;
        float lifetime;
        float age = 0;
    };

    void enabled() override;
    void disabled() override;
    void advance(float seconds);
    void emit(int count, Vec3 from, Vec3 to);

    std::vector<Particle> particles_;
    bool isEmitting_ = false;
    float emittedFor_ = 0;
    float owed_ = 0;
    std::optional<Vec3> lastPosition_;
};

} // namespace platform
