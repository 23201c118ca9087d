#pragma once
// A stand-in ad network: no network is contacted. Loads always succeed unless scripted; a show opens a
// full-screen overlay (a template holding an AdOverlay) and raises the network's events: displayed
// when it opens, rewarded when its countdown ends, hidden when it closes. Tests script each show's
// outcome, choose how events are delivered and read a record of every call.
//
// Events delivered from another thread run on that thread: the receiver hands them to the main
// thread before touching anything.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/data/Template.h"
#include "engine/runtime/Object.h"
#include "engine/sdk/AdOverlay.h"

namespace engine {

enum class AdOutcome {
    Shown,           // ready; opens, counts down (rewarded), closes
    NoneReady,       // nothing loaded: IsReady is false
    DisplayFailure,  // ready, but the show fails: displayFailed, nothing on screen
    Throws,          // the show throws std::runtime_error
};

enum class AdDelivery {
    NextFrame,    // through the main-thread queue
    Inline,       // inside the call that raises the event
    OtherThread,  // on a thread of the network's own, which ends before the call returns
};

// What a paid event reports of the ad that earned it.
struct AdPaid {
    long long micros = 0;  // revenue in millionths of the currency unit
    std::string currency = "USD";
    std::string precision = "PRECISE";
    std::string adSource;  // the network that served this ad
};

struct AdEvents {
    std::function<void()> displayed, displayFailed, rewarded, hidden;
    std::function<void(const AdPaid&)> paid;
};

// The app's life as a network's app-state notifier reports it.
enum class AppState { Foreground, Background };

class AdNetwork {
public:
    AdDelivery delivery = AdDelivery::NextFrame;
    long long paidMicros = 0;  // each shown ad's paid event, raised after displayed; 0: none
    std::string paidCurrency = "USD";
    std::string adSource = "stand-in";  // the ad source that serves the loads from now on

    // The outcome of the next show (and of IsReady until then), first in first out; when none is
    // scripted a show is Shown. NoneReady is used up by the IsReady that reports it.
    void Script(AdOutcome outcome) { script_.push_back(outcome); }
    // The next n loads fail.
    void FailLoads(int n) { failLoads_ = n; }

    // done is delivered as the events are.
    void Start(std::function<void()> done);
    // The request configuration of every later request.
    void SetTestDevices(const std::vector<std::string>& ids);
    bool IsReady(const std::string& unit);
    // done(loaded) is delivered as the events are.
    void Load(const std::string& unit, std::function<void(bool)> done);
    // Opens overlay (none: a show with nothing drawn) at the root, kept across scene loads.
    void Show(const std::string& unit, const Ref<Template>& overlay, AdEvents events);

    // The ad source of the ad loaded for unit and not shown yet; empty when none.
    std::string LoadedFrom(const std::string& unit) const;

    // "Start", "TestDevices n", "IsReady unit", "Load unit", "Show unit": every call in order.
    const std::vector<std::string>& calls() const { return calls_; }
    // The overlay on screen, if any.
    Ref<AdOverlay> overlay() const { return overlay_; }

    void Deliver(std::function<void()> event) const;
    static void Deliver(AdDelivery how, std::function<void()> event);

private:
    AdOutcome Next() const { return script_.empty() ? AdOutcome::Shown : script_.front(); }

    std::deque<AdOutcome> script_;
    int failLoads_ = 0;
    std::vector<std::string> calls_;
    std::map<std::string, std::string> loadedFrom_;  // unit -> ad source of the ad held for it
    Ref<AdOverlay> overlay_;
};

}  // namespace engine
