#pragma once
// A skeletal-animation stand-in for the world and the interface: plays the named animations of its
// SkeletonData on a few tracks, later tracks writing over earlier ones where they drive the same thing.
//
//   anim->SetAnimation(0, "appear", false);
//   anim->AddAnimation(0, "idle", true);       // after "appear" ends
//   co_await anim->WaitForComplete();          // the end of "appear"
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/anim/ClipSampler.h"
#include "engine/anim/SkeletonData.h"
#include "engine/runtime/AsyncOperation.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Signal.h"

namespace engine {

class SkeletonAnimation : public Component {
public:
    static constexpr int kTrackCount = 4;

    Ref<SkeletonData> skeletonData;
    std::string animationName;  // played on track 0 when the component wakes
    bool loop = true;           // for animationName
    float timeScale = 1;        // applies to every track
    bool useUnscaledTime = false;

    // Replaces what track plays (and what it had queued). False, with one warning line and nothing
    // changed, for an unknown name or track.
    bool SetAnimation(int track, const std::string& name, bool loop);
    // Plays after the track's last queued animation ends (a looped one at the end of its current loop),
    // holding that last pose for delay seconds; at once, after delay, on an empty track.
    bool AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
    // Stops the track where it is; the pose stays.
    void ClearTrack(int track);
    void ClearTracks();

    // Empty when the track plays nothing.
    std::string CurrentAnimationName(int track = 0) const;
    // Seconds into the current animation (grows over loops).
    float TrackTime(int track = 0) const;
    // True from the end of a once animation that has nothing queued after it, until the track changes.
    bool IsComplete(int track = 0) const;

    // Each end of a play: the end of a once animation and the end of every loop.
    Signal<int, const std::string&> onComplete;  // track, animation name
    Signal<int, const std::string&> onStart;     // when an animation (also a queued one) begins

    // Completes at the track's next completion, or when the track is cleared or replaced, or this
    // component goes; on a track with nothing to complete, at the next animation phase.
    AsyncOp WaitForComplete(int track = 0);

    // Called by the animation system with this frame's delta (seconds).
    void Advance(float dt);

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Entry {
        std::string name;
        Ref<AnimationClip> clip;
        bool loop = false;
        double time = 0;    // seconds played
        long passes = 0;    // loops completed
        double delay = 0;   // queued entries: seconds to hold before starting
        bool done = false;  // ended and waits for the next entry or stays on its last pose
    };
    struct Track {
        bool playing = false;
        Entry current;
        std::deque<Entry> queue;
        ClipSampler sampler;
        std::vector<AsyncOp> waiters;
        long serial = 0;  // bumped whenever the current entry changes
    };

    bool ValidTrack(int track, const char* what) const;
    AnimationClip* Find(const std::string& name, const char* what) const;
    void Start(int track, Entry e);
    void AdvanceTrack(int track, double dt);
    void Complete(int track);
    void ReleaseWaiters(Track& t);
    void Pose(int track);

    std::array<Track, kTrackCount> tracks_;
    std::vector<AsyncOp> idleWaiters_;  // nothing to wait for: done at the next phase
};

}  // namespace engine
