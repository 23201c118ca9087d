#pragma once
// A sprite animator: a state machine of clips driven by parameters, with timed clip events.
//
// Each animation phase the animator first takes the first transition without exit time whose
// conditions hold (any-state transitions first), then advances its state; a transition with exit time
// is taken at the exact moment its source state reaches the exit time, and the rest of the frame goes
// to the next state. Clip events fire once per pass of their time, also across a long frame, and call
// the handler set for their function name, else the method of that name that a component of this
// object registered for data (ENGINE_METHOD), with the event's argument.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipSampler.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Signal.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;          // empty without a controller or states
    float normalizedTime = 0;  // passes of the state's length so far: 2.25 is a quarter into the third loop
    float length = 0;          // seconds of clip time
    float speed = 1;
    bool loop = false;
    bool IsName(const std::string& n) const { return name == n; }
};

class Animator : public Component {
public:
    using EventHandler = std::function<void(const AnimationEvent&)>;

    Ref<AnimatorController> controller;  // a new one takes effect at the next call or frame
    float speed = 1;                     // multiplies every state's speed
    bool useUnscaledTime = false;

    void SetBool(const std::string& name, bool value);
    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    // Stays set until a transition that tests it is taken.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetBool(const std::string& name);
    int GetInteger(const std::string& name);
    float GetFloat(const std::string& name);

    // Jumps to a state; an unknown one is a warning line and nothing changes.
    void Play(const std::string& state, float normalizedTime = 0);
    AnimatorStateInfo GetCurrentStateInfo();
    // Back to the controller's default state with default parameters.
    void Rebind();

    // The handler for events naming function, in place of registered methods. An event that nothing
    // receives is one warning line.
    void SetEventHandler(const std::string& function, EventHandler handler);
    // Every event, after its handler.
    Signal<const AnimationEvent&> onEvent;

    // Called by the animation system with this frame's delta (seconds).
    void Advance(float dt);

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };

    bool Bound();
    int Parameter(const std::string& name, AnimatorParameterType type, const char* what);
    bool Holds(const AnimatorTransition& t) const;
    void Take(const AnimatorTransition& t);
    void Enter(int state, double normalizedTime);
    double Length() const;  // seconds of the current state; never 0
    // Earliest exit-time transition reached within [t0, t1]: its index and time, or -1.
    int ExitTransition(double t0, double t1, double& at) const;
    // Fires events from t0 to t1 (state seconds); false when a handler changed the state or the animator.
    bool FireEvents(double t0, double t1);
    void Dispatch(const AnimationEvent& e);
    void Pose();

    Ref<AnimatorController> bound_;
    std::vector<Value> values_;
    int state_ = -1;
    double time_ = 0;    // clip seconds into the current state, over all its loops
    bool fresh_ = true;  // just entered: events at the entry time still fire
    long serial_ = 0;    // bumped at every state entry
    ClipSampler sampler_;
    std::map<std::string, EventHandler> handlers_;
    std::set<std::string> warned_;
};

}  // namespace engine
