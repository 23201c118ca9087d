/*
 * Drives the interface with simulated touches and checks which element receives them and what it
 * does. Touches are given as canvas points, converted to screen points, and take effect when a
 * frame is stepped. Hit testing lists the graphics under a point from front to back; buttons,
 * toggles and sliders then react to the press, move and release. A graphic with no handler of its
 * own, such as a toggle's check mark, leaves the touch to its parent.
 */
#include "UiFixture.h"
#include "engine/touch/TouchSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CutoutImage.h"
#include "engine/ui/FadingGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

struct Interaction : UiFixture {
    GameObject* MakeImage(const std::string& name, Transform* parent, Vec2 at, Vec2 size) {
        GameObject* go = MakeRect(name, parent, size);
        Rect(go).SetAnchoredPosition(at);
        go->AddComponent<Image>();
        return go;
    }
    // Returns the names of the graphics under a canvas point, front first, so tests can compare
    // order as well as content.
    std::vector<std::string> Hits(Vec2 canvasPoint) {
        std::vector<std::string> out;
        for (Graphic* g : ui.RaycastAll(ScreenOf(canvasPoint))) out.push_back(g->name());
        return out;
    }
    // Presses at a, moves through the points, lifts at the last one, a frame for each.
    void Gesture(std::vector<Vec2> path) {
        // The path must have at least one point. With exactly one the loop is skipped, and the
        // gesture is a press and a release at the same place in successive frames.
        Press(ScreenOf(path.front()));
        Step();
        for (size_t i = 1; i < path.size(); ++i) {
            MoveTo(ScreenOf(path[i]));
            Step();
        }
        Lift(ScreenOf(path.back()));
        Step();
    }
};

// The button covers x -100 to 100 and y -50 to 50 on the canvas, and clicks counts what its signal
// sends.
struct ButtonInteraction : Interaction {
    Button* button = nullptr;
    int clicks = 0;
    Connection c;
    void SetUp() override {
        GameObject* go = MakeImage("Button", root(), {0, 0}, {200, 100});
        button = go->AddComponent<Button>();
        c = button->onClick.Connect([this] { ++clicks; });
    }
};

TEST_F(ButtonInteraction, ClicksOnReleaseOnlyOverThePressedElement) {
    struct Case {
        const char* what;
        std::vector<Vec2> path;
        int clicks;
    };
    // What matters is where the touch starts and where it ends: sliding off doesn't cancel the
    // press, so coming back before the release still clicks.
    const Case cases[] = {
        {"tap", {{0, 0}}, 1},
        {"small wobble", {{0, 0}, {8, 4}, {40, 20}}, 1},
        {"released outside", {{0, 0}, {300, 0}}, 0},
        {"slid off and back", {{0, 0}, {300, 0}, {10, 0}}, 1},
        {"pressed outside, released over", {{300, 0}, {0, 0}}, 0},
    };
    for (const Case& k : cases) {
        // The count carries over between gestures, so it starts again for each case.
        clicks = 0;
        Gesture(k.path);
        EXPECT_EQ(clicks, k.clicks) << k.what;
    }
    // Nothing fires on the press itself.
    Press(ScreenOf({0, 0}));
    Step();
    EXPECT_EQ(clicks, 0);
    // The pressed element is remembered from the press until the release, and forgotten
    // afterwards.
    EXPECT_EQ(ui.PressedHandler(0), button);
    Lift(ScreenOf({0, 0}));
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui.PressedHandler(0), nullptr);
}

TEST_F(ButtonInteraction, NoClickWhenNotInteractableOrCoveredOrLocked) {
    button->interactable = false;
    Gesture({{0, 0}});
    EXPECT_EQ(clicks, 0);
    button->interactable = true;

    GameObject* group = MakeRect("Group", root(), {1080, 1920});
    // The group is centred and as large as the canvas, so the button stays under (0, 0) and the
    // same gesture works throughout.
    button->transform().SetParent(&group->transform());
    FadingGroup* fade = group->AddComponent<FadingGroup>();
    // The button itself is interactable again, so it is the group above it that stops the click.
    fade->interactable = false;
    Gesture({{0, 0}});
    EXPECT_EQ(clicks, 0);
    fade->interactable = true;
    Gesture({{0, 0}});
    EXPECT_EQ(clicks, 1);

    // A blocking overlay on top takes the touch; one whose group lets touches through does not.
    GameObject* overlay = MakeImage("Overlay", root(), {0, 0}, {1080, 1920});
    Gesture({{0, 0}});
    // The overlay was added last and lies in front. It has no click handler, yet the touch doesn't
    // pass on to the button.
    EXPECT_EQ(clicks, 1);
    overlay->AddComponent<FadingGroup>()->blocksTouches = false;
    Gesture({{0, 0}});
    EXPECT_EQ(clicks, 2);
    // A group that lets touches through does so for the button below it too.
    fade->blocksTouches = false;
    Gesture({{0, 0}});
    // The overlay lets touches through already, so the count stays at 2 because of the button's
    // own group.
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonInteraction, PressedFeedbackTintsOrScalesAndRestores) {
    Graphic* g = button->GetComponent<Graphic>();
    Press(ScreenOf({0, 0}));
    Step();
    EXPECT_EQ(g->tint(), button->pressedColor);
    MoveTo(ScreenOf({400, 0}));
    Step();
    // The finger is still down here; the look follows whether it is over the button, not whether a
    // press is under way.
    EXPECT_EQ(g->tint(), button->normalColor);  // slid off: no longer shows pressed
    Lift(ScreenOf({400, 0}));
    Step();
    button->interactable = false;
    Step();
    EXPECT_EQ(g->tint(), button->disabledColor);

    button->interactable = true;
    button->transition = Selectable::Transition::Scale;
    // The tint is still disabledColor from the check above and would carry over into the scale
    // case.
    g->SetTint(Color::White());
    // Changed after the button has been running for some frames, so the press has to shrink the
    // current scale of 2, and the release has to bring back 2 and not 1.
    button->transform().SetLocalScale({2, 2, 1});
    Press(ScreenOf({0, 0}));
    Step();
    ExpectNear(button->transform().localScale(), {2 * button->pressedScale, 2 * button->pressedScale, 1});
    Lift(ScreenOf({0, 0}));
    Step();
    ExpectNear(button->transform().localScale(), {2, 2, 1});
    // The first press was released outside, so the second is the one that counts.
    EXPECT_EQ(clicks, 1);
}

TEST_F(Interaction, HitTestListsTargetsFrontToBackInsideMasks) {
    MakeImage("Back", root(), {0, 0}, {600, 600});
    GameObject* mask = MakeRect("Mask", root(), {200, 200});
    mask->AddComponent<RectMask>();
    MakeImage("Clipped", &mask->transform(), {100, 0}, {200, 100});  // spans x 0..200, half outside the mask
    GameObject* front = MakeImage("Front", root(), {-150, 0}, {100, 100});
    front->GetComponent<Image>()->raycastTarget = true;
    // Lies over all the others and would come first in every list below if raycastTarget were
    // ignored.
    GameObject* ghost = MakeImage("Ghost", root(), {0, 0}, {600, 600});
    ghost->GetComponent<Image>()->raycastTarget = false;

    // The mask covers x -100 to 100. It limits where Clipped can be hit but is not listed itself,
    // having no graphic.
    EXPECT_EQ(Hits({50, 0}), (std::vector<std::string>{"Clipped", "Back"}));
    EXPECT_EQ(Hits({150, 0}), (std::vector<std::string>{"Back"}));  // outside the mask
    EXPECT_EQ(Hits({-150, 0}), (std::vector<std::string>{"Front", "Back"}));
    EXPECT_TRUE(Hits({0, 800}).empty());

    // Hierarchy order: moving Back last puts it on top.
    root()->Find("Back")->SetAsLastSibling();
    EXPECT_EQ(Hits({50, 0}), (std::vector<std::string>{"Back", "Clipped"}));

    // A second canvas with a higher order is in front, whenever it was made.
    Canvas* top = MakeCanvas("Top");
    top->sortingOrder = 5;
    MakeImage("Popup", &top->transform(), {0, 0}, {100, 100});
    // The order decides between canvases: 5 against 1 puts Popup in front, and 0 against 1 puts it
    // behind everything on the first canvas.
    canvas->sortingOrder = 1;
    EXPECT_EQ(Hits({0, 0}).front(), "Popup");
    top->sortingOrder = 0;
    EXPECT_EQ(Hits({0, 0}).back(), "Popup");

    // A cut-out dims around its mask's rect and lets touches through the hole.
    GameObject* hole = MakeRect("Hole", root(), {200, 200});
    Rect(hole).SetAnchoredPosition({0, 600});
    hole->AddComponent<RectMask>();
    MakeRect("Dim", &hole->transform(), {1000, 600})->AddComponent<CutoutImage>();
    // The hole covers y 500 to 700, above Back, which ends at 300, so nothing else could answer
    // here. An ordinary image under a mask is hit inside it; the cut-out is hit outside it.
    EXPECT_TRUE(Hits({0, 600}).empty());
    EXPECT_EQ(Hits({300, 600}), (std::vector<std::string>{"Dim"}));

    // The touch layer asks the interface before selecting anything.
    TouchSystem& touch = rt.Service<TouchSystem>();
    EXPECT_TRUE(touch.IsOverInterface(ScreenOf({0, 0})));
    // This point is still on the canvas, which reaches down to -960, but no graphic lies there.
    // The canvas alone doesn't count as interface.
    EXPECT_FALSE(touch.IsOverInterface(ScreenOf({0, -900})));
}

TEST_F(Interaction, ToggleFlipsOnClickAndShowsItsCheck) {
    GameObject* go = MakeImage("Toggle", root(), {0, 0}, {100, 100});
    GameObject* check = MakeImage("Check", &go->transform(), {0, 0}, {50, 50});
    Toggle* toggle = go->AddComponent<Toggle>();
    toggle->graphic = check->GetComponent<Image>();
    std::vector<bool> heard;
    auto c = toggle->onValueChanged.Connect([&](bool on) { heard.push_back(on); });
    // The check mark was created visible; a frame is needed for the toggle to apply its off state
    // to it.
    Step();
    EXPECT_FALSE(check->GetComponent<Image>()->enabled());
    Gesture({{0, 0}});  // the check is on top, the toggle still takes the click
    EXPECT_TRUE(toggle->isOn);
    EXPECT_TRUE(check->GetComponent<Image>()->enabled());
    Gesture({{0, 0}});
    // Sets the value without adding to heard, so the list below holds just the two clicks.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(Interaction, SliderFollowsThePressAndTheDrag) {
    GameObject* go = MakeImage("Slider", root(), {0, 0}, {400, 40});
    GameObject* area = MakeRect("FillArea", &go->transform());
    Rect(area).StretchToParent();
    GameObject* fill = MakeImage("Fill", &area->transform(), {0, 0}, {0, 0});
    // With its size coming from the anchors alone, the fill's width can follow the value by moving
    // its right anchor.
    Rect(fill).StretchToParent();
    Slider* slider = go->AddComponent<Slider>();
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->fillRect = &Rect(fill);
    std::vector<float> heard;
    auto c = slider->onValueChanged.Connect([&](float v) { heard.push_back(v); });
    Press(ScreenOf({-100, 0}));
    Step();
    // The press alone sets the value: -100 is 100 units from the left end of 400, a quarter of the
    // range 0 to 10.
    EXPECT_NEAR(slider->value(), 2.5f, 1e-3f);
    MoveTo(ScreenOf({100, 0}));
    Step();
    EXPECT_NEAR(slider->value(), 7.5f, 1e-3f);
    // The finger is far outside the slider's rectangle, yet the slider keeps the drag that began
    // on it.
    MoveTo(ScreenOf({900, 0}));  // past the end: clamped
    Step();
    Lift(ScreenOf({900, 0}));
    Step();
    EXPECT_EQ(slider->value(), 10);
    // The press and two moves each changed the value; the release at the same point did not, so it
    // isn't reported.
    EXPECT_EQ(heard.size(), 3u);
    slider->SetValue(4);
    Step();
    // The fill reaches (4 - 0) / (10 - 0) = 0.4 of its parent's width.
    ExpectNear(Rect(fill).anchorMax(), {0.4f, 1});
    slider->wholeNumbers = true;
    slider->SetValue(6.6f);
    // Whole numbers round to the nearest, so 6.6 becomes 7 and is not cut to 6.
    EXPECT_EQ(slider->value(), 7);
}

}  // namespace
}  // namespace engine
