#include "engine/anim/SkeletonAnimation.h"

#include <string>
#include <vector>

#include "AnimFixture.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"

namespace engine {
namespace {

// "swing" turns the arm to 40 degrees over 0.5 s; "nod" moves the head up 1 over 0.25 s and back;
// "blip" is 0.1 s long.
constexpr const char* kSkeleton = R"({"animations": {
    "swing": {"duration": 0.5, "curves": [{"path": "Arm", "property": "rotation", "keys": [[0, 0], [0.5, 40]]}]},
    "nod":   {"duration": 0.5, "curves": [{"path": "Head", "property": "position.y", "interpolation": "step",
                                          "keys": [[0, 0], [0.25, 1]]}]},
    "blip":  {"duration": 0.1, "curves": [{"path": "Arm", "property": "scale", "keys": [[0, 1], [0.1, 2]]}]}
}})";

// Awaits the first completion on track 0 and notes the game time it resumed at.
class CompletionWaiter : public Component {
public:
    Ref<SkeletonAnimation> anim;
    double resumedAt = -1;
    int resumes = 0;
    Routine Wait() {
        co_await anim->WaitForComplete();
        resumedAt = Time::time();
        ++resumes;
    }
};

struct SkeletonFixture : AnimFixture {
    std::unique_ptr<SkeletonData> data = SkeletonData::Parse(Json(kSkeleton), "Anim/Cat.json");
    GameObject* cat = GameObject::Create("Cat");
    Transform* arm = &GameObject::Create("Arm", &cat->transform())->transform();
    Transform* head = &GameObject::Create("Head", &cat->transform())->transform();
    SkeletonAnimation* anim = nullptr;
    std::vector<std::string> completions;
    Connection onComplete;

    void SetUp() override {
        anim = cat->AddComponent<SkeletonAnimation>();
        anim->skeletonData = data.get();
        onComplete = anim->onComplete.Connect([this](int track, const std::string& name) {
            completions.push_back(std::to_string(track) + name);
        });
    }
    float armAngle() const { return arm->localEulerAngles().z; }
};

TEST_F(SkeletonFixture, OnceHoldsItsLastPoseAndLoopCompletesEveryPass) {
    struct Case {
        bool loop;
        double seconds;
        int completions;
        bool complete;
    };
    for (Case c : {Case{false, 1.2, 1, true}, Case{true, 1.2, 2, false}}) {
        SCOPED_TRACE(c.loop ? "loop" : "once");
        completions.clear();
        ASSERT_TRUE(anim->SetAnimation(0, "swing", c.loop));
        Run(0.25);
        EXPECT_NEAR(armAngle(), 20, 1e-3);
        Run(c.seconds - 0.25);
        EXPECT_EQ(int(completions.size()), c.completions);
        EXPECT_EQ(anim->IsComplete(0), c.complete);
        EXPECT_EQ(anim->CurrentAnimationName(0), "swing");
        // Held at the end, or 0.2 s into the third pass.
        EXPECT_NEAR(armAngle(), c.loop ? 0.2 / 0.5 * 40 : 40, 1e-2);
    }
}

TEST_F(SkeletonFixture, LongFrameCompletesEachLoopOnceAndTimeScaleSlowsDown) {
    anim->SetAnimation(0, "blip", true);
    Step(3, 1.0 / 3);  // 1 s in three frames: ten passes of 0.1 s
    EXPECT_EQ(completions.size(), 10u);
    completions.clear();
    anim->SetAnimation(0, "swing", false);
    anim->timeScale = 0.5f;
    Run(0.9);
    EXPECT_TRUE(completions.empty());
    Run(0.2);
    EXPECT_EQ(completions, std::vector<std::string>{"0swing"});
}

TEST_F(SkeletonFixture, AnAnimationStartedOnCompletionTakesTheRestOfTheFrame) {
    auto chain = anim->onComplete.Connect([this](int track, const std::string& name) {
        if (name == "blip") anim->SetAnimation(track, "swing", false);
    });
    anim->SetAnimation(0, "blip", false);
    Step(1, 0.25);  // blip ends at 0.1 s; swing plays the remaining 0.15 s
    EXPECT_EQ(anim->CurrentAnimationName(), "swing");
    EXPECT_NEAR(anim->TrackTime(), 0.15, 1e-6);
    EXPECT_NEAR(armAngle(), 0.15 / 0.5 * 40, 1e-3);
}

TEST_F(SkeletonFixture, QueuedAnimationsFollowWithTheirDelay) {
    std::vector<std::string> starts;
    auto c = anim->onStart.Connect([&](int, const std::string& n) { starts.push_back(n); });
    anim->SetAnimation(0, "swing", false);
    anim->AddAnimation(0, "nod", false, 0.25f);  // 0.5 s end, 0.25 s hold
    anim->AddAnimation(0, "swing", true);
    Run(0.6);
    EXPECT_EQ(anim->CurrentAnimationName(), "swing");  // holding its end for the delay
    EXPECT_FLOAT_EQ(armAngle(), 40);
    Run(0.25);
    EXPECT_EQ(anim->CurrentAnimationName(), "nod");
    EXPECT_FLOAT_EQ(head->localPosition().y, 0);
    Run(0.5);  // nod ended at 1.25 s, looped swing started straight after
    EXPECT_EQ(anim->CurrentAnimationName(), "swing");
    EXPECT_EQ(starts, (std::vector<std::string>{"swing", "nod", "swing"}));
    EXPECT_EQ(completions, (std::vector<std::string>{"0swing", "0nod"}));

    // A looped animation gives way at the end of its current loop.
    anim->AddAnimation(0, "nod", false);
    Run(0.45);
    EXPECT_EQ(anim->CurrentAnimationName(), "nod");
    EXPECT_EQ(completions.back(), "0swing");
}

TEST_F(SkeletonFixture, TracksPlayTogetherAndClearingStopsOne) {
    anim->SetAnimation(0, "swing", true);
    anim->SetAnimation(1, "nod", true);
    Run(0.3);
    EXPECT_GT(armAngle(), 0);
    EXPECT_FLOAT_EQ(head->localPosition().y, 1);
    anim->ClearTrack(1);
    EXPECT_EQ(anim->CurrentAnimationName(1), "");
    Run(0.3);
    EXPECT_EQ(anim->CurrentAnimationName(0), "swing");
    EXPECT_FLOAT_EQ(head->localPosition().y, 1);  // the pose stays where it was cleared
    EXPECT_FALSE(anim->SetAnimation(SkeletonAnimation::kTrackCount, "nod", true));
    EXPECT_EQ(log->Count(LogLevel::Warning), 1);
}

TEST_F(SkeletonFixture, AwaitingCompletionResumesTheRoutineAfterTheEnd) {
    auto* waiter = cat->AddComponent<CompletionWaiter>();
    waiter->anim = anim;
    anim->SetAnimation(0, "swing", true);
    waiter->StartRoutine(waiter->Wait());
    Run(0.45);
    EXPECT_EQ(waiter->resumes, 0);
    Run(0.1);
    EXPECT_EQ(waiter->resumes, 1);
    // The end is at 0.5 s; the routine resumes in the routine phase of the next frame.
    EXPECT_GT(waiter->resumedAt, 0.5);
    EXPECT_LT(waiter->resumedAt, 0.5 + 2 * kFrame + 1e-6);
    Run(1.0);
    EXPECT_EQ(waiter->resumes, 1);
    EXPECT_EQ(completions.size(), 3u);

    // Nothing to wait for: done at the next frame, never inside the call.
    anim->ClearTrack(0);
    AsyncOp op = anim->WaitForComplete(0);
    EXPECT_FALSE(op->isDone());
    Step();
    EXPECT_TRUE(op->isDone());
}

TEST_F(SkeletonFixture, UnknownAnimationIsOneWarningAndPlaysNothing) {
    EXPECT_FALSE(anim->SetAnimation(0, "jmup", false));
    EXPECT_EQ(log->Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "'jmup'"));
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Anim/Cat.json"));
    Run(1);
    EXPECT_EQ(anim->CurrentAnimationName(), "");
    EXPECT_TRUE(completions.empty());

    anim->SetAnimation(0, "swing", true);
    EXPECT_FALSE(anim->AddAnimation(0, "nope", false));
    Run(1.1);
    EXPECT_EQ(anim->CurrentAnimationName(), "swing");
    EXPECT_EQ(log->Count(LogLevel::Warning), 2);
}

TEST_F(SkeletonFixture, BadContentIsAnErrorLineNamingWhereAndTheRestLoads) {
    auto bad = SkeletonData::Parse(Json(R"({"animations": {
        "ok": {"duration": 1, "curves": [{"path": "Arm", "property": "rotation", "keys": [[0, 0], [1, 90]]},
                                         {"path": "Arm", "property": "colour", "keys": [[0, 1]]}]},
        "frames": {"frames": ["a", "b", 3], "frameRate": 10}}})"),
                                   "Anim/Bad.json");
    EXPECT_EQ(log->Count(LogLevel::Error), 2);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Anim/Bad.json: animations.ok: curves[1].property"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "animations.frames: frames[2]"));
    ASSERT_NE(bad->FindAnimation("ok"), nullptr);
    EXPECT_EQ(bad->FindAnimation("ok")->curves.size(), 1u);
    AnimationClip* flip = bad->FindAnimation("frames");
    ASSERT_NE(flip, nullptr);
    EXPECT_FLOAT_EQ(flip->length, 0.3f);  // three frames were listed, each 0.1 s
    EXPECT_EQ(flip->curves.at(0).KeyAt(0.15f)->text, "b");

    // A part that is not there is one warning, however long it plays.
    anim->skeletonData = bad.get();
    Destroy(&arm->gameObject());
    Step();
    anim->SetAnimation(0, "ok", true);
    Run(0.5);
    EXPECT_EQ(log->Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "no child 'Arm'"));
}

}  // namespace
}  // namespace engine
