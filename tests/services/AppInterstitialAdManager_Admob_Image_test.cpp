/*
 * Checks which action ShowInterstitial answers with when no ad is ready, and on which frame. The
 * fixture keeps one manager, and Note makes actions that add a label to a shared list, so a wrong,
 * repeated or early answer shows up there.
 */
#include "services/AppInterstitialAdManager_Admob_Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/MainThreadQueue.h"
#include "support/TestApp.h"

namespace {

using game::AppInterstitialAdManager_Admob_Image;

class InterstitialTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the app's runtime exists when the object is
    // created.
    InterstitialTest() {
        ads = engine::Ref<AppInterstitialAdManager_Admob_Image>(
            engine::GameObject::Create("Interstitial")->AddComponent<AppInterstitialAdManager_Admob_Image>());
    }
    AppInterstitialAdManager_Admob_Image::Action Note(const char* what) {
        return [this, what] { heard.push_back(what); };
    }

    engine_tests::TestApp app{engine_tests::TestAppOptions{"", 64, 64}};
    engine::Ref<AppInterstitialAdManager_Admob_Image> ads;
    std::vector<std::string> heard;
};

TEST_F(InterstitialTest, NoAdIsReadySoTheFailureOrElseTheCloseActionRunsOnTheNextFrame) {
    EXPECT_TRUE(AppInterstitialAdManager_Admob_Image::Instance().SameAs(ads));
    struct Case {
        bool close, success, fail;
        std::vector<std::string> heard;
    };
    // Failure wins over close, and success never stands in for either: given alone, it leaves the
    // list empty.
    const std::vector<Case> cases = {
        {true, true, true, {"fail"}},
        {true, false, false, {"close"}},
        {false, true, false, {}},
        {false, false, false, {}},
    };
    for (const Case& c : cases) {
        heard.clear();
        ads->ShowInterstitial(c.close ? Note("close") : nullptr, c.success ? Note("success") : nullptr,
                              c.fail ? Note("fail") : nullptr);
        EXPECT_TRUE(heard.empty());
        app.RunFrames(2);
        EXPECT_EQ(heard, c.heard);
    }
    // Calls that ran no action are counted too.
    EXPECT_EQ(ads->showCalls(), 4);
}

TEST_F(InterstitialTest, ACallFromTheQueuePhaseAnswersOnALaterFrameEvenWhenTheHolderHasGone) {
    // Shows from inside the queue phase, then destroys the manager. The pending answer must wait
    // for the second frame and must not need the manager any more.
    app.runtime().mainThreadQueue().Post([this] {
        ads->ShowInterstitial(Note("close"), nullptr, nullptr);
        engine::Destroy(&ads->gameObject());
    });
    app.RunFrames(1);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(ads);
    app.RunFrames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"close"});
}

}  // namespace
