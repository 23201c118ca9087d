/*
 * Simulates and draws a particle effect. Play opens an emission cycle; each Advance moves the
 * living particles, emits new ones for the elapsed time and then checks for the end, and Submit
 * draws what is left. emitting_ says the cycle still produces particles, while playing_ stays set
 * until the last one is gone and the end events have run. Event handlers may replay or destroy the
 * system, so the code checks its own state again after raising an event.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
constexpr long kMaxCyclesPerFrame = 100;  // looped cycles of bursts in one frame

Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
float Lerp(float a, float b, float u) {
    return a + (b - a) * u;
}
Color Lerp(Color a, Color b, float u) {
    return Color::Lerp(a, b, u);
}

// Interpolates between keys sorted by time and holds the end values outside them. The Lerp
// overloads above let it serve both floats and colours. Sizes 1 at time 0 and 0 at time 1 give
// 0.75 at t = 0.25. Callers multiply the result into the start value, so they pass white or 1 as
// none to leave it unchanged.
template <class Key, class V, class Get>
V Evaluate(const std::vector<Key>& keys, float t, V none, Get get) {
    if (keys.empty()) return none;
    if (t <= keys.front().time) return get(keys.front());
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            float span = keys[i].time - keys[i - 1].time;
            float u = span > 0 ? (t - keys[i - 1].time) / span : 1;
            return Lerp(get(keys[i - 1]), get(keys[i]), u);
        }
    return get(keys.back());
}

}  // namespace

void ParticleBurst::Fields(engine::Fields& f) {
    f("time", time);
    f("count", count);
}

void ParticleColorKey::Fields(engine::Fields& f) {
    f("time", time);
    f("color", color);
}

void ParticleSizeKey::Fields(engine::Fields& f) {
    f("time", time);
    f("size", size);
}

void ParticleSystem::Fields(engine::Fields& f) {
    f("duration", duration);
    f("looping", looping);
    f("playOnAwake", playOnAwake);
    f("maxParticles", maxParticles);
    f("startLifetimeMin", startLifetimeMin);
    f("startLifetimeMax", startLifetimeMax);
    f("startSpeedMin", startSpeedMin);
    f("startSpeedMax", startSpeedMax);
    f("startSizeMin", startSizeMin);
    f("startSizeMax", startSizeMax);
    f("startColorMin", startColorMin);
    f("startColorMax", startColorMax);
    f("gravity", gravity);
    f("worldSpace", worldSpace);
    f("useUnscaledTime", useUnscaledTime);
    f("randomSeed", randomSeed);
    f("rateOverTime", rateOverTime);
    f("bursts", bursts);
    f("shapeRadius", shapeRadius);
    f("direction", direction);
    f("spread", spread);
    f("colorOverLifetime", colorOverLifetime);
    f("sizeOverLifetime", sizeOverLifetime);
    f("attractor", attractor);
    f("attractDelay", attractDelay);
    f("attractSpeed", attractSpeed);
    f("attractSteering", attractSteering);
    f("arriveRadius", arriveRadius);
    f("destroyOnFinish", destroyOnFinish);
    f("sprite", sprite);
    f("sortingLayerName", sortingLayerName);
    f("sortingOrder", sortingOrder);
}

// World-space particles already hold world positions, so they need no matrix; the others follow
// the object's transform.
void ParticleSystem::Submit(DrawList& list) {
    Draw(list, worldSpace ? Mat4() : transform().localToWorldMatrix(), Color::White());
}

void ParticleSystem::Draw(DrawList& list, const Mat4& localToWorld, Color tint) const {
    if (particles_.empty()) return;
    Sprite* pic = sprite.get();
    // A sprite without a texture or height is drawn as a plain quad, since the scale below divides
    // by the height.
    if (pic && (!pic->texture || pic->size().y <= 0)) pic = nullptr;
    for (const Particle& p : particles_) {
        Color c = Times(p.color, tint);
        if (p.size <= 0 || c.a <= 0) continue;
        // Only world positions are tested for visibility here; local ones are not yet transformed.
        if (worldSpace) {
            Vec2 half{p.size * 0.5f, p.size * 0.5f};
            if (!list.IsVisible(Bounds{p.position.xy() - half, p.position.xy() + half})) continue;
        }
        // A sprite keeps its aspect with the particle's size as its height; a plain quad is size square.
        float s = pic ? p.size / pic->size().y : p.size;
        Mat4 m = Mat4::TRS(p.position, Quat(), {s, s, 1});
        // The particle's own matrix applies first, then the system's, so moving or scaling the
        // object carries its particles along.
        if (!worldSpace) m = localToWorld * m;
        if (pic) {
            list.AddSprite(*pic, m, c);
        } else {
            list.AddSolid({list.ToScreen(m, {-0.5f, 0.5f}), list.ToScreen(m, {0.5f, 0.5f}),
                           list.ToScreen(m, {0.5f, -0.5f}), list.ToScreen(m, {-0.5f, -0.5f})},
                          c);
        }
    }
}

void ParticleSystem::Awake() {
    AnimationSystem::Get().Add(*this);
    if (playOnAwake) Play();
}

// Does nothing while a cycle is emitting. After that it starts a new one, keeping particles still
// alive, and resets the flags so each event can fire once more. A randomSeed of 0 draws a fresh
// seed; any other value repeats the same random sequence.
void ParticleSystem::Play() {
    if (emitting_) return;
    random_.Seed(randomSeed ? randomSeed : Random::Source().NextU32());
    time_ = 0;
    rateCarry_ = 0;
    playing_ = emitting_ = fresh_ = true;
    arrived_ = 0;
    lastWasArrival_ = false;
    firstFired_ = lastFired_ = finishedFired_ = false;
}

// Leaves playing_ set, so remaining particles live out their time and the end is still reported by
// a later Advance.
void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) Clear();
}

// Removing particles is no arrival, so the flag is dropped to keep CheckEnd from reporting a last
// arrival. With nothing to remove, the last real outcome stands.
void ParticleSystem::Clear() {
    if (!particles_.empty()) lastWasArrival_ = false;
    particles_.clear();
}

Vec3 ParticleSystem::Origin() const {
    return worldSpace ? transform().position() : Vec3{};
}

void ParticleSystem::Emit(int count) {
    if (count > 0 && !playing_) {
        // Emitting into a stopped system plays it out without a new cycle.
        playing_ = true;
        arrived_ = 0;
        firstFired_ = lastFired_ = finishedFired_ = false;
    }
    for (int i = 0; i < count; ++i) Spawn();
}

// At maxParticles the request is dropped, not queued. The order of the random draws is part of the
// result: changing it alters how an effect with a fixed seed looks.
void ParticleSystem::Spawn() {
    if (int(particles_.size()) >= maxParticles) return;
    Particle p;
    // The lower bound keeps the age-to-lifetime division in Simulate valid.
    p.lifetime = std::max(1e-3f, random_.Range(startLifetimeMin, startLifetimeMax));
    float speed = random_.Range(startSpeedMin, startSpeedMax);
    p.startSize = p.size = random_.Range(startSizeMin, startSizeMax);
    p.startColor = p.color = Color::Lerp(startColorMin, startColorMax, random_.Value());
    // Spread is the full angle around direction: direction 90 with spread 30 gives 75 to 105
    // degrees.
    float angle = (direction + random_.Range(-spread * 0.5f, spread * 0.5f)) * kDeg2Rad;
    // The square root spreads points evenly over the disc. A random value of 0.25 gives half the
    // radius, and that inner circle holds a quarter of the area.
    float r = shapeRadius * std::sqrt(random_.Value());
    float around = random_.Range(0.0f, 2 * kPi);
    p.position = Origin() + Vec3{r * std::cos(around), r * std::sin(around), 0};
    p.velocity = Vec3{std::cos(angle), std::sin(angle), 0} * speed;
    // Colour and size over lifetime start where their keys say.
    p.color = Times(p.startColor, Evaluate(colorOverLifetime, 0.0f, Color::White(),
                                           [](const ParticleColorKey& k) { return k.color; }));
    p.size =
        p.startSize * Evaluate(sizeOverLifetime, 0.0f, 1.0f, [](const ParticleSizeKey& k) { return k.size; });
    particles_.push_back(p);
}

// Emits what falls due after t0 up to and including t1. The start is excluded so a burst on a
// frame boundary fires once, except in the first frame, where a burst at time 0 must count.
// Looping with duration 2 and a burst at 0.5, the frame from 4.4 to 4.6 lies in cycle 2 and fires
// it at 4.5.
void ParticleSystem::EmitDuring(double t0, double t1) {
    double end = looping ? t1 : std::min(t1, double(duration));
    double len = std::max(double(duration), 1e-3);
    long first = looping ? long(std::floor(t0 / len)) : 0;
    // The cap bounds the loop when a long frame meets a tiny duration: one second at the minimum
    // length of 0.001 would otherwise be about a thousand cycles.
    long last = looping ? std::min(long(std::floor(t1 / len)), first + kMaxCyclesPerFrame) : 0;
    for (long k = first; k <= last; ++k)
        for (const ParticleBurst& b : bursts) {
            if (b.time > duration) continue;
            double at = double(k) * len + b.time;
            if ((fresh_ ? at >= t0 : at > t0) && at <= end) Emit(b.count);
        }
    if (rateOverTime > 0 && end > t0) {
        // The fraction is carried over so low rates still emit. At 10 per second and 0.016 s
        // frames, 0.16 is added each time; the seventh frame reaches 1.12, emits one and keeps
        // 0.12.
        rateCarry_ += (end - t0) * rateOverTime;
        int n = int(std::floor(rateCarry_));
        rateCarry_ -= n;
        Emit(n);
    }
}

void ParticleSystem::Simulate(float dt) {
    Transform* target = attractor.get();
    // The target is converted into the space the particles are stored in, so distances can be
    // taken directly.
    Vec3 goal =
        target ? (worldSpace ? target->position() : transform().InverseTransformPoint(target->position()))
               : Vec3{};
    int arrivedNow = 0, diedNow = 0;
    // Capped at 1 so a long frame reaches the wanted velocity at most and does not swing past it.
    float steer = std::min(1.0f, attractSteering * dt);
    // Moves a particle and also tells erase_if whether to remove it, so it must run exactly once
    // per particle and step.
    auto gone = [&](Particle& p) {
        p.age += dt;
        if (target && p.age >= attractDelay) {
            Vec3 to = goal - p.position;
            float dist = to.Length();
            if (dist > arriveRadius) {
                Vec3 want = to / dist * attractSpeed;
                p.velocity += (want - p.velocity) * steer;
                Vec3 step = p.velocity * dt;
                p.position += step;
                // Arrived, or went past the target within this step.
                dist = Vec3::Distance(goal, p.position);
                // A fast particle could jump over the arrival circle. With the target at 10, a
                // step from 9 to 11 turns the remaining direction from +1 to -1, so the dot
                // product is negative and it counts as arrived.
                if (dist > arriveRadius && Vec3::Dot(goal - p.position, to) > 0) {
                    float u = Mathf::Clamp01(p.age / p.lifetime);
                    p.color =
                        Times(p.startColor, Evaluate(colorOverLifetime, u, Color::White(),
                                                     [](const ParticleColorKey& k) { return k.color; }));
                    p.size = p.startSize * Evaluate(sizeOverLifetime, u, 1.0f,
                                                    [](const ParticleSizeKey& k) { return k.size; });
                    return false;
                }
            }
            ++arrivedNow;
            return true;
        }
        // With an attractor, particles don't die of age but live until they arrive; the clamped u
        // then holds their final colour and size.
        if (!target && p.age >= p.lifetime) {
            ++diedNow;
            return true;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        float u = Mathf::Clamp01(p.age / p.lifetime);
        p.color = Times(p.startColor, Evaluate(colorOverLifetime, u, Color::White(),
                                               [](const ParticleColorKey& k) { return k.color; }));
        p.size = p.startSize *
                 Evaluate(sizeOverLifetime, u, 1.0f, [](const ParticleSizeKey& k) { return k.size; });
        return false;
    };
    std::erase_if(particles_, gone);
    arrived_ += arrivedNow;
    // If some particles arrive and others expire in the same step, it does not count as an
    // arrival. A step that removes none keeps the earlier outcome.
    if (arrivedNow || diedNow) lastWasArrival_ = diedNow == 0;
}

// Runs the end once emission has stopped and no particle is left. The last-arrival event comes
// before onFinished, and each flag is set before its event so a nested call can't raise it twice.
void ParticleSystem::CheckEnd() {
    if (emitting_ || !particles_.empty() || !playing_) return;
    Ref<ParticleSystem> self = this;
    if (arrived_ > 0 && lastWasArrival_ && !lastFired_) {
        lastFired_ = true;
        onLastParticleArrived.Emit();
        if (!self || emitting_ || !particles_.empty()) return;  // a handler played again
    }
    if (finishedFired_) return;
    finishedFired_ = true;
    // Cleared before the event so that a handler can call Play; playing_ is then set again and the
    // destruction below is skipped.
    playing_ = false;
    onFinished.Emit();
    if (self && destroyOnFinish && !playing_) Runtime::Current().Destroy(&gameObject());
}

// Existing particles move before new ones are emitted, so a new particle is first drawn at its
// spawn point with age 0. The end check comes last, so particles emitted in this step keep the
// system running.
void ParticleSystem::Advance(float dt) {
    if (!playing_) return;
    Ref<ParticleSystem> self = this;
    int before = arrived_;
    Simulate(dt);
    // arrived_ counts over the whole run, so the comparison with before finds arrivals of this
    // step.
    if (arrived_ > before && !firstFired_) {
        firstFired_ = true;
        onFirstParticleArrived.Emit();
        if (!self) return;
    }
    if (emitting_) {
        double t0 = time_, t1 = time_ + dt;
        EmitDuring(t0, t1);
        time_ = t1;
        fresh_ = false;
        if (!looping && time_ >= duration) emitting_ = false;
    }
    CheckEnd();
}

}  // namespace engine

// Stop is registered through a wrapper that calls it without an argument, so its default for clear
// applies.
ENGINE_COMPONENT(engine::ParticleSystem)
ENGINE_METHOD(engine::ParticleSystem, Play)
ENGINE_METHOD(engine::ParticleSystem, Clear)
ENGINE_METHOD(engine::ParticleSystem, Emit)
ENGINE_METHOD_AS(engine::ParticleSystem, "Stop", [](engine::ParticleSystem& p) { p.Stop(); })
