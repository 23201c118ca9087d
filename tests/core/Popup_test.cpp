/*
 * Runs popups inside a headless app against a controller built from inline JSON, and checks its
 * child objects, its open-popup count, the recorded calls and the log. The fixture prepares the
 * app, camera, save record and controller; tests then open popups through ShowPopup and step
 * frames by hand, since fades and removals need simulated time. A recording popup type notes each
 * call in a shared static list before handing Show and Hide to the real implementation, so both
 * the order of calls and the real behaviour can be checked.
 */
#include "core/Popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/PopupController.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "support/TestApp.h"

namespace {

using engine::GameObject;
using engine::LogLevel;
using game::PopupController;
using game::PopupName;

// Records what the controller and the buttons call on it, in order.
class ProbePopup : public game::Popup {
public:
    // Static, so the list outlives popups that are removed after hiding. It is shared by every
    // instance, so tests clear it before comparing.
    static inline std::vector<std::string> calls;

    void Init(int i) override { calls.push_back("Init " + std::to_string(i)); }
    void Show(PopupController& controller) override {
        // The different text for an inactive object makes an exact comparison with "Show" fail if
        // the controller shows a popup before activating it.
        calls.push_back(gameObject().activeSelf() ? "Show" : "Show while inactive");
        Popup::Show(controller);
    }
    void Hide() override {
        // Recorded before the base class can ignore a repeated call, so a single "Hide" after two
        // taps means the second tap never got this far.
        calls.push_back("Hide");
        Popup::Hide();
    }
};
ENGINE_COMPONENT(ProbePopup)

const char* kController = R"({"name": "PopupController", "transform": {"type": "RectTransform"},
    "components": [{"type": "Canvas"}, {"type": "PopupController", "blackScreen": "PopupUi/BlackScreen"}]})";

constexpr const char* kDimmer = "BlackScreen(Clone)";

// A headless app on the fixture content: a camera, a fresh save record and the popup controller.
class PopupTest : public ::testing::Test {
protected:
    // EXPECT is used here because gtest's ASSERT macros return from the function and cannot be
    // used in a constructor. The app member is already built when this body runs.
    PopupTest() {
        ProbePopup::calls.clear();
        EXPECT_TRUE(app.LoadFirstScene());
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = engine::Camera::kMainCameraTag;
        cam->transform().SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->orthographicSize = 9.6f;
        GameObject::Create("DataManager")->AddComponent<game::DataManager>();
        engine::Template tpl(engine::Json::Parse(kController, "PopupController.json").value,
                             "PopupController.json");
        engine::Instantiate(tpl);
        app.RunFrames(1);  // its Start
    }

    PopupController& Controller() { return *PopupController::Instance(); }
    int Count() { return Controller().countPopupShow; }
    // Names of the controller's children, bottom to top.
    std::vector<std::string> Children() {
        std::vector<std::string> out;
        engine::Transform& t = Controller().transform();
        for (int i = 0; i < t.childCount(); ++i) out.push_back(t.GetChild(i)->gameObject().name);
        return out;
    }
    // The index counts dimmers and popups alike: with two popups open, 0 and 2 are dimmers, 1 and
    // 3 popups. Indices shift once lower children are removed.
    engine::Transform* Child(int i) { return Controller().transform().GetChild(i); }
    ProbePopup* PopupAt(int i) { return Child(i)->gameObject().GetComponent<ProbePopup>(); }
    engine::FadingGroup* DimmerAt(int i) {
        return Child(i)->gameObject().GetComponent<engine::FadingGroup>();
    }

    engine_tests::TestApp app{engine_tests::Fixture("core/fixtures/popups")};
};

TEST_F(PopupTest, TwoPopupsStackEachOverItsOwnDimmerAndHidingBothBringsTheCountBack) {
    Controller().ShowPopup(PopupName::PopupShop, false, 0);
    Controller().ShowPopup(PopupName::PopupChest, false, 0);
    EXPECT_EQ(Children(),
              (std::vector<std::string>{kDimmer, "PopupShop(Clone)", kDimmer, "PopupChest(Clone)"}));
    EXPECT_EQ(Count(), 2);

    app.RunFor(0.5);
    for (int dimmer : {0, 2}) {
        EXPECT_FLOAT_EQ(DimmerAt(dimmer)->alpha, 1);
        EXPECT_TRUE(DimmerAt(dimmer)->blocksTouches);
    }
    EXPECT_FLOAT_EQ(PopupAt(3)->transform().localScale().x, 1);
    // Outside the popups the top dimmer takes the touch.
    auto hits = engine::UiSystem::Get().RaycastAll({5, 5});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(&hits.front()->transform(), Child(2));

    // No frame runs between the two hides, so both popups share one timeline.
    PopupAt(1)->Hide();
    PopupAt(3)->Hide();
    // Frames of 1/60 s after the hide: the count drops at 0.55 s, the popups go at 0.6 s and the dimmers,
    // fading from 0.55 s, at 1.05 s.
    struct Moment {
        int frame, count;
        std::vector<std::string> children;
    };
    // At 60 frames a second the events fall on frames 33, 36 and 63. The rows look at frame 31,
    // just before the count drops, then one or two frames after each event, which leaves room for
    // rounding.
    const std::vector<Moment> timeline = {
        {31, 2, {kDimmer, "PopupShop(Clone)", kDimmer, "PopupChest(Clone)"}},
        {34, 0, {kDimmer, "PopupShop(Clone)", kDimmer, "PopupChest(Clone)"}},
        {38, 0, {kDimmer, kDimmer}},
        {64, 0, {}},
    };
    int frame = 0;
    for (const Moment& m : timeline) {
        // Frame numbers are counted from the hide, so only the difference is run: 31, then 3, 4
        // and 26.
        app.RunFrames(m.frame - frame);
        frame = m.frame;
        EXPECT_EQ(Count(), m.count) << "frame " << m.frame;
        EXPECT_EQ(Children(), m.children) << "frame " << m.frame;
        if (m.frame == 34) {
            EXPECT_FALSE(DimmerAt(0)->blocksTouches);  // fading out, no longer in the way
        }
    }
}

TEST_F(PopupTest, AHideAfterTheCountWasResetLeavesItAtZero) {
    Controller().ShowPopup(PopupName::PopupShop, false, 0);
    // The popup is still open, so a plain decrement when it hides would take the count to -1.
    Controller().countPopupShow = 0;  // as the win popup does when it changes scene
    PopupAt(1)->Hide();
    app.RunFor(1.1);
    EXPECT_EQ(Count(), 0);
    EXPECT_TRUE(Children().empty());
}

TEST_F(PopupTest, APopupHidesOnceHoweverOftenItIsAskedOrTapped) {
    Controller().ShowPopup(PopupName::PopupShop, false, 0);
    Controller().ShowPopup(PopupName::PopupChest, false, 0);
    app.RunFor(0.5);

    // From code: the second call while it hides does nothing.
    PopupAt(3)->Hide();
    PopupAt(3)->Hide();
    app.RunFor(1.1);
    // Had the second call been counted as well, this would be 0.
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Children(), (std::vector<std::string>{kDimmer, "PopupShop(Clone)"}));

    // By taps on its close button: the hiding popup takes no second click.
    ProbePopup::calls.clear();
    engine::Transform* close = PopupAt(1)->transform().Find("BtnClose");
    ASSERT_NE(close, nullptr);
    app.Tap(close->gameObject());
    app.Tap(close->gameObject());
    EXPECT_EQ(ProbePopup::calls, std::vector<std::string>{"Hide"});
    app.RunFor(1.1);
    EXPECT_EQ(Count(), 0);
    EXPECT_TRUE(Children().empty());
}

TEST_F(PopupTest, InitRunsOnlyForAValueAndBeforeShow) {
    struct Case {
        int value;
        std::vector<std::string> calls;
    };
    // Zero means no value, while -3 shows that negative numbers still reach Init.
    for (const Case& c : {Case{0, {"Show"}}, Case{5, {"Init 5", "Show"}}, Case{-3, {"Init -3", "Show"}}}) {
        ProbePopup::calls.clear();
        Controller().ShowPopup(PopupName::PopupShop, false, c.value);
        EXPECT_EQ(ProbePopup::calls, c.calls) << "value " << c.value;
    }
    // Nothing was hidden between the cases, so all three popups are still open.
    EXPECT_EQ(Count(), 3);
}

TEST_F(PopupTest, AMissingOrBrokenTemplateLogsAndOpensNothing) {
    struct Case {
        PopupName name;
        std::string line;
    };
    const std::vector<Case> cases = {
        {PopupName::PopupBuy, "not found 'PopupBuy': no template at 'PopupUi/PopupBuy'"},
        {PopupName::PopupRate,
         "not found 'PopupRate': the template 'PopupUi/PopupRate' has no Popup component"},
        {PopupName(9), "not found '9': no template at 'PopupUi/9'"},
    };
    // One working popup is opened first, so a failed request that changed the count or left a
    // stray dimmer or object behind would show up against it.
    Controller().ShowPopup(PopupName::PopupShop, false, 0);
    for (const Case& c : cases) {
        Controller().ShowPopup(c.name, false, 4);
        app.RunFrames(1);
        EXPECT_TRUE(app.log().Contains(LogLevel::Error, c.line)) << c.line;
        EXPECT_EQ(Count(), 1) << c.line;
        EXPECT_EQ(Children(), (std::vector<std::string>{kDimmer, "PopupShop(Clone)"})) << c.line;
    }
}

TEST_F(PopupTest, ThePopupCanvasSortsAboveEverythingAndSurvivesASceneLoad) {
    Controller().ShowPopup(PopupName::PopupShop, false, 0);
    engine::Canvas& canvas = *Controller().canvas;
    EXPECT_EQ(canvas.sortingLayerName, engine::SortingLayers::Names().back());
    EXPECT_EQ(canvas.sortingOrder, PopupController::kSortingOrder);
    app.runtime().LoadSceneAsync(2);
    app.RunFrames(3);
    // Without this check the popup could appear to survive a load that never happened.
    ASSERT_EQ(app.runtime().activeScene()->buildIndex(), 2);
    EXPECT_EQ(Children(), (std::vector<std::string>{kDimmer, "PopupShop(Clone)"}));
    EXPECT_EQ(Count(), 1);
}

}  // namespace
