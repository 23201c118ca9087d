/*
 * Builds interface objects from JSON templates and checks that they lay out, respond and serve as
 * list cells. A popup template is parsed and instantiated under the fixture's canvas, then pressed
 * and slid, and its responses land on a probe component that records them. The same probe type is
 * the data source of a recycling list whose cells come from a second template. The popup is
 * measured only after a frame has run, and a press and its lift each get a frame of their own.
 */
#include "UiFixture.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

struct UiTemplateProbe : Component, RecyclingListSource {
    // Both fields start at values the checks never expect, so a response that was not delivered
    // shows: lastValue stays -1 instead of becoming 7.
    int clicks = 0;
    float lastValue = -1;
    void Count() { ++clicks; }
    void Take(float v) { lastValue = v; }
    int CellCount() override { return 40; }
    float CellSize(int) override { return 100; }
    void ShowCell(RecyclingCell&, int) override {}
};
// The templates name this component and its methods as strings, so all three are registered here
// under those names.
ENGINE_COMPONENT(UiTemplateProbe)
ENGINE_METHOD(UiTemplateProbe, Count)
ENGINE_METHOD(UiTemplateProbe, Take)

const char* kPopup = R"({
  "name": "Popup",
  "transform": {"type": "RectTransform", "sizeDelta": [600, 800], "anchoredPosition": [0, 100]},
  "components": [{"type": "Image", "color": "#336699"}, {"type": "UiTemplateProbe"},
                 {"type": "VerticalLayoutGroup", "spacing": 10, "childAlignment": "UpperCenter",
                  "padding": {"top": 20}}],
  "children": [
    {"name": "Ok", "transform": {"type": "RectTransform", "sizeDelta": [200, 80]},
     "components": [{"type": "Image"},
                    {"type": "Button", "transition": "Scale", "onClick": [{"target": "#UiTemplateProbe", "method": "Count"}]}]},
    {"name": "Volume", "transform": {"type": "RectTransform", "sizeDelta": [400, 40]},
     "components": [{"type": "Image"},
                    {"type": "Slider", "maxValue": 10, "value": 4,
                     "onValueChanged": [{"target": "#UiTemplateProbe", "method": "Take", "dynamic": true}]}]}
  ]})";

const char* kCell = R"({"name": "Row", "transform": {"type": "RectTransform"},
                       "components": [{"type": "Image", "raycastTarget": false}]})";

struct UiTemplates : UiFixture {};

TEST_F(UiTemplates, ATemplateBuildsLaysOutAndRunsItsResponses) {
    Template popup(Json::Parse(kPopup, "PopupUi/Popup.json").value, "PopupUi/Popup.json");
    GameObject* go = Instantiate(popup, root());
    ASSERT_NE(go, nullptr);
    auto* probe = go->GetComponent<UiTemplateProbe>();
    ASSERT_NE(probe, nullptr);
    Step();
    ExpectNear(Rect(go).anchoredPosition(), {0, 100});
    Transform* ok = go->transform().Find("Ok");
    ASSERT_NE(ok, nullptr);
    // Laid out by the group: the top edge 20 below the popup's (100 + 400).
    ExpectNear(
        canvas->transform().InverseTransformPoint(static_cast<RectTransform*>(ok)->GetWorldCorners()[1]).xy(),
        {-100, 480});
    // The button is 80 high and its top edge is at 480, so it reaches down to 400 and 440 is its
    // middle.
    Press(ScreenOf({0, 440}));
    Step();
    Lift(ScreenOf({0, 440}));
    Step();
    EXPECT_EQ(probe->clicks, 1);
    ok->GetComponent<Button>()->Click();
    EXPECT_EQ(probe->clicks, 2);

    Slider* volume = go->transform().Find("Volume")->GetComponent<Slider>();
    EXPECT_EQ(volume->value(), 4);
    // The dynamic response hands the slider's new value to Take during the call, with no frame in
    // between.
    volume->SetValue(7);
    EXPECT_EQ(probe->lastValue, 7);
}

TEST_F(UiTemplates, AListMakesItsCellsFromATemplate) {
    GameObject* view = MakeRect("List", root(), {400, 1000});
    view->AddComponent<ScrollArea>();
    auto* list = view->AddComponent<RecyclingList>();
    // The list is given a bare pointer, so this local stays the owner and must outlive the making
    // of cells.
    auto cell = std::make_unique<Template>(Json::Parse(kCell, "PopupUi/Row.json").value, "PopupUi/Row.json");
    list->cellTemplate = cell.get();
    list->SetSource(GameObject::Create("Data")->AddComponent<UiTemplateProbe>());
    // A view 1000 high holds ten cells of 100, out of the 40 the source offers.
    ASSERT_EQ(list->visibleCells().size(), 10u);
    EXPECT_EQ(list->visibleCells().front()->name(), "Row(Clone)");
    // The cell template gives no size: the width is the view's 400 and the height is what CellSize
    // returns.
    ExpectNear(list->visibleCells()[3]->rectTransform()->size(), {400, 100});
}

}  // namespace
}  // namespace engine
