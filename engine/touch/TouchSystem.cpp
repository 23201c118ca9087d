/*
 * Turns each frame's pointer events into tracked fingers, finger signals and selections. Process
 * runs in the Touch phase: it ages the known fingers, applies the events in order through
 * FingerDown and FingerUp, then reports the fingers still down. TouchSelectable edits selected_
 * directly, so code that releases objects works from a copy of the list. Tracking needs at least
 * one counted TouchInput.
 */
#include "engine/touch/TouchSystem.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"

namespace engine {

TouchSystem::TouchSystem(Runtime& rt) : rt_(rt) {
    rt.Service<InputSystem>();
    system_ = rt.AddSystem(Phase::Touch, [this] { Process(); });
    // The default; the member is public, so another hit test can be put in its place.
    hitTest = &TouchSystem::HitTestColliders;
}

std::vector<TouchSelectable*> TouchSystem::HitTestColliders(Vec2 screen) {
    std::vector<TouchSelectable*> out;
    Ref<Camera> cam = Camera::main();
    if (!cam) return out;
    Vec3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    for (Collider2D* c : Physics2D::OverlapPointAll(world.xy()))
        if (auto* s = c->GetComponent<TouchSelectable>()) out.push_back(s);
    return out;
}

// Only the last input to leave releases anything. The fingers are marked as lifted without an
// onFingerUp signal, and the next Process drops them.
void TouchSystem::RemoveInput() {
    if (inputs_ > 0) --inputs_;
    if (inputs_ > 0) return;
    // The map's input went away: fingers are forgotten and what they held is released.
    for (auto& f : fingers_) f.up = true;
    // Deselect erases from selected_ and runs handlers, so looping over selected_ itself would
    // break its iterators. Self-selected objects stay selected.
    std::vector<Ref<TouchSelectable>> held;
    for (auto& r : selected_)
        if (r && !r->isSelfSelected()) held.push_back(r);
    for (auto& r : held)
        if (r) r->Deselect();
}

TouchSystem::~TouchSystem() {
    rt_.RemoveSystem(system_);
}

int TouchSystem::selectedCount() const {
    return int(std::count_if(selected_.begin(), selected_.end(),
                             [](const Ref<TouchSelectable>& r) { return bool(r); }));
}

void TouchSystem::FingerDown(Finger& f) {
    // Decided once, at the press: a finger that starts on the interface selects nothing, even if
    // it later slides onto the map.
    f.startedOverGui = IsOverInterface(f.screenPosition);
    onFingerDown.Emit(f);
    if (f.startedOverGui || !hitTest) return;
    for (TouchSelectable* s : hitTest(f.screenPosition)) {
        // An object that is already selected is passed over, so a second finger on the same spot
        // can take the one behind it.
        if (!s || !s->isActiveAndEnabled() || s->isSelected()) continue;
        s->Select(f.index, false);
        break;  // only the front-most
    }
}

void TouchSystem::FingerUp(const Finger& f) {
    onFingerUp.Emit(f);
    // The tap comes before the deselection, so what is selected now still counts it.
    if (f.tap) onFingerTap.Emit(f);
    if (f.swipe) onFingerSwipe.Emit(f);
    // Copied first because Deselect edits selected_; the Ref test skips objects that an earlier
    // handler destroyed.
    std::vector<Ref<TouchSelectable>> mine;
    for (auto& r : selected_)
        if (r && !r->isSelfSelected() && r->selectingFinger() == f.index) mine.push_back(r);
    for (auto& r : mine)
        if (r) r->Deselect();
}

void TouchSystem::Process() {
    // Drop the fingers that lifted last frame.
    std::erase_if(fingers_, [](const Finger& f) { return f.up; });
    std::erase_if(selected_, [](const Ref<TouchSelectable>& r) { return !r; });
    float dt = Time::unscaledDeltaTime();
    for (auto& f : fingers_) {
        // Set once, before the events, so screenDelta covers the whole frame: moves from 10 to 14
        // to 20 give a delta of 10, not 6.
        f.lastScreenPosition = f.screenPosition;
        f.age += dt;
    }
    if (!enabled()) return;
    for (const PointerEvent& e : rt_.Service<InputSystem>().events()) {
        // Lifted entries stay in the list until the next frame. Skipping them lets the same id
        // lift and press again within one frame as a new finger.
        auto it = std::find_if(fingers_.begin(), fingers_.end(),
                               [&](const Finger& f) { return f.index == e.id && !f.up; });
        if (e.phase == PointerPhase::Down) {
            // A repeated Down for a finger already held is ignored.
            if (it != fingers_.end()) continue;
            Finger f;
            f.index = e.id;
            f.screenPosition = f.lastScreenPosition = f.startScreenPosition = e.position;
            fingers_.push_back(f);
            FingerDown(fingers_.back());
            continue;
        }
        // Moves and lifts of a pointer whose press was not tracked, such as one made while input
        // was off, are ignored.
        if (it == fingers_.end()) continue;
        it->screenPosition = e.position;
        if (e.phase == PointerPhase::Move) continue;
        it->up = true;
        // A release after 0.1 s is a tap at 10 pixels of travel and a swipe at 60; after 0.5 s it
        // is neither. A phase other than Up still lifts the finger, but never as a tap or swipe.
        bool quick = it->age <= kTapThreshold;
        bool far = it->travel() >= kSwipeThreshold;
        it->tap = e.phase == PointerPhase::Up && quick && !far;
        it->swipe = e.phase == PointerPhase::Up && quick && far;
        Finger lifted = *it;
        FingerUp(lifted);
    }
    for (auto& f : fingers_)
        if (!f.up) onFingerUpdate.Emit(f);
}

}  // namespace engine
