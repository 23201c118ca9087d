/*
 * Checks the interstitial holder: one ad held at a time, a show that answers on a later frame, and
 * one continuation or a success and close pair for each outcome. Hold() gets an ad ready through
 * the same ShowInterstitial call the game uses, since a call without an ad starts a load. Show()
 * then passes three named actions, and the tests compare the order in which they were heard. The
 * remaining tests cover the paid event's source, the overlay's place above popups, events from
 * another thread and a holder destroyed before its answer.
 */
#include "services/AppInterstitialAdManager_Admob_Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/data/Instantiate.h"
#include "engine/data/Json.h"
#include "engine/data/Template.h"
#include "engine/platform/Display.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/MainThreadQueue.h"
#include "support/Files.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdk/AdOverlay.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "support/TestApp.h"

namespace {

using engine::AdDelivery;
using engine::AdOutcome;
using game::AppInterstitialAdManager_Admob_Image;

class InterstitialTest : public ::testing::Test {
protected:
    InterstitialTest() {
        ads = engine::Ref<AppInterstitialAdManager_Admob_Image>(
            engine::GameObject::Create("Interstitial")->AddComponent<AppInterstitialAdManager_Admob_Image>());
    }
    AppInterstitialAdManager_Admob_Image::Action Note(const char* what) {
        return [this, what] { heard.push_back(what); };
    }
    void Show() { ads->ShowInterstitial(Note("close"), Note("success"), Note("fail")); }
    // A call without an ad only starts the load; the ad is held a frame later.
    void Hold() {
        // After a shown ad the holder has already loaded the next one, and then nothing is done
        // here. After a failed show this call has to start the load.
        if (!ads->adHeld()) {
            ads->ShowInterstitial(nullptr, nullptr, nullptr);
            app.RunFrames(2);
        }
        ASSERT_TRUE(ads->adHeld());
    }
    int Loads() {
        const auto& calls = ads->network().calls();
        // Searching backwards from position 0 can match only at the start, so this counts the
        // calls whose text begins with "Load".
        return int(std::count_if(calls.begin(), calls.end(),
                                 [](const std::string& c) { return c.rfind("Load", 0) == 0; }));
    }

    // Declared first: the constructor body creates an object and needs the runtime running.
    engine_tests::TestApp app{HO_CONTENT_DIR};  // the game's content: the overlay template
    engine::Ref<AppInterstitialAdManager_Admob_Image> ads;
    std::vector<std::string> heard;
};

TEST_F(InterstitialTest, WithNoAdHeldTheContinuationRunsOnceOnTheNextFrameAndOneLoadStarts) {
    // The static accessor must find the component the fixture made, not create a second one.
    EXPECT_TRUE(AppInterstitialAdManager_Admob_Image::Instance().SameAs(ads));
    struct Case {
        bool close, success, fail;
        std::vector<std::string> heard;
    };
    // With no ad held, fail takes precedence over close, and close runs only when no fail was
    // given. Success is not run, even when it is the only action.
    const std::vector<Case> cases = {
        {true, true, true, {"fail"}},
        {true, false, false, {"close"}},
        {false, true, false, {}},
        {false, false, false, {}},
    };
    // Far more failures than the four loads expected, so no case gets an ad by accident.
    ads->network().FailLoads(100);  // never an ad
    for (const Case& c : cases) {
        heard.clear();
        ads->ShowInterstitial(c.close ? Note("close") : nullptr, c.success ? Note("success") : nullptr,
                              c.fail ? Note("fail") : nullptr);
        ads->ShowInterstitial(nullptr, nullptr, nullptr);  // a second call while the load is out
        EXPECT_TRUE(heard.empty());
        app.RunFrames(2);
        EXPECT_EQ(heard, c.heard);
    }
    // Four cases with two calls each make 8 shows. The second call of a case finds the load still
    // out, and the failed load lets the next case start a new one.
    EXPECT_EQ(ads->showCalls(), 8);
    EXPECT_EQ(Loads(), 4) << "one load at a time";
    EXPECT_TRUE(app.log().Contains(engine::LogLevel::Error, "Interstitial Admob ad is not ready yet."));
}

TEST_F(InterstitialTest, AHeldAdShowsTheStandInAndEachOutcomeRunsItsOwnActions) {
    struct Case {
        AdOutcome outcome;
        std::vector<std::string> heard;  // after the show and its countdown
        bool reloads;
    };
    // A shown ad runs success as it appears and close when it goes, then loads the next. Either
    // failure runs fail alone and starts no load.
    const std::vector<Case> cases = {
        {AdOutcome::Shown, {"success", "close"}, true},
        {AdOutcome::DisplayFailure, {"fail"}, false},
        {AdOutcome::Throws, {"fail"}, false},
    };
    for (const Case& c : cases) {
        Hold();
        heard.clear();
        // Read after Hold(), so the load that Hold() may have started is not counted.
        int loads = Loads();
        ads->network().Script(c.outcome);
        Show();
        // Even the failing outcomes must wait for a frame, so a caller is not re-entered from its
        // own call.
        EXPECT_TRUE(heard.empty()) << "an action ran inside the call";
        app.RunFrames(1);
        if (c.outcome == AdOutcome::Shown) {
            EXPECT_TRUE(ads->network().overlay()) << "nothing on screen";
            EXPECT_EQ(heard, std::vector<std::string>{"success"});
        }
        app.RunFor(6);  // the stand-in's countdown; headless, it then closes by itself
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(Loads() - loads, c.reloads ? 1 : 0);
        EXPECT_FALSE(ads->network().overlay());
        app.RunFrames(2);
    }
    EXPECT_TRUE(app.log().Contains("Exception occurred in AdmobInterstitialAd_show 100%"));
}

TEST_F(InterstitialTest, APaidEventNamesTheSourceOfTheAdThatRaisedIt) {
    ads->network().adSource = "first-source";
    ads->network().paidMicros = 1500;
    ads->network().paidCurrency = "EUR";
    // The ad is loaded, and its source fixed, before the network's source is changed.
    Hold();
    ads->network().adSource = "later-source";  // serves the loads from here on
    const std::string records = app.dataDir() + "/attribution.jsonl";
    Show();
    app.RunFor(6);  // shown, paid, closed, and the next ad loaded from the later source
    std::string lines = engine_tests::ReadText(records);
    EXPECT_NE(lines.find(R"("source":"admob_sdk")"), std::string::npos) << lines;
    EXPECT_NE(lines.find(R"("currency":"EUR","network":"first-source")"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("later-source"), std::string::npos) << "named by the holder's latest load";
    // No Hold() here: the ad comes from the reload that followed the first close, so its paid
    // event must name the later source.
    Show();
    app.RunFor(6);
    EXPECT_NE(engine_tests::ReadText(records).find(R"("network":"later-source")"), std::string::npos);
}

TEST_F(InterstitialTest, TheStandInCoversAnOpenPopupAndTakesItsTouches) {
    // A full-screen panel under the popup controller, which sorts above every other canvas.
    auto json = engine::Json::Parse(R"({"name": "PopupController", "transform": {"type": "RectTransform"},
      "components": [{"type": "PopupController"}],
      "children": [{"name": "Panel", "transform": {"type": "RectTransform", "anchorMin": [0, 0],
                                                   "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                    "components": [{"type": "Image"}]}]})",
                                    "popups");
    ASSERT_TRUE(json.ok) << json.error;
    ASSERT_TRUE(engine::Instantiate(engine::Template(json.value, "popups")));
    Hold();
    Show();
    app.RunFrames(1);
    engine::Ref<engine::AdOverlay> overlay = ads->network().overlay();
    ASSERT_TRUE(overlay);
    const auto& display = engine::Runtime::Current().Service<engine::Display>();
    // The centre and a point 5 pixels from the corner: an overlay that covered just the middle
    // would pass the first and fail the second.
    for (engine::Vec2 at : {engine::Vec2{display.width * 0.5f, display.height * 0.5f}, engine::Vec2{5, 5}}) {
        auto hits = engine::UiSystem::Get().RaycastAll(at);
        ASSERT_FALSE(hits.empty());
        // The first hit is the topmost, and it may be a child object of the overlay, so ancestry
        // is compared and not identity.
        EXPECT_TRUE(hits.front()->transform().IsChildOf(overlay->transform()))
            << "the popup is above the ad at " << at.x << "," << at.y;
    }
    app.RunFor(6);
    EXPECT_FALSE(ads->network().overlay());
}

TEST_F(InterstitialTest, EventsFromTheNetworksThreadTouchNothingUntilTheMainThreadRunsThem) {
    // Loaded before the delivery changes, so only the show's own events come from the other
    // thread.
    Hold();
    ads->network().delivery = AdDelivery::OtherThread;
    Show();
    EXPECT_TRUE(heard.empty());
    // The displayed event has been queued but has not run, which is why nothing was heard.
    EXPECT_GT(app.runtime().mainThreadQueue().Pending(), 0u);
    app.RunFrames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"success"});
    app.RunFor(6);
    EXPECT_EQ(heard, (std::vector<std::string>{"success", "close"}));
}

TEST_F(InterstitialTest, ACallFromTheQueuePhaseAnswersOnALaterFrameEvenWhenTheHolderHasGone) {
    // The posted work runs inside a frame's queue phase, so an answer put in the same queue could
    // come back within that frame.
    app.runtime().mainThreadQueue().Post([this] {
        ads->ShowInterstitial(Note("close"), nullptr, nullptr);
        // The holder goes right after the call, so the pending answer cannot depend on it. No fail
        // action was given, which leaves close to run, one frame after the frame that made the
        // call.
        engine::Destroy(&ads->gameObject());
    });
    app.RunFrames(1);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(ads);
    app.RunFrames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"close"});
}

}  // namespace
