/*
 * Imitates a consent flow of update, load and show, with the answer kept in a file between runs.
 * RequestInfoUpdate works out the status, LoadForm hands out a form number, and ShowForm takes
 * that number, puts up the view and stores the choice. These three first take a scripted failure
 * of their own kind, and they complete through AdNetwork::Deliver.
 */
#include "engine/sdk/ConsentService.h"

#include <algorithm>
#include <filesystem>

#include "engine/data/DataFolder.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Json.h"
#include "engine/data/StoreFile.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/LaterFrame.h"
#include "engine/runtime/Log.h"

namespace engine {

namespace {

// An absent key passes and gets its default in Read; a present one must be a boolean, so null is
// refused. An empty result means no complaint.
std::string Validate(const OrderedJson& file) {
    auto answered = file.find("answered");
    if (answered != file.end() && !answered->is_boolean())
        return "'answered' holds " + Json::Describe(*answered);
    auto personalised = file.find("personalisedAds");
    if (personalised != file.end() && !personalised->is_boolean())
        return "'personalisedAds' holds " + Json::Describe(*personalised);
    return {};
}

}  // namespace

ConsentService::ConsentService(Runtime& runtime) : runtime_(runtime), file_(FilePath()) {
    Read();
}

std::string ConsentService::FilePath() {
    const std::string& folder = DataFolder();
    return folder.empty() ? std::string() : (std::filesystem::path(folder) / "consent.json").string();
}

void ConsentService::Read() {
    if (file_.empty()) return;
    bool exists = false;
    OrderedJson file = StoreFile::ReadObject(file_, "consent.json", exists, Validate);
    answered_ = file.value("answered", false);
    // Permission counts only together with an answer: answered false with personalisedAds true
    // reads as not allowed. status_ stays Unknown until an update, even when an answer was read.
    personalised_ = answered_ && file.value("personalisedAds", false);
}

void ConsentService::Write() const {
    if (file_.empty()) return;
    OrderedJson file{{"answered", answered_}, {"personalisedAds", personalised_}};
    StoreFile::WriteAtomically(file_, Json::Dump(file, 2));
}

void ConsentService::Fail(ConsentCall call, std::string error) {
    failures_.emplace_back(call, std::move(error));
}

std::string ConsentService::TakeError(ConsentCall call) {
    // Takes the oldest failure of this kind and leaves the others: after Fail(Show) and
    // Fail(Load), LoadForm gets the second and the first still waits for ShowForm.
    auto it =
        std::find_if(failures_.begin(), failures_.end(), [call](const auto& f) { return f.first == call; });
    if (it == failures_.end()) return {};
    std::string error = std::move(it->second);
    failures_.erase(it);
    return error;
}

void ConsentService::RequestInfoUpdate(const ConsentRequest& request, Done done) {
    calls_.push_back("Update");
    std::string error = TakeError(ConsentCall::Update);
    // A failed update keeps the previous status and geography. Otherwise a stored answer wins over
    // the geography.
    if (error.empty()) {
        updated_ = true;
        eea_ = request.debugGeographyEea;
        status_ = answered_ ? ConsentStatus::Obtained
                  : eea_    ? ConsentStatus::Required
                            : ConsentStatus::NotRequired;
    }
    if (done) AdNetwork::Deliver(delivery, [done, error] { done(error); });
}

bool ConsentService::IsConsentFormAvailable() const {
    if (!updated_) return false;
    return formAvailable_ ? *formAvailable_ : eea_;
}

void ConsentService::LoadForm(Loaded done) {
    calls_.push_back("Load");
    std::string error = TakeError(ConsentCall::Load);
    if (error.empty() && !IsConsentFormAvailable()) error = "no consent form is available";
    int form = error.empty() ? ++lastForm_ : 0;
    if (done) AdNetwork::Deliver(delivery, [done, form, error] { done(form, error); });
}

void ConsentService::ShowForm(int form, const Ref<Template>& view, Done dismissed) {
    calls_.push_back("Show");
    // delivery is read when the answer is given, not when the form is shown, so a change made
    // while the form is up applies to dismissed.
    auto answer = [this, dismissed](const std::string& error) {
        if (dismissed) AdNetwork::Deliver(delivery, [dismissed, error] { dismissed(error); });
    };
    std::string error = TakeError(ConsentCall::Show);
    // Only the latest load can be shown: after loads 1 and 2, showing 1 fails. Zero is what a
    // failed load hands out.
    if (error.empty() && (form == 0 || form != lastForm_))
        error = "the form was not loaded or was shown already";
    if (error.empty() && shown_) error = "a consent form is on screen already";
    if (!error.empty()) return answer(error);
    // Cleared before the view is checked, so a show that finds no view also needs a new load.
    lastForm_ = 0;  // a form shows once
    GameObject* made = view ? Instantiate(*view) : nullptr;
    ConsentFormView* form_view = made ? made->GetComponent<ConsentFormView>() : nullptr;
    if (!form_view) {
        if (made) Destroy(made);
        return answer("the consent form has no view to show");
    }
    DontDestroyOnLoad(*made);
    shown_ = Ref<ConsentFormView>(form_view);
    // The service lives as long as the runtime, which outlives the form.
    form_view->Run([this, answer](ConsentChoice choice) {
        // Cleared before dismissed is delivered, so that callback can show another loaded form
        // without being told one is on screen.
        shown_ = {};
        if (choice != ConsentChoice::Dismiss) {
            answered_ = true;
            personalised_ = choice == ConsentChoice::Accept;
            status_ = ConsentStatus::Obtained;
            Write();
        }
        answer("");
    });
    // Reached only once the form is up, so a failed show leaves the scripted answers for a later
    // one.
    if (answers_.empty()) return;
    ConsentChoice scripted = answers_.front();
    answers_.pop_front();
    // Posted rather than chosen here, so ShowForm returns with the form still up. A form that has
    // gone by then is left alone.
    LaterFrame::Post(runtime_, [shown = shown_, scripted] {
        if (shown) shown->Choose(scripted);
    });
}

}  // namespace engine
