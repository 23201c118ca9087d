/*
 * Runs a controller's state machine on one object: it moves the current state's time on, fires the
 * clip's events and poses the object. Each step enters through Advance, which takes at most one
 * transition on conditions alone, then spends the time across exit-time transitions, and samples
 * the clip last. state_, time_ and the parameter values belong to bound_, so calls that need them
 * go through Bound first. Enter is the way into a state; it raises serial_, by which FireEvents
 * notices that a handler changed the state.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/MethodRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"

namespace engine {

namespace {
using Type = AnimatorParameterType;
using Mode = AnimatorConditionMode;
constexpr double kMinLength = 1.0 / 60;  // seconds; a clip of one pose still takes a frame
constexpr double kEmptyLength = 1;       // seconds; a state without a clip
// Counts exit-time transitions. The limit ends a ring of states that all leave at time 0; time
// still left is dropped.
constexpr int kMaxTransitionsPerFrame = 16;
constexpr long kMaxPassesPerFrame = 1000;  // event passes of a very short looped clip in one frame

const char* ParameterTypeName(Type t) {
    switch (t) {
        case Type::Float:
            return "float";
        case Type::Int:
            return "int";
        case Type::Bool:
            return "bool";
        case Type::Trigger:
            return "trigger";
    }
    return "?";
}
}  // namespace

void Animator::Fields(engine::Fields& f) {
    f("controller", controller);
    f("speed", speed);
    f("useUnscaledTime", useUnscaledTime);
}

void Animator::Awake() {
    AnimationSystem::Get().Add(*this);
    Bound();
}

// Compares on every use, so assigning the controller field is enough to switch. False means there
// is no controller or no state has been entered.
bool Animator::Bound() {
    if (!bound_.SameAs(controller) || (bound_ && !controller)) Rebind();
    return bound_ && state_ >= 0;
}

// Restarts from the controller's defaults: parameter values and state are lost, while event
// handlers and the record of given warnings stay.
void Animator::Rebind() {
    bound_ = controller;
    values_.clear();
    state_ = -1;
    sampler_.Unbind();
    AnimatorController* c = bound_.get();
    if (!c) return;
    for (const AnimatorParameter& p : c->parameters)
        values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    if (c->defaultState >= 0) Enter(c->defaultState, 0);
}

int Animator::Parameter(const std::string& name, Type type, const char* what) {
    Bound();
    AnimatorController* c = bound_.get();
    int i = c ? c->FindParameter(name) : -1;
    // SetBool and GetBool also work on a trigger; trigger calls on a plain bool do not fit.
    bool fits = i >= 0 && (c->parameters[size_t(i)].type == type ||
                           (type == Type::Bool && c->parameters[size_t(i)].type == Type::Trigger));
    if (fits) return i;
    // insert reports true only the first time, so a call repeated each frame warns once per
    // operation and name.
    if (warned_.insert(std::string(what) + name).second) {
        if (i < 0)
            Log::Warning(
                "Animator on '", this->name(), "': ", what, " of '", name, "', a parameter ",
                c ? "its controller " + c->source + " does not have" : std::string("without a controller"));
        else
            Log::Warning("Animator on '", this->name(), "': ", what, " of '", name, "', which is a ",
                         ParameterTypeName(c->parameters[size_t(i)].type), " in ", c->source);
    }
    return -1;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (int i = Parameter(name, Type::Bool, "SetBool"); i >= 0) values_[size_t(i)].b = value;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (int i = Parameter(name, Type::Int, "SetInteger"); i >= 0) values_[size_t(i)].i = value;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (int i = Parameter(name, Type::Float, "SetFloat"); i >= 0) values_[size_t(i)].f = value;
}
// The trigger stays set until a transition that tests it is taken or it is reset.
void Animator::SetTrigger(const std::string& name) {
    if (int i = Parameter(name, Type::Trigger, "SetTrigger"); i >= 0) values_[size_t(i)].b = true;
}
void Animator::ResetTrigger(const std::string& name) {
    if (int i = Parameter(name, Type::Trigger, "ResetTrigger"); i >= 0) values_[size_t(i)].b = false;
}
bool Animator::GetBool(const std::string& name) {
    int i = Parameter(name, Type::Bool, "GetBool");
    return i >= 0 && values_[size_t(i)].b;
}
int Animator::GetInteger(const std::string& name) {
    int i = Parameter(name, Type::Int, "GetInteger");
    return i >= 0 ? values_[size_t(i)].i : 0;
}
float Animator::GetFloat(const std::string& name) {
    int i = Parameter(name, Type::Float, "GetFloat");
    return i >= 0 ? values_[size_t(i)].f : 0.0f;
}

// Enters the state directly: no conditions are checked, triggers stay set, and the current state
// restarts if named. The pose applies at once; 0.5 on a 2 s clip starts at 1 s.
void Animator::Play(const std::string& state, float normalizedTime) {
    Bound();
    AnimatorController* c = bound_.get();
    int s = c ? c->FindState(state) : -1;
    if (s < 0) {
        Log::Warning("Animator on '", name(), "': Play of '", state, "', a state ",
                     c ? c->source + " does not have" : std::string("without a controller"));
        return;
    }
    Enter(s, std::max(0.0f, normalizedTime));
    Pose();
}

AnimatorStateInfo Animator::GetCurrentStateInfo() {
    AnimatorStateInfo info;
    if (!Bound()) return info;
    const AnimatorState& s = bound_->states[size_t(state_)];
    info.name = s.name;
    info.length = float(Length());
    // Not wrapped for loops: 2.25 means a quarter into the third pass.
    info.normalizedTime = float(time_ / Length());
    info.speed = s.speed;
    info.loop = s.loop;
    return info;
}

void Animator::SetEventHandler(const std::string& function, EventHandler handler) {
    if (handler)
        handlers_[function] = std::move(handler);
    else
        handlers_.erase(function);
}

// Needs a valid state_ when bound. The result is above 0, so callers can divide by it.
double Animator::Length() const {
    AnimationClip* clip = bound_ ? bound_->states[size_t(state_)].clip.get() : nullptr;
    return clip ? std::max(double(clip->length), kMinLength) : kEmptyLength;
}

void Animator::Enter(int state, double normalizedTime) {
    state_ = state;
    // Length reads state_, so the new state must be set before this.
    time_ = normalizedTime * Length();
    // Lets an event or exit point exactly at the entry time count; later steps exclude their
    // start.
    fresh_ = true;
    ++serial_;
    sampler_.Bind(bound_->states[size_t(state)].clip.get(), transform());
}

bool Animator::Holds(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const Value& v = values_[size_t(c.parameter)];
        Type type = bound_->parameters[size_t(c.parameter)].type;
        float x = type == Type::Float ? v.f : float(v.i);
        bool ok = false;
        switch (c.mode) {
            case Mode::If:
                ok = v.b;
                break;
            case Mode::IfNot:
                ok = !v.b;
                break;
            case Mode::Greater:
                ok = x > c.threshold;
                break;
            case Mode::Less:
                ok = x < c.threshold;
                break;
            case Mode::Equals:
                // The threshold is rounded to a whole number first, so 2.6 matches 3.
                ok = v.i == int(std::lround(c.threshold));
                break;
            case Mode::NotEqual:
                ok = v.i != int(std::lround(c.threshold));
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Clears the triggers the transition tested, so one SetTrigger drives one transition; other
// triggers stay set.
void Animator::Take(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions)
        if (bound_->parameters[size_t(c.parameter)].type == Type::Trigger)
            values_[size_t(c.parameter)].b = false;
    Enter(t.to, 0);
}

// Finds the earliest exit point up to t1 among the state's transitions whose conditions hold now;
// on a tie the first listed wins. Returns -1 and leaves at alone when there is none.
int Animator::ExitTransition(double t0, double t1, double& at) const {
    const auto& all = bound_->transitions;
    double len = Length();
    bool loop = bound_->states[size_t(state_)].loop;
    int best = -1;
    for (size_t i = 0; i < all.size(); ++i) {
        const AnimatorTransition& t = all[i];
        if (!t.hasExitTime || t.from != state_ || !Holds(t)) continue;
        double point = double(t.exitTime) * len;
        if (loop && t.exitTime < 1) {
            // Checked in every loop at that fraction.
            double k = std::ceil((t0 - point) / len);
            // With length 2 and exit time 0.75 the points are 1.5, 3.5, 5.5: from t0 = 3.6, k is
            // 2, giving 5.5. From exactly 3.5 it moves on too unless the state is fresh, since the
            // previous step included its end.
            point += std::max(0.0, k) * len;
            if (point < t0 || (point == t0 && !fresh_)) point += len;
        } else {
            point = std::max(point, t0);  // reached before while the conditions did not hold
        }
        if (point <= t1 && (best < 0 || point < at)) {
            best = int(i);
            at = point;
        }
    }
    return best;
}

// Fires events after t0 up to and including t1, so the next step does not repeat one at the
// boundary. False means a handler changed the state or controller, or this component is gone or
// inactive; the caller must then drop the times it worked out.
bool Animator::FireEvents(double t0, double t1) {
    AnimationClip* clip = bound_->states[size_t(state_)].clip.get();
    if (!clip || clip->events.empty() || t1 < t0) return true;
    bool loop = bound_->states[size_t(state_)].loop;
    double len = Length();
    // A loop of length 1 going from 0.9 to 1.2 covers passes 0 and 1, so an event at 0.1 fires at
    // 1.1.
    long first = loop ? long(std::floor(t0 / len)) : 0;
    long last = loop ? long(std::floor(t1 / len)) : 0;
    last = std::min(last, first + kMaxPassesPerFrame);
    Ref<AnimationClip> keep = clip;
    long serial = serial_;
    Ref<Animator> self = this;
    for (long k = first; k <= last; ++k)
        for (size_t i = 0; keep && i < clip->events.size(); ++i) {
            double at = double(k) * len + clip->events[i].time;
            bool after = fresh_ ? at >= t0 : at > t0;
            if (!after || at > t1) continue;
            AnimationEvent e = clip->events[i];  // a handler may change what we read from
            Dispatch(e);
            if (!self || serial_ != serial || !bound_.SameAs(controller) || !isActiveAndEnabled())
                return false;
        }
    return true;
}

// A handler set for the name takes the event instead of component methods; onEvent gets it either
// way.
void Animator::Dispatch(const AnimationEvent& e) {
    auto it = handlers_.find(e.functionName);
    bool received = it != handlers_.end();
    if (received) {
        EventHandler h = it->second;  // the handler may replace itself
        h(e);
    } else {
        // Every component of this object with a registered method of that name, as they stand now.
        std::vector<Ref<Component>> components;
        for (auto& c : gameObject().components()) components.emplace_back(c.get());
        for (auto& ref : components) {
            Component* c = ref.get();
            const MethodRegistry::Method* m = c ? MethodRegistry::Find(*c, e.functionName) : nullptr;
            if (!m) continue;
            // Set before the argument check, so a misfit warns about the argument only.
            received = true;
            bool fits = m->argument == Argument::Kind::None || e.argument.Fits(m->argument);
            if (fits)
                m->call(*c, m->argument == Argument::Kind::None ? Argument() : e.argument);
            else if (warned_.insert("argument " + e.functionName).second)
                Log::Warning("Animator on '", name(), "': clip event '", e.functionName, "' has a ",
                             Argument::KindName(e.argument.kind()), " argument, but the method takes a ",
                             Argument::KindName(m->argument));
        }
    }
    if (!received && onEvent.Empty() && warned_.insert("event " + e.functionName).second)
        Log::Warning("Animator on '", name(), "': nothing receives clip event '", e.functionName, "'");
    onEvent.Emit(e);
}

void Animator::Pose() {
    AnimationClip* clip = bound_ ? bound_->states[size_t(state_)].clip.get() : nullptr;
    if (!clip) return;
    double at = time_;
    // Time 2.25 in a loop of length 1 samples 0.25; without a loop the clamp below holds the last
    // pose.
    if (bound_->states[size_t(state_)].loop) at -= std::floor(time_ / Length()) * Length();
    sampler_.Sample(float(std::clamp(at, 0.0, double(clip->length))));
}

void Animator::Advance(float dt) {
    if (!Bound()) return;
    const auto& all = bound_->transitions;
    // Transitions on conditions alone, any-state ones first.
    for (int pass = 0; pass < 2; ++pass) {
        bool taken = false;
        for (const AnimatorTransition& t : all) {
            bool any = t.from == AnimatorTransition::kAnyState;
            if (t.hasExitTime || any != (pass == 0)) continue;
            if (!any && t.from != state_) continue;
            // Otherwise a bool that stays true would re-enter its own state every frame.
            if (any && t.to == state_ && !t.canTransitionToSelf) continue;
            if (!Holds(t)) continue;
            Take(t);
            taken = true;
            break;
        }
        if (taken) break;
    }
    // A negative speed counts as 0, here and for the state's own speed, so neither can run time
    // backwards.
    double d = double(dt) * std::max(0.0f, speed);
    for (int n = 0; n < kMaxTransitionsPerFrame; ++n) {
        double rate = std::max(0.0f, bound_->states[size_t(state_)].speed);
        double t0 = time_, t1 = time_ + d * rate;
        double at = 0;
        int exit = ExitTransition(t0, t1, at);
        if (exit < 0) {
            if (!FireEvents(t0, t1)) {
                if (Bound()) Pose();
                return;
            }
            time_ = t1;
            fresh_ = false;
            break;
        }
        // Events up to the exit point fire before leaving. The exit is already chosen, so a
        // handler that only changes a parameter does not cancel it.
        if (!FireEvents(t0, at)) {
            if (Bound()) Pose();
            return;
        }
        // Converts the unused time back by the state's speed: with rate 2, t1 = 1 and at = 0.6,
        // the next state gets 0.2 s at its own rate.
        d = rate > 0 ? (t1 - at) / rate : 0;
        time_ = at;
        Pose();  // the state leaves on its pose at the exit time
        Take(bound_->transitions[size_t(exit)]);
    }
    Pose();
}

}  // namespace engine

// The methods registered below take one text, so a clip event can call them by name, even on the
// Animator that plays it.
ENGINE_COMPONENT(engine::Animator)
ENGINE_METHOD_AS(engine::Animator, "SetTrigger",
                 [](engine::Animator& a, const std::string& name) { a.SetTrigger(name); })
ENGINE_METHOD_AS(engine::Animator, "ResetTrigger",
                 [](engine::Animator& a, const std::string& name) { a.ResetTrigger(name); })
ENGINE_METHOD_AS(engine::Animator, "Play",
                 [](engine::Animator& a, const std::string& state) { a.Play(state); })
