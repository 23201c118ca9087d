#pragma once
// Asks the consent service once per run whether the player must consent to personalised ads and, when
// so, shows its form (Services/ConsentForm) until the status no longer requires consent, at most
// kMaxShowsPerRun times. Nothing waits for it or reads its outcome.
//
// The service's completions may arrive on another thread; each is handed to the main thread before it
// shows or keeps a form.
#include <string>
#include <vector>

#include "engine/data/Template.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/SingletonComponent.h"

namespace game {

// The first copy asks and lives for the whole run; a later one destroys its own object.
class GDPRConsentManager
    : public engine::SingletonComponent<
          GDPRConsentManager, engine::SingletonPolicy{.secondCopy = engine::SecondCopy::DestroysItself,
                                                      .keptAcrossLoads = true}> {
public:
    static constexpr int kMaxShowsPerRun = 3;

    static inline std::vector<std::string> testDeviceIds;  // Settings/Ads.json "consentTestDeviceIds"

    void OnConsentInfoUpdated(const std::string& consentError);
    void LoadConsentForm();
    void OnLoadConsentForm(int consentForm, const std::string& formError);
    void OnShowForm(const std::string& formError);

    int consentForm() const { return consentForm_; }  // the form last loaded; 0: none
    int shows() const { return shows_; }              // forms shown this run

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Template> view_;
    int consentForm_ = 0;
    int shows_ = 0;
};

}  // namespace game
