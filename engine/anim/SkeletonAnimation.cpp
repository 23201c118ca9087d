/*
 * Plays named clips on a fixed set of tracks, each with one current entry, a queue behind it and
 * the operations waiting for its end. SetAnimation and AddAnimation look the clip up, then start
 * it or queue it; Advance moves every track by the scaled frame time, completing entries, starting
 * queued ones and posing the object from the entry it ends on. Signal handlers and resumed waiters
 * can call back into the component in the middle of this, so names and waiter lists are copied or
 * moved out before they run.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"

namespace engine {

namespace {
constexpr double kMinLoopLength = 1e-3;  // seconds; a shorter loop would complete without end
// At the shortest loop a frame of 0.016 s takes about 16 steps; one of 0.1 s would need about 100,
// so the cap drops the rest of its time.
constexpr int kMaxStepsPerFrame = 64;    // completions and starts handled in one frame, per track
}  // namespace

void SkeletonAnimation::Fields(engine::Fields& f) {
    f("skeletonData", skeletonData);
    f("animationName", animationName);
    f("loop", loop);
    f("timeScale", timeScale);
    f("useUnscaledTime", useUnscaledTime);
}

void SkeletonAnimation::Awake() {
    AnimationSystem::Get().Add(*this);
    if (!animationName.empty()) SetAnimation(0, animationName, loop);
}

// Whoever still waits on a track or in the idle list is released here; onComplete stays silent.
void SkeletonAnimation::OnDestroy() {
    for (Track& t : tracks_) ReleaseWaiters(t);
    auto idle = std::move(idleWaiters_);
    for (auto& op : idle) op->Complete();
}

bool SkeletonAnimation::ValidTrack(int track, const char* what) const {
    if (track >= 0 && track < kTrackCount) return true;
    Log::Warning("SkeletonAnimation on '", name(), "': ", what, " on track ", track, ", which is not 0..",
                 kTrackCount - 1);
    return false;
}

AnimationClip* SkeletonAnimation::Find(const std::string& anim, const char* what) const {
    SkeletonData* data = skeletonData.get();
    if (!data) {
        Log::Warning("SkeletonAnimation on '", name(), "': ", what, " '", anim, "' without skeleton data");
        return nullptr;
    }
    AnimationClip* clip = data->FindAnimation(anim);
    if (!clip)
        Log::Warning("SkeletonAnimation on '", name(), "': no animation '", anim, "' in ", data->source);
    return clip;
}

bool SkeletonAnimation::SetAnimation(int track, const std::string& anim, bool looped) {
    if (!ValidTrack(track, "SetAnimation")) return false;
    AnimationClip* clip = Find(anim, "SetAnimation");
    if (!clip) return false;
    Track& t = tracks_[size_t(track)];
    // The queue is emptied only after the lookup has succeeded, so an unknown name leaves the
    // track as it was.
    t.queue.clear();
    ReleaseWaiters(t);
    Entry e;
    e.name = anim;
    e.clip = clip;
    e.loop = looped;
    Start(track, std::move(e));
    return true;
}

bool SkeletonAnimation::AddAnimation(int track, const std::string& anim, bool looped, float delay) {
    if (!ValidTrack(track, "AddAnimation")) return false;
    AnimationClip* clip = Find(anim, "AddAnimation");
    if (!clip) return false;
    Track& t = tracks_[size_t(track)];
    Entry e;
    e.name = anim;
    e.clip = clip;
    e.loop = looped;
    e.delay = std::max(0.0f, delay);
    // A track holding the last pose of a finished entry counts as idle too, so the new one starts
    // within this call. With a delay it goes through the queue, where AdvanceTrack counts the
    // delay down.
    bool idle = !t.playing || t.current.done;
    if (idle && t.queue.empty() && e.delay <= 0)
        Start(track, std::move(e));
    else
        t.queue.push_back(std::move(e));
    return true;
}

void SkeletonAnimation::ClearTrack(int track) {
    if (!ValidTrack(track, "ClearTrack")) return;
    Track& t = tracks_[size_t(track)];
    t.playing = false;
    t.queue.clear();
    t.current = Entry();
    t.sampler.Unbind();
    ++t.serial;
    ReleaseWaiters(t);
}

void SkeletonAnimation::ClearTracks() {
    for (int i = 0; i < kTrackCount; ++i) ClearTrack(i);
}

std::string SkeletonAnimation::CurrentAnimationName(int track) const {
    if (track < 0 || track >= kTrackCount || !tracks_[size_t(track)].playing) return {};
    return tracks_[size_t(track)].current.name;
}

float SkeletonAnimation::TrackTime(int track) const {
    if (track < 0 || track >= kTrackCount || !tracks_[size_t(track)].playing) return 0;
    return float(tracks_[size_t(track)].current.time);
}

bool SkeletonAnimation::IsComplete(int track) const {
    if (track < 0 || track >= kTrackCount) return false;
    const Track& t = tracks_[size_t(track)];
    return t.playing && t.current.done && t.queue.empty();
}

// Nothing completes inside this call: an operation with nothing to wait for is parked in
// idleWaiters_ until the next Advance. An invalid track takes the same route, without a warning.
AsyncOp SkeletonAnimation::WaitForComplete(int track) {
    auto op = std::make_shared<AsyncOperation>();
    bool valid = track >= 0 && track < kTrackCount;
    Track* t = valid ? &tracks_[size_t(track)] : nullptr;
    bool nothing = !t || ((!t->playing || t->current.done) && t->queue.empty());
    (nothing ? idleWaiters_ : t->waiters).push_back(op);
    return op;
}

void SkeletonAnimation::Start(int track, Entry e) {
    Track& t = tracks_[size_t(track)];
    t.current = std::move(e);
    t.current.delay = 0;
    t.playing = true;
    ++t.serial;
    t.sampler.Bind(t.current.clip.get(), transform());
    Pose(track);
    // A copy, because a handler may replace t.current while the signal still passes the name by
    // reference.
    std::string started = t.current.name;
    onStart.Emit(track, started);
}

// The list is taken out first: completing an operation may resume code that waits on this track
// again, and that new operation must stay for the next completion.
void SkeletonAnimation::ReleaseWaiters(Track& t) {
    auto waiters = std::move(t.waiters);
    t.waiters.clear();
    for (auto& op : waiters) op->Complete();
}

// Waiters are detached before onComplete, so a handler calling SetAnimation does not release them
// early; they complete after the handlers have run.
void SkeletonAnimation::Complete(int track) {
    Track& t = tracks_[size_t(track)];
    auto waiters = std::move(t.waiters);
    t.waiters.clear();
    std::string done = t.current.name;
    onComplete.Emit(track, done);
    for (auto& op : waiters) op->Complete();
}

void SkeletonAnimation::Pose(int track) {
    Track& t = tracks_[size_t(track)];
    AnimationClip* clip = t.current.clip.get();
    if (!t.playing || !clip) return;
    double len = clip->length;
    // time grows over loops: with a looped 2 s clip, time 3.5 and passes 1, the sampled moment is
    // 1.5.
    double at = t.current.time;
    // passes has already been raised for a finished loop, so the subtraction below would give the
    // first pose instead of the last.
    if (t.current.done)
        at = len;
    else if (t.current.loop)
        at -= double(t.current.passes) * std::max(len, kMinLoopLength);
    t.sampler.Sample(float(std::clamp(at, 0.0, len)));
}

// Spends d seconds on one track, carrying what is left from one entry into the next. A once clip
// of 0.5 s at time 0.4, given 0.3, uses 0.1 and completes; a queued entry with delay 0.05 then
// starts, and the remaining 0.15 becomes its time.
void SkeletonAnimation::AdvanceTrack(int track, double d) {
    Track& t = tracks_[size_t(track)];
    for (int step = 0; step < kMaxStepsPerFrame; ++step) {
        if (!t.playing || t.current.done) {
            // Start the next queued entry once its delay has passed.
            if (t.queue.empty()) break;
            Entry& next = t.queue.front();
            if (next.delay > d) {
                next.delay -= d;
                break;
            }
            d -= next.delay;
            Entry e = std::move(next);
            // Taken off the queue before Start, whose onStart handlers may themselves clear or
            // extend the queue.
            t.queue.pop_front();
            Start(track, std::move(e));
            continue;
        }
        Entry& e = t.current;
        AnimationClip* clip = e.clip.get();
        if (!clip) {
            ClearTrack(track);
            break;
        }
        // A once clip may have length 0 and completes in its first step; a loop needs the floor,
        // or an empty one would use up no time.
        double len = e.loop ? std::max(double(clip->length), kMinLoopLength) : double(clip->length);
        double toEnd = e.loop ? double(e.passes + 1) * len - e.time : len - e.time;
        if (d < toEnd) {
            e.time += d;
            break;
        }
        e.time += std::max(0.0, toEnd);
        d -= std::max(0.0, toEnd);
        ++e.passes;
        // A looped entry stops at its loop end when something waits behind it.
        if (!e.loop || !t.queue.empty()) e.done = true;
        long serial = t.serial;
        Complete(track);
        if (t.serial != serial) continue;  // a handler started another animation: it takes the rest
    }
    Pose(track);
}

void SkeletonAnimation::Advance(float dt) {
    auto idle = std::move(idleWaiters_);
    idleWaiters_.clear();
    for (auto& op : idle) op->Complete();
    // A negative timeScale counts as 0, so no time passes on the tracks.
    double d = double(dt) * std::max(0.0f, timeScale);
    for (int i = 0; i < kTrackCount; ++i) AdvanceTrack(i, d);
}

}  // namespace engine

// The play methods below fix track 0 and the loop flag, so a caller passes just a name; the result
// of SetAnimation is dropped.
ENGINE_COMPONENT(engine::SkeletonAnimation)
ENGINE_METHOD_AS(engine::SkeletonAnimation, "PlayOnce",
                 [](engine::SkeletonAnimation& s, const std::string& name) {
                     s.SetAnimation(0, name, false);
                 })
ENGINE_METHOD_AS(engine::SkeletonAnimation, "PlayLoop",
                 [](engine::SkeletonAnimation& s, const std::string& name) { s.SetAnimation(0, name, true); })
ENGINE_METHOD_AS(engine::SkeletonAnimation, "ClearTracks",
                 [](engine::SkeletonAnimation& s) { s.ClearTracks(); })
