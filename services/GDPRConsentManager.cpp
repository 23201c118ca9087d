/*
 * Asks the consent service for the player's status, then loads the consent form and shows it while
 * consent is required. The steps form a chain of callbacks from Start through OnConsentInfoUpdated
 * and OnLoadConsentForm to OnShowForm, which goes back to loading; an error text at a step is
 * logged and ends the chain.
 */
#include "services/GDPRConsentManager.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"
#include "engine/runtime/Log.h"
#include "engine/sdk/ConsentService.h"
#include "engine/sdk/MainThreadHandoff.h"
#include "services/AdSettings.h"

namespace game {

void GDPRConsentManager::Awake() {
    SingletonComponent::Awake();
    if (IsDuplicate()) return;
    testDeviceIds = AdSettings::GetList("consentTestDeviceIds");
    view_ = engine::Resources::Load<engine::Template>("Services/ConsentForm");
}

void GDPRConsentManager::Start() {
    if (IsDuplicate()) return;
    engine::ConsentRequest request{
        .tagForUnderAgeOfConsent = false, .debugGeographyEea = true, .testDeviceIds = testDeviceIds};
    engine::Ref<GDPRConsentManager> self(this);
    engine::ConsentService::Get().RequestInfoUpdate(
        request, engine::MainThreadHandoff::Wrap<const std::string&>([self](const std::string& error) {
            if (self) self->OnConsentInfoUpdated(error);
        }));
}

void GDPRConsentManager::OnConsentInfoUpdated(const std::string& consentError) {
    if (!consentError.empty()) {
        engine::Log::Error(consentError);
        return;
    }
    // With no form available the chain ends here without an error.
    if (engine::ConsentService::Get().IsConsentFormAvailable()) LoadConsentForm();
}

void GDPRConsentManager::LoadConsentForm() {
    engine::Ref<GDPRConsentManager> self(this);
    engine::ConsentService::Get().LoadForm(
        engine::MainThreadHandoff::Wrap<int, const std::string&>([self](int form, const std::string& error) {
            if (self) self->OnLoadConsentForm(form, error);
        }));
}

void GDPRConsentManager::OnLoadConsentForm(int consentForm, const std::string& formError) {
    if (!formError.empty()) {
        engine::Log::Error(formError);
        return;
    }
    consentForm_ = consentForm;
    engine::ConsentService& service = engine::ConsentService::Get();
    // This test also ends the chain after a form is answered: the reloaded form is kept in
    // consentForm_, but shown only if consent is still required.
    if (service.status() != engine::ConsentStatus::Required) return;
    // Closing a form without settling consent would otherwise load and show it again without end.
    if (shows_ >= kMaxShowsPerRun) {
        engine::Log::Warning("GDPRConsentManager: consent is still required after ", shows_,
                             " forms this run; the form is not shown again");
        return;
    }
    ++shows_;
    engine::Ref<GDPRConsentManager> self(this);
    service.ShowForm(consentForm_, view_,
                     engine::MainThreadHandoff::Wrap<const std::string&>([self](const std::string& error) {
                         if (self) self->OnShowForm(error);
                     }));
}

void GDPRConsentManager::OnShowForm(const std::string& formError) {
    if (!formError.empty()) {
        engine::Log::Error(formError);
        return;
    }
    engine::Log::Error("Consent shown.");
    // The status is not read here; loading the next form leads back to OnLoadConsentForm, which
    // checks it and stops or shows again.
    LoadConsentForm();
}

ENGINE_COMPONENT(GDPRConsentManager)

}  // namespace game
