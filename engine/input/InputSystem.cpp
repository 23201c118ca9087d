/*
 * Turns SDL events and scripted input into one state per frame. OnSdlEvent queues pointer events,
 * pinches and the back key as they arrive; BeginFrame, run in the MainThreadQueue phase, takes
 * over those queues and then adds the scripted input that is due. Pointer events from both sources
 * pass through Apply, which keeps the held pointers in step with the frame's event list. The mouse
 * is pointer 0 and fingers count from 1.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Display.h"
#include "engine/platform/PlatformEvents.h"

namespace engine {

InputSystem::InputSystem(Runtime& rt) : rt_(rt) {
    platform_ = rt.Service<PlatformEvents>().event.Connect([this](const SDL_Event& e) { OnSdlEvent(e); });
    system_ = rt.AddSystem(Phase::MainThreadQueue, [this] { BeginFrame(); });
}

// The system's callback holds this, so it must not outlive the object.
InputSystem::~InputSystem() { rt_.RemoveSystem(system_); }

Vec2 InputSystem::FromNormalized(float x, float y) const {
    const Display& d = rt_.Service<Display>();
    return {x * float(d.width), y * float(d.height)};
}

// Returns -1 for an unknown finger unless create is set. With ids 1 and 2 held, lifting 1 frees
// it, and the next finger gets 1 again.
int InputSystem::TouchId(SDL_FingerID finger, bool create) {
    for (auto& [f, id] : fingerIds_)
        if (f == finger) return id;
    if (!create) return -1;
    // Reuse the lowest free id so a second finger is always 1 or 2, as a person expects.
    int id = 1;
    while (std::any_of(fingerIds_.begin(), fingerIds_.end(), [&](auto& p) { return p.second == id; })) ++id;
    fingerIds_.emplace_back(finger, id);
    return id;
}

void InputSystem::OnSdlEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // One press is one press: drop the mouse events SDL makes from touches.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            mouse_ = {float(e.button.x), float(e.button.y)};
            raw_.push_back({e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, 0, mouse_});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            // Kept up to date even with no button held, because wheel and trackpad pinches use it
            // as their centre; a Move is queued only during a left-button drag.
            mouse_ = {float(e.motion.x), float(e.motion.y)};
            if (e.motion.state & SDL_BUTTON_LMASK) raw_.push_back({PointerPhase::Move, 0, mouse_});
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.y == 0) return;
            float notches = float(e.wheel.y) * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
            // A power makes notches multiply: two give the step squared, and one forward then one
            // back cancel out to 1.
            rawPinches_.push_back({mouse_, std::pow(kWheelZoomStep, notches)});
            break;
        }
        // The floor of 0.1 keeps the scale positive: a dDist of 0.05 gives 1.2, while -0.3 would
        // give -0.2 and becomes 0.1.
        case SDL_MULTIGESTURE:
            // A two-finger trackpad pinch: dDist is the change of finger spread, normalised.
            if (e.mgesture.numFingers == 2 && e.mgesture.dDist != 0)
                rawPinches_.push_back({mouse_, std::max(0.1f, 1.0f + e.mgesture.dDist * 4.0f)});
            break;
        case SDL_FINGERDOWN: {
            int id = TouchId(e.tfinger.fingerId, true);
            raw_.push_back({PointerPhase::Down, id, FromNormalized(e.tfinger.x, e.tfinger.y)});
            break;
        }
        case SDL_FINGERMOTION: {
            int id = TouchId(e.tfinger.fingerId, false);
            if (id > 0) raw_.push_back({PointerPhase::Move, id, FromNormalized(e.tfinger.x, e.tfinger.y)});
            break;
        }
        case SDL_FINGERUP: {
            int id = TouchId(e.tfinger.fingerId, false);
            if (id <= 0) return;
            raw_.push_back({PointerPhase::Up, id, FromNormalized(e.tfinger.x, e.tfinger.y)});
            // Freed only after the Up is queued, so a new finger that reuses this id in the same
            // frame has its Down behind that Up.
            std::erase_if(fingerIds_, [&](auto& p) { return p.first == e.tfinger.fingerId; });
            break;
        }
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) rawBack_ = true;
            break;
        default: break;
    }
}

void InputSystem::Inject(const PointerEvent& e, int frames) {
    // BeginFrame releases an entry once the frame number has passed the stored one: injected in
    // frame 10 with frames 0 it applies in frame 11, with 2 in frame 13.
    script_.push_back({rt_.timing().frame + frames, 0, e, {}});
}
void InputSystem::InjectPinch(const PinchEvent& p, int frames) {
    script_.push_back({rt_.timing().frame + frames, 1, {}, p});
}
void InputSystem::InjectBack(int frames) { script_.push_back({rt_.timing().frame + frames, 2, {}, {}}); }

// Events that change nothing return early: a repeated Down, a Move to the same position, or a Move
// or Up for a pointer not held. So events_ holds just real changes.
void InputSystem::Apply(const PointerEvent& e) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.id == e.id; });
    switch (e.phase) {
        case PointerPhase::Down:
            if (it != pointers_.end()) return;  // already down: ignore the repeat
            pointers_.push_back({e.id, e.position, true});
            break;
        case PointerPhase::Move:
            if (it == pointers_.end()) return;
            if (it->position == e.position) return;
            it->position = e.position;
            break;
        case PointerPhase::Up:
        case PointerPhase::Cancel:
            if (it == pointers_.end()) return;
            pointers_.erase(it);
            break;
    }
    // A Move counts only from the longest-held pointer, so a second finger's drag doesn't pull
    // lastPosition_ about; a Down or Up of either finger does set it. The empty test comes first
    // because front() needs an element, and the last Up has just removed it.
    if (pointers_.empty() || e.id == pointers_.front().id || e.phase != PointerPhase::Move) lastPosition_ = e.position;
    events_.push_back(e);
}

void InputSystem::BeginFrame() {
    events_.clear();
    pinches_ = std::move(rawPinches_);
    // A moved-from vector has no promised content, so it is cleared before it collects again.
    rawPinches_.clear();
    back_ = rawBack_;
    rawBack_ = false;
    auto raw = std::move(raw_);
    raw_.clear();
    for (auto& e : raw) Apply(e);
    long frame = rt_.timing().frame;
    std::deque<Scripted> later;
    for (auto& s : script_) {
        // Entries not yet due are kept in their order for a later frame.
        if (s.frame >= frame) {
            later.push_back(s);
            continue;
        }
        if (s.kind == 0) Apply(s.pointer);
        if (s.kind == 1) pinches_.push_back(s.pinch);
        if (s.kind == 2) back_ = true;
    }
    script_ = std::move(later);
}

// The result points into pointers_, so don't keep it past the next BeginFrame.
const Pointer* InputSystem::FindPointer(int id) const {
    for (auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

namespace {
// Ids 0 and 1, the mouse and the first finger, both act as the mouse button.
bool Has(const std::vector<PointerEvent>& ev, PointerPhase phase) {
    return std::any_of(ev.begin(), ev.end(), [&](const PointerEvent& e) { return e.phase == phase && e.id <= 1; });
}
}  // namespace

bool InputSystem::GetMouseButtonDown() const { return Has(events_, PointerPhase::Down); }
bool InputSystem::GetMouseButtonUp() const { return Has(events_, PointerPhase::Up); }
// Reads the held pointers rather than the events: a press and release within one frame make both
// queries above true but leave this one false.
bool InputSystem::GetMouseButton() const {
    return std::any_of(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return p.id <= 1; });
}

}  // namespace engine
