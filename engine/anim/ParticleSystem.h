#pragma once
// Particles for the world and the interface: bursts and a rate of emission, start ranges drawn from a
// seeded source, gravity, colour and size over lifetime, and an attractor that pulls particles to a
// transform until they arrive (so a reward can be added as its particles land).
//
// Positions and sizes are world units (worldSpace) or local to this object; times are seconds. Drawn as
// one quad per particle (the sprite, its height the particle's size, or a plain square), batched by the
// draw list: in the world by itself, inside a canvas through a UiParticleRenderer on the same object.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"

#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Signal.h"

namespace engine {

struct Particle {
    Vec3 position;
    Vec3 velocity;  // units per second
    float age = 0;
    float lifetime = 1;
    float startSize = 1;
    float size = 1;
    Color startColor;
    Color color;
};

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 0;
    void Fields(engine::Fields& f);
};

struct ParticleColorKey {
    float time = 0;  // fraction of the lifetime, 0..1
    Color color;     // multiplies the start colour
    void Fields(engine::Fields& f);
};

struct ParticleSizeKey {
    float time = 0;  // fraction of the lifetime, 0..1
    float size = 1;  // multiplies the start size
    void Fields(engine::Fields& f);
};

class ParticleSystem : public Component, public Drawable {
public:
    // Main.
    float duration = 1;  // seconds of one emission cycle
    bool looping = false;
    bool playOnAwake = true;
    int maxParticles = 500;
    float startLifetimeMin = 1, startLifetimeMax = 1;  // seconds
    float startSpeedMin = 1, startSpeedMax = 1;        // units per second
    float startSizeMin = 0.1f, startSizeMax = 0.1f;    // units
    Color startColorMin = Color::White(), startColorMax = Color::White();
    Vec3 gravity{};  // units per second squared, in the simulation space
    bool worldSpace = true;
    bool useUnscaledTime = false;
    uint32_t randomSeed = 0;  // 0: a seed drawn from engine::Random at each Play

    // Emission and shape.
    float rateOverTime = 0;  // particles per second
    std::vector<ParticleBurst> bursts;
    float shapeRadius = 0;  // units: particles start inside this circle
    float direction = 90;   // degrees in the xy plane, 90 is up
    float spread = 360;     // degrees around direction

    // Over lifetime, by time (empty: no change).
    std::vector<ParticleColorKey> colorOverLifetime;
    std::vector<ParticleSizeKey> sizeOverLifetime;

    // The attractor. While its target lives, particles live until they arrive.
    Ref<Transform> attractor;
    float attractDelay = 0;      // seconds of a particle's age before the pull starts
    float attractSpeed = 5;      // units per second
    float attractSteering = 10;  // per second: how fast the velocity turns to the target
    float arriveRadius = 0.05f;  // units

    bool destroyOnFinish = false;  // destroys the object once finished

    // Drawing.
    Ref<Sprite> sprite;  // none: plain squares
    std::string sortingLayerName = SortingLayers::kDefault;
    int sortingOrder = 0;

    // Starts a cycle (also after Stop); nothing when already emitting.
    void Play();
    // Stops emitting; the particles in flight go on unless clear.
    void Stop(bool clear = false);
    void Clear();
    // Emits count particles now, playing or not.
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return int(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    int arrivedCount() const { return arrived_; }  // this play
    float time() const { return float(time_); }    // seconds into the cycle

    // Once per play each, in this order; finished when emission is over and no particle is left.
    Signal<> onFirstParticleArrived;
    Signal<> onLastParticleArrived;
    Signal<> onFinished;

    // Called by the animation system with this frame's delta (seconds).
    void Advance(float dt);

    void Fields(engine::Fields& f) override;
    SortingKey sortingKey() const override { return {lookup_.Get(sortingLayerName), sortingOrder}; }
    void Submit(DrawList& list) override;
    // The particles' quads; localToWorld places local-space particles, tint multiplies every colour.
    void Draw(DrawList& list, const Mat4& localToWorld, Color tint) const;

protected:
    void Awake() override;

private:
    void Spawn();
    void EmitDuring(double t0, double t1);
    // Moves every particle; true when one arrived.
    void Simulate(float dt);
    void CheckEnd();
    Vec3 Origin() const;
    bool Attracting() const { return bool(attractor); }

    mutable SortingLayers::Lookup lookup_;
    std::vector<Particle> particles_;
    RandomSource random_;
    double time_ = 0;
    double rateCarry_ = 0;  // fractional particles owed by the rate
    bool playing_ = false;
    bool emitting_ = false;
    bool fresh_ = false;  // the cycle has not stepped yet: bursts at time 0 still fire
    int arrived_ = 0;
    bool lastWasArrival_ = false;
    bool firstFired_ = false, lastFired_ = false, finishedFired_ = false;
};

}  // namespace engine
