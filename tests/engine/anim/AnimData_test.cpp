// The animation assets and components as data: loaded by resource path, set from templates, and clip
// events calling the methods components register for data.
#include <string>
#include <vector>

#include "AnimFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"

namespace engine {

// Counts its rings; data may call Ring(int).
class Bell : public Component {
public:
    std::vector<int> rings;
    void Ring(int times) { rings.push_back(times); }
};

}  // namespace engine

ENGINE_COMPONENT(engine::Bell)
ENGINE_METHOD(engine::Bell, Ring)

namespace engine {
namespace {

struct AnimDataFixture : AnimFixture {
    AnimDataFixture() { Resources::SetRoot(std::string(HO_TESTS_DIR) + "/engine/anim/fixtures/content"); }
    ~AnimDataFixture() override { Resources::SetRoot(""); }
};

TEST_F(AnimDataFixture, ControllerLoadsItsClipsByPathAndMissingOnesAreNamed) {
    Ref<AnimatorController> door = Resources::Load<AnimatorController>("Anim/Door");
    ASSERT_TRUE(door);
    ASSERT_EQ(door->states.size(), 3u);
    ASSERT_TRUE(door->states[1].clip);
    EXPECT_EQ(door->states[1].clip->path(), "Anim/DoorOpen");
    EXPECT_EQ(door->states[1].clip.get(), Resources::Load<AnimationClip>("Anim/DoorOpen").get());  // shared
    EXPECT_FALSE(door->states[2].clip);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Anim/Door.json: states[2].clip: no clip 'Anim/Missing'"));
    EXPECT_FALSE(Resources::Load<SkeletonData>("Anim/Nothing"));
}

TEST_F(AnimDataFixture, TemplateSetsTheFieldsAndClipEventsCallRegisteredMethods) {
    GameObject* go = Instantiate(Resources::Load<Template>("Prefabs/Door"));
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(log->Count(LogLevel::Error), 1);  // the controller's missing clip only
    auto* animator = go->GetComponent<Animator>();
    auto* bell = go->GetComponent<Bell>();
    auto* skeleton = go->GetComponent<SkeletonAnimation>();
    auto* particles = go->GetComponent<ParticleSystem>();
    ASSERT_TRUE(animator && bell && skeleton && particles);
    EXPECT_EQ(animator->speed, 2);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Closed");
    EXPECT_EQ(skeleton->CurrentAnimationName(), "wave");  // started on waking
    EXPECT_FALSE(particles->isPlaying());
    ASSERT_EQ(particles->bursts.size(), 2u);
    EXPECT_EQ(particles->bursts[1].count, 6);
    EXPECT_EQ(particles->colorOverLifetime.at(1).color.a, 0);
    EXPECT_EQ(particles->attractor.get(), go->transform().Find("Lid"));
    EXPECT_EQ(particles->randomSeed, 99u);

    animator->SetBool("open", true);
    Run(0.5);  // at speed 2 the 0.5 s clip has played through
    EXPECT_EQ(bell->rings, std::vector<int>{2});
    // The second event's text does not fit Ring(int): one warning, however often it comes.
    EXPECT_EQ(log->Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "'Ring'"));
    EXPECT_FLOAT_EQ(go->transform().Find("Lid")->localEulerAngles().z, 90);
    EXPECT_NEAR(go->transform().Find("Paw")->localPosition().y, 1, 1e-3);
}

}  // namespace
}  // namespace engine
