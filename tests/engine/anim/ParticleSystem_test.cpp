/*
 * Checks how particle systems emit, move, attract and end their particles, and which signals they
 * send on the way. Burst() builds a stopped system so that a test can finish setting it up before
 * Play(), and Record() writes the arrival and finish signals into one list, whose order the
 * asserts compare. Frames then run through Step() and Run(). Where the random start values matter
 * to the result, a test seeds Random before the system plays.
 */
#include "engine/anim/ParticleSystem.h"

#include <string>
#include <vector>

#include "AnimFixture.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Random.h"

namespace engine {
namespace {

// events holds the recorded signal names in the order they came, and conns keeps the connections
// for the length of the test.
struct ParticleFixture : AnimFixture {
    std::vector<std::string> events;
    std::vector<Connection> conns;

    // A system of one burst of count at time 0, stopped until Play().
    ParticleSystem* Burst(const std::string& name, int count, Vec3 at = {}) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->Stop();
        ps->bursts = {{0, count}};
        ps->startLifetimeMin = 0.5f;
        ps->startLifetimeMax = 1.0f;
        ps->startSpeedMin = 1;
        ps->startSpeedMax = 3;
        ps->startSizeMin = 0.1f;
        ps->startSizeMax = 0.2f;
        // Red, blue and alpha are the same at both ends, so only green varies, from red to yellow.
        ps->startColorMin = {1, 0, 0, 1};
        ps->startColorMax = {1, 1, 0, 1};
        return ps;
    }
    void Record(ParticleSystem* ps) {
        conns.push_back(ps->onFirstParticleArrived.Connect([this] { events.push_back("first"); }));
        conns.push_back(ps->onLastParticleArrived.Connect([this] { events.push_back("last"); }));
        conns.push_back(ps->onFinished.Connect([this] { events.push_back("finished"); }));
    }
};

TEST_F(ParticleFixture, BurstOfNWithStartValuesInRangeAndTheSameForTheSameSeed) {
    std::vector<std::vector<Particle>> runs;
    for (int run = 0; run < 2; ++run) {
        // The seed is set before each burst so that both runs draw the same sequence. Any extra
        // draw between here and the burst would shift the values and break the comparison at the
        // end.
        Random::InitState(42);
        ParticleSystem* ps = Burst("Sparks" + std::to_string(run), 25, {2, 3, 0});
        ps->Play();
        Step();
        ASSERT_EQ(ps->particleCount(), 25);
        for (const Particle& p : ps->particles()) {
            EXPECT_GE(p.lifetime, 0.5f);
            EXPECT_LE(p.lifetime, 1.0f);
            float speed = p.velocity.Length();
            // Speed is worked out again from the velocity vector, so rounding can put it just past
            // a limit. Lifetime and size are stored values and need no such margin.
            EXPECT_GE(speed, 1 - 1e-4f);
            EXPECT_LE(speed, 3 + 1e-4f);
            EXPECT_GE(p.size, 0.1f);
            EXPECT_LE(p.size, 0.2f);
            EXPECT_GE(p.color.g, 0);
            EXPECT_LE(p.color.g, 1);
            EXPECT_EQ(p.color.r, 1);
            EXPECT_EQ(p.position, (Vec3{2, 3, 0}));  // emitted this frame, not moved yet
        }
        // Keeps a copy of the particles as emitted, because the next step changes them.
        runs.push_back(ps->particles());
        Step();
        EXPECT_EQ(ps->particleCount(), 25);  // a burst fires once per cycle
    }
    for (size_t i = 0; i < runs[0].size(); ++i) {
        EXPECT_EQ(runs[0][i].velocity, runs[1][i].velocity);
        EXPECT_EQ(runs[0][i].lifetime, runs[1][i].lifetime);
    }
}

TEST_F(ParticleFixture, GravityAndOverLifetimeAndRate) {
    ParticleSystem* ps = Burst("Rain", 0);
    ps->bursts.clear();
    ps->rateOverTime = 30;
    ps->duration = 1;
    // Equal ends of a range give a fixed value. With a 4 s lifetime no particle dies in the 2 s of
    // this test, so the count stays at 30 per second * 1 s.
    ps->startLifetimeMin = ps->startLifetimeMax = 4;
    ps->startSpeedMin = ps->startSpeedMax = 0;
    ps->startColorMin = ps->startColorMax = Color::White();
    ps->gravity = {0, -10, 0};
    // Keys run over the share of the lifetime used up. At an age of 2 s out of 4, alpha is 0.5 and
    // the size factor is 1 + 2 * 0.5 = 2.
    ps->colorOverLifetime = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    ps->sizeOverLifetime = {{0, 1}, {1, 3}};
    ps->Play();
    Run(1);
    EXPECT_EQ(ps->particleCount(), 30);
    // Emission ends with the duration, while the particles already out live on.
    EXPECT_FALSE(ps->isEmitting());
    Run(1);
    EXPECT_EQ(ps->particleCount(), 30);
    const Particle& oldest = ps->particles().front();
    EXPECT_LT(oldest.velocity.y, -15);  // about 2 s of falling at 10 units/s²
    EXPECT_NEAR(oldest.color.a, 1 - oldest.age / 4, 1e-4);
    EXPECT_NEAR(oldest.size, oldest.startSize * (1 + 2 * oldest.age / 4), 1e-4);
}

TEST_F(ParticleFixture, AttractedParticlesArriveAndSignalFirstThenLastThenFinishedOnce) {
    Random::InitState(7);
    Transform* counter = &GameObject::Create("Counter")->transform();
    counter->SetPosition({6, 4, 0});
    ParticleSystem* ps = Burst("Coins", 12);
    ps->attractor = counter;
    // The delay has to be shorter than the 0.3 s lifetime, so that the pull takes hold before the
    // particles die.
    ps->attractDelay = 0.2f;
    ps->attractSpeed = 8;
    ps->arriveRadius = 0.1f;
    ps->startLifetimeMin = ps->startLifetimeMax = 0.3f;  // shorter than the flight: the pull keeps them
    Record(ps);
    // -1 stands for a signal that never came. The values are read inside the signals: the first
    // arrival is already counted by then, and the last particle is already gone from the living.
    int arrivedAtFirst = -1, aliveAtLast = -1;
    conns.push_back(ps->onFirstParticleArrived.Connect([&] { arrivedAtFirst = ps->arrivedCount(); }));
    conns.push_back(ps->onLastParticleArrived.Connect([&] { aliveAtLast = ps->particleCount(); }));
    ps->Play();
    Run(5);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "last", "finished"}));
    EXPECT_EQ(ps->arrivedCount(), 12);
    EXPECT_GE(arrivedAtFirst, 1);
    EXPECT_LT(arrivedAtFirst, 12);  // the starts differ, so they land over several frames
    EXPECT_EQ(aliveAtLast, 0);
    EXPECT_FALSE(ps->isPlaying());
    Run(1);
    EXPECT_EQ(events.size(), 3u);

    // Played again, the signals fire again, once each.
    ps->Play();
    Run(5);
    EXPECT_EQ(events.size(), 6u);
}

TEST_F(ParticleFixture, FinishedDestroysTheObjectWhenAsked) {
    ParticleSystem* ps = Burst("Puff", 5);
    ps->destroyOnFinish = true;
    Record(ps);
    // A Ref turns false once its object is destroyed, so it can be asked afterwards. The raw ps
    // must not be used after that point.
    Ref<GameObject> go = &ps->gameObject();
    ps->Play();
    Run(0.9);
    EXPECT_TRUE(go);
    EXPECT_TRUE(events.empty());
    Run(0.2);  // every lifetime is at most 1 s
    EXPECT_EQ(events, std::vector<std::string>{"finished"});
    EXPECT_FALSE(go);
}

TEST_F(ParticleFixture, ADestroyedTargetLeavesParticlesToTheirLifetime) {
    Transform* target = &GameObject::Create("Target")->transform();
    target->SetPosition({100, 0, 0});
    ParticleSystem* ps = Burst("Stars", 8);
    ps->attractor = target;
    // At speed 1 the target 100 units away is out of reach, so no arrival can blur the result.
    ps->attractSpeed = 1;
    Record(ps);
    ps->Play();
    Run(0.5);
    EXPECT_EQ(ps->particleCount(), 8);
    Destroy(&target->gameObject());
    // 1.1 s is more than the longest lifetime of 1 s, so particles without a target are gone by
    // then. With no arrivals, neither "first" nor "last" is sent.
    Run(1.1);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(events, std::vector<std::string>{"finished"});
    EXPECT_EQ(ps->arrivedCount(), 0);
}

TEST_F(ParticleFixture, LastArrivedNeedsTheLastParticleToArrive) {
    Random::InitState(3);
    Transform* target = &GameObject::Create("Target")->transform();
    target->SetPosition({3, 0, 0});
    ParticleSystem* ps = Burst("Gems", 10);
    ps->attractor = target;
    ps->attractSpeed = 2;
    Record(ps);
    // The first arrival takes the target away: the others end by their lifetime.
    conns.push_back(ps->onFirstParticleArrived.Connect([&] { Destroy(&target->gameObject()); }));
    ps->Play();
    Run(5);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "finished"}));
    // Only a lower bound, since more than one particle may arrive before the target is gone.
    EXPECT_GE(ps->arrivedCount(), 1);
    EXPECT_LT(ps->arrivedCount(), 10);
}

TEST_F(ParticleFixture, StopEndsEmissionOfALoopAndClearFinishesAtOnce) {
    ParticleSystem* ps = Burst("Fountain", 3);
    ps->looping = true;
    ps->duration = 0.5f;
    ps->startLifetimeMin = ps->startLifetimeMax = 10;
    Record(ps);
    ps->Play();
    Run(1.2);  // bursts at 0, 0.5 and 1.0
    EXPECT_EQ(ps->particleCount(), 9);
    ps->Stop();
    Run(1);
    EXPECT_EQ(ps->particleCount(), 9);
    // Emission has ended, but nine particles with a 10 s lifetime are alive, and the system does
    // not count as finished while they are.
    EXPECT_TRUE(events.empty());
    // With true, Stop() also removes the living particles, so the finish signal has come by the
    // end of the next step.
    ps->Stop(true);
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"finished"});
}

}  // namespace
}  // namespace engine
