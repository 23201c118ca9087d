/*
 * Plays a network's side of ads from a script: calls are noted in calls_, the front of script_
 * decides readiness and the result of a show, and callbacks go out through Deliver. Load notes an
 * ad source for a unit, which Show uses up and reports in the paid event. When an overlay runs, it
 * is the overlay that triggers rewarded and hidden.
 */
#include "engine/sdk/AdNetwork.h"

#include <stdexcept>
#include <thread>

#include "engine/data/Instantiate.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/MainThreadQueue.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void AdNetwork::Deliver(std::function<void()> event) const {
    Deliver(delivery, std::move(event));
}

void AdNetwork::Deliver(AdDelivery how, std::function<void()> event) {
    if (!event) return;
    switch (how) {
        case AdDelivery::Inline:
            event();
            break;
        case AdDelivery::NextFrame:
            Runtime::Current().mainThreadQueue().Post(std::move(event));
            break;
        case AdDelivery::OtherThread:
            // The join keeps events in order: displayed has returned before paid starts, though
            // they run on different threads. The caller blocks until the event returns.
            std::thread(std::move(event)).join();
            break;
    }
}

void AdNetwork::Start(std::function<void()> done) {
    calls_.push_back("Start");
    Deliver(std::move(done));
}

void AdNetwork::SetTestDevices(const std::vector<std::string>& ids) {
    calls_.push_back("TestDevices " + std::to_string(ids.size()));
}

std::string AdNetwork::LoadedFrom(const std::string& unit) const {
    auto it = loadedFrom_.find(unit);
    return it == loadedFrom_.end() ? std::string() : it->second;
}

bool AdNetwork::IsReady(const std::string& unit) {
    calls_.push_back("IsReady " + unit);
    // Next only peeks, so Shown, DisplayFailure and Throws stay queued for Show. With NoneReady
    // then Shown scripted, the first check is false and the second true.
    if (Next() != AdOutcome::NoneReady) return true;
    if (!script_.empty()) script_.pop_front();  // the check that reports none uses the script up
    return false;
}

void AdNetwork::Load(const std::string& unit, std::function<void(bool)> done) {
    calls_.push_back("Load " + unit);
    // After FailLoads(2) two loads report false and the third true. A failed load leaves a source
    // noted earlier for the unit in place.
    bool loaded = failLoads_ <= 0;
    if (!loaded)
        --failLoads_;
    else
        loadedFrom_[unit] = adSource;
    if (done) Deliver([done, loaded] { done(loaded); });
}

void AdNetwork::Show(const std::string& unit, const Ref<Template>& overlay, AdEvents events) {
    calls_.push_back("Show " + unit);
    AdOutcome outcome = Next();
    // Popped before the switch, so a show that throws uses up its outcome too.
    if (!script_.empty()) script_.pop_front();
    // The shown ad is used up; one shown without a load comes from the current source.
    std::string source = loadedFrom_.contains(unit) ? loadedFrom_[unit] : adSource;
    loadedFrom_.erase(unit);
    switch (outcome) {
        case AdOutcome::Throws:
            throw std::runtime_error("the stand-in network was told to throw");
        case AdOutcome::NoneReady:
        case AdOutcome::DisplayFailure:
            Deliver(events.displayFailed);
            return;
        case AdOutcome::Shown:
            break;
    }
    GameObject* shown = overlay ? Instantiate(*overlay) : nullptr;
    AdOverlay* view = shown ? shown->GetComponent<AdOverlay>() : nullptr;
    // An object without an AdOverlay could never close itself, so it goes at once and the show
    // continues unseen.
    if (shown && !view) Destroy(shown);
    Deliver(events.displayed);
    if (paidMicros != 0 && events.paid)
        Deliver([paid = events.paid, report = AdPaid{paidMicros, paidCurrency, "PRECISE", source}] {
            paid(report);
        });
    // Nothing will count down or close here, so both events follow immediately, in the order an
    // overlay raises them.
    if (!view) {
        Log::Warning("AdNetwork: no overlay to show for ", unit, "; the ad plays unseen");
        Deliver(events.rewarded);
        Deliver(events.hidden);
        return;
    }
    DontDestroyOnLoad(*shown);
    overlay_ = Ref<AdOverlay>(view);
    // The overlay runs on the main thread; its events go out as the network's would.
    view->Run([how = delivery, rewarded = events.rewarded] { Deliver(how, rewarded); },
              [how = delivery, hidden = events.hidden] { Deliver(how, hidden); });
}

}  // namespace engine
