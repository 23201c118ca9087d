/*
 * Runs the consent flow against a scripted consent service: update the status, load a form, show
 * it, then load the next one. Answers and failures are queued on the shared ConsentService before
 * the manager is added, and the frames that follow drive the flow to its end. The results are read
 * from the service's call list and status, the manager's counters and the log. Further tests
 * answer through the form's own button, carry consent.json into a second run, and deliver a
 * completion from another thread.
 */
#include "services/GDPRConsentManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/MainThreadQueue.h"
#include "engine/sdk/ConsentService.h"
#include "support/Files.h"
#include "support/TestApp.h"

namespace engine_tests {
namespace {

using engine::ConsentCall;
using engine::ConsentChoice;
using engine::ConsentService;
using engine::ConsentStatus;
using game::GDPRConsentManager;

using Calls = std::vector<std::string>;

int Count(const std::vector<std::string>& lines, const std::string& line) {
    return int(std::count(lines.begin(), lines.end(), line));
}

engine::Ref<GDPRConsentManager> AddManager() {
    return engine::Ref<GDPRConsentManager>(
        engine::GameObject::Create("GDPRConsentManager")->AddComponent<GDPRConsentManager>());
}

TEST(GDPRConsentManager, EachScriptedServiceAnswerEndsTheFlowAsItShould) {
    // The counts differ on purpose. shows goes up even when the show fails, while
    // consentShownLines counts shows that went through, so the "show fails" row has 1 and 0.
    struct Case {
        const char* what;
        std::function<void(TestApp&)> script;  // before the service is first used
        Calls calls;
        int shows;
        ConsentStatus status;
        bool personalised;
        int consentShownLines;
        bool formKept;
        const char* errorLine;  // nullptr: none
    };
    // The choices are captured by value because the returned script runs later, when the parameter
    // of this call is gone.
    auto answers = [](std::vector<ConsentChoice> choices) {
        return [choices](TestApp&) {
            for (ConsentChoice c : choices) ConsentService::Get().Answer(c);
        };
    };
    // Every show that ends with a choice is followed by a load, so one dismissal and then an
    // acceptance gives two Show and Load pairs after the first Load. The capped row queues four
    // dismissals but expects three shows: the fourth answer stays unused.
    const std::vector<Case> cases = {
        {"accepted",
         answers({ConsentChoice::Accept}),
         {"Update", "Load", "Show", "Load"},
         1,
         ConsentStatus::Obtained,
         true,
         1,
         true,
         nullptr},
        {"declined",
         answers({ConsentChoice::Decline}),
         {"Update", "Load", "Show", "Load"},
         1,
         ConsentStatus::Obtained,
         false,
         1,
         true,
         nullptr},
        {"dismissed once, then accepted",
         answers({ConsentChoice::Dismiss, ConsentChoice::Accept}),
         {"Update", "Load", "Show", "Load", "Show", "Load"},
         2,
         ConsentStatus::Obtained,
         true,
         2,
         true,
         nullptr},
        {"dismissed every time: capped",
         answers({ConsentChoice::Dismiss, ConsentChoice::Dismiss, ConsentChoice::Dismiss,
                  ConsentChoice::Dismiss}),
         {"Update", "Load", "Show", "Load", "Show", "Load", "Show", "Load"},
         GDPRConsentManager::kMaxShowsPerRun,
         ConsentStatus::Required,
         false,
         3,
         true,
         nullptr},
        {"answered in an earlier run",
         [](TestApp& app) {
             // The file is written before the manager exists, so the first update already finds
             // the answer; a form is loaded but not shown.
             WriteText(app.dataDir() + "/consent.json", R"({"answered": true, "personalisedAds": true})");
         },
         {"Update", "Load"},
         0,
         ConsentStatus::Obtained,
         true,
         0,
         true,
         nullptr},
        {"no form available",
         [](TestApp&) { ConsentService::Get().SetFormAvailable(false); },
         {"Update"},
         0,
         ConsentStatus::Required,
         false,
         0,
         false,
         nullptr},
        {"update fails",
         [](TestApp&) { ConsentService::Get().Fail(ConsentCall::Update, "update refused"); },
         {"Update"},
         0,
         ConsentStatus::Unknown,
         false,
         0,
         false,
         "update refused"},
        {"load fails",
         [](TestApp&) { ConsentService::Get().Fail(ConsentCall::Load, "load refused"); },
         {"Update", "Load"},
         0,
         ConsentStatus::Required,
         false,
         0,
         false,
         "load refused"},
        {"show fails",
         [](TestApp&) { ConsentService::Get().Fail(ConsentCall::Show, "show refused"); },
         {"Update", "Load", "Show"},
         1,
         ConsentStatus::Required,
         false,
         0,
         true,
         "show refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets its own app with no stored consent, so an answer from one row cannot
        // settle the next.
        TestApp app{TestAppOptions{.contentDir = HO_CONTENT_DIR, .consentAnswered = false}};
        c.script(app);
        ConsentService& service = ConsentService::Get();
        auto manager = AddManager();
        // The frames go on well after the expected calls, which gives an unwanted extra show the
        // chance to turn up in the call list.
        app.RunFrames(30);
        EXPECT_EQ(service.calls(), c.calls);
        EXPECT_EQ(manager->shows(), c.shows);
        EXPECT_EQ(service.status(), c.status);
        EXPECT_EQ(service.personalisedAds(), c.personalised);
        EXPECT_FALSE(service.shown()) << "a form is left on screen";
        EXPECT_EQ(Count(app.log().Messages(engine::LogLevel::Error), "Consent shown."), c.consentShownLines);
        // The warning is expected exactly when the cap is reached, which among these rows happens
        // only with the repeated dismissals.
        EXPECT_EQ(app.log().Contains(engine::LogLevel::Warning, "the form is not shown again"),
                  c.shows == GDPRConsentManager::kMaxShowsPerRun);
        if (c.errorLine) {
            EXPECT_TRUE(app.log().Contains(engine::LogLevel::Error, c.errorLine));
        }
        // A handle of 0 means no form is held. A failed show still leaves the loaded form in
        // place, whereas a failed load leaves none.
        EXPECT_EQ(manager->consentForm() != 0, c.formKept);
    }
}

TEST(GDPRConsentManager, APersonAnswersWithTheButtonsAndTheAnswerIsKeptForTheNextRun) {
    // This folder is declared outside the block so that it outlives the first app and can hand its
    // consent file to the second.
    TempFolder keep;
    {
        TestApp app{TestAppOptions{.contentDir = HO_CONTENT_DIR, .consentAnswered = false}};
        auto manager = AddManager();
        app.RunFrames(5);
        ASSERT_TRUE(ConsentService::Get().shown()) << "no form on screen";
        // No answer is queued in this test, so nothing but the click below can close the form.
        app.RunFor(5);
        EXPECT_TRUE(ConsentService::Get().shown()) << "the form waits for a person";
        ASSERT_TRUE(app.Click("ConsentForm/Panel/BtnDecline"));
        app.RunFrames(5);
        EXPECT_FALSE(ConsentService::Get().shown());
        EXPECT_EQ(ConsentService::Get().status(), ConsentStatus::Obtained);
        EXPECT_FALSE(ConsentService::Get().personalisedAds());
        EXPECT_EQ(manager->shows(), 1);
        // The copy is made inside the block, while the first app and its data folder still exist.
        WriteText(keep / "consent.json", ReadText(app.dataDir() + "/consent.json"));
    }
    // This app is told that consent is not answered, so the Obtained status below can come only
    // from the copied file, which must be in place before the manager starts.
    TestApp next{TestAppOptions{.contentDir = HO_CONTENT_DIR, .consentAnswered = false}};
    WriteText(next.dataDir() + "/consent.json", ReadText(keep / "consent.json"));
    AddManager();
    next.RunFrames(5);
    EXPECT_EQ(ConsentService::Get().status(), ConsentStatus::Obtained);
    EXPECT_EQ(ConsentService::Get().calls(), (Calls{"Update", "Load"})) << "shown again in a later run";
}

TEST(GDPRConsentManager, ACompletionFromTheServicesThreadTouchesNothingUntilTheMainThreadRunsIt) {
    TestApp app{TestAppOptions{.contentDir = HO_CONTENT_DIR, .consentAnswered = false}};
    ConsentService& service = ConsentService::Get();
    // The queued acceptance closes the form as soon as it is shown, so no click is needed.
    service.Answer(ConsentChoice::Accept);
    auto manager = AddManager();
    app.RunFrames(1);  // the update answers on the main thread
    // Delivery is switched only after the update has answered, which leaves the load as the step
    // whose completion comes from the other thread.
    service.delivery = engine::AdDelivery::OtherThread;
    // The handle is compared with its earlier value and not with 0, so the check holds whether or
    // not a form was already loaded in the first frame.
    int before = manager->consentForm();
    manager->LoadConsentForm();
    EXPECT_EQ(manager->consentForm(), before) << "the form was kept on the service's thread";
    EXPECT_FALSE(service.shown());
    // The completion has arrived but is waiting in the queue: handle and screen are unchanged
    // until the next frame runs it, and that single frame both keeps the form and shows it.
    EXPECT_GT(app.runtime().mainThreadQueue().Pending(), 0u);
    app.RunFrames(1);
    EXPECT_NE(manager->consentForm(), before);
    EXPECT_TRUE(service.shown());
    app.RunFrames(5);
    EXPECT_EQ(service.status(), ConsentStatus::Obtained);
    EXPECT_EQ(Count(app.log().Messages(engine::LogLevel::Error), "Consent shown."), 1);
}

}  // namespace
}  // namespace engine_tests
