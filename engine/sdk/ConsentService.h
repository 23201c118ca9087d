#pragma once
// A stand-in consent service: no service is contacted. It keeps the player's answer in consent.json
// of the data folder, as a phone's consent SDK keeps it across runs. A request whose debug geography
// is the European Economic Area needs consent until the player has answered; any other needs none.
// The form is a popup drawn by the game (a template holding a ConsentFormView): a person answers it
// with its buttons, a test scripts the answers. Either answer is a choice, so dismissing the form
// with one obtains consent; only a scripted Dismiss closes it with the status unchanged.
//
// Completions are delivered as a network's events are (AdDelivery): one from another thread runs on
// that thread, so the receiver hands it to the main thread first.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Template.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/ConsentFormView.h"

namespace engine {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

struct ConsentRequest {
    bool tagForUnderAgeOfConsent = false;
    bool debugGeographyEea = false;  // the debug settings' geography, for the test devices below
    std::vector<std::string> testDeviceIds;
};

enum class ConsentCall { Update, Load, Show };

class ConsentService : public RuntimeService {
public:
    using Done = std::function<void(const std::string& error)>;              // error empty: none
    using Loaded = std::function<void(int form, const std::string& error)>;  // form 0: none

    explicit ConsentService(Runtime& runtime);

    static ConsentService& Get() { return Runtime::Current().Service<ConsentService>(); }
    // consent.json in the data folder; empty without one (nothing is kept).
    static std::string FilePath();

    AdDelivery delivery = AdDelivery::NextFrame;

    // Scripting. The next call of that kind answers with error.
    void Fail(ConsentCall call, std::string error);
    // Whether a form is available after an update; unset: when the geography needs one.
    void SetFormAvailable(std::optional<bool> available) { formAvailable_ = available; }
    // The answers of the next shown forms, first in first out; with none left a form waits for a press.
    void Answer(ConsentChoice choice) { answers_.push_back(choice); }

    void RequestInfoUpdate(const ConsentRequest& request, Done done);
    bool IsConsentFormAvailable() const;
    void LoadForm(Loaded done);
    ConsentStatus status() const { return status_; }
    // Whether the player allowed personalised ads (an accepted form).
    bool personalisedAds() const { return personalised_; }
    // Shows the loaded form through the template; dismissed runs when it goes.
    void ShowForm(int form, const Ref<Template>& view, Done dismissed);

    // The form on screen, if any.
    Ref<ConsentFormView> shown() const { return shown_; }
    // "Update", "Load", "Show": every call in order.
    const std::vector<std::string>& calls() const { return calls_; }

private:
    void Read();
    void Write() const;
    std::string TakeError(ConsentCall call);

    Runtime& runtime_;  // the owner of this service
    std::string file_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool personalised_ = false;
    bool answered_ = false;  // a choice is stored
    bool updated_ = false;
    bool eea_ = false;
    std::optional<bool> formAvailable_;
    std::deque<ConsentChoice> answers_;
    std::vector<std::pair<ConsentCall, std::string>> failures_;
    int lastForm_ = 0;
    std::vector<std::string> calls_;
    Ref<ConsentFormView> shown_;
};

}  // namespace engine
