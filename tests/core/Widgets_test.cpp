/*
 * Drives small components frame by frame in a test app and looks at the result on the objects: an
 * image that hides itself after a delay, a looping picture carousel, two spinners and a
 * step-by-step routine. Most objects are built from JSON text, as the game's templates are, so
 * component names and field bindings are exercised too. Time moves only through RunFrames and
 * RunFor, so the checks sit shortly before and after the moment a change is due.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/AutoScrollController.h"
#include "core/CellView.h"
#include "core/DisableAfter2Second.h"
#include "core/EditorCoroutine.h"
#include "core/Rotate.h"
#include "core/RotateZ.h"
#include "engine/data/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollArea.h"
#include "support/TestApp.h"

namespace {

using engine::GameObject;
using engine::Ref;

// A camera and a canvas over the game's content, no scene loaded.
class WidgetTest : public ::testing::Test {
protected:
    // The app is a member and is therefore built before this body runs, so an engine exists for
    // the camera to be created in.
    WidgetTest() {
        GameObject* camera = GameObject::Create("Main Camera");
        camera->tag = engine::Camera::kMainCameraTag;
        camera->AddComponent<engine::Camera>();
    }

    // The file name serves as a label for the text; nothing is read from disk. The template is a
    // local and ends with this call, while the object made from it lives on in the app.
    GameObject* Build(const char* json, const char* file) {
        engine::Template tpl(engine::Json::Parse(json, file).value, file);
        return engine::Instantiate(tpl);
    }

    engine_tests::TestApp app{HO_CONTENT_DIR};
};

TEST_F(WidgetTest, DisableAfter2SecondHidesItsImageTwoRealSecondsAfterEachEnabling) {
    GameObject* shown = Build(R"({"name": "Toast", "transform": {"type": "RectTransform"},
        "components": [{"type": "Image"}, {"type": "DisableAfter2Second"}]})",
                              "Toast.json");
    GameObject* bare =
        Build(R"({"name": "Bare", "components": [{"type": "DisableAfter2Second"}]})", "Bare.json");
    Ref<GameObject> toast(shown), plain(bare);

    // 1.9 s and then 0.15 s more bracket the two-second mark: still shown at 1.9, hidden by 2.05.
    app.RunFor(1.9);
    EXPECT_TRUE(toast->activeSelf());
    app.RunFor(0.15);
    EXPECT_FALSE(toast->activeSelf());

    // Again after it is shown again, and in real time: a stopped game clock does not hold it.
    app.runtime().SetTimeScale(0);
    toast->SetActive(true);
    app.RunFor(1.9);
    EXPECT_TRUE(toast->activeSelf());
    app.RunFor(0.15);
    EXPECT_FALSE(toast->activeSelf());

    // Without an image it leaves its object alone.
    EXPECT_TRUE(plain->activeSelf());
}

const char* kCarousel = R"({"name": "Canvas", "transform": {"type": "RectTransform"},
    "components": [{"type": "Canvas"}],
    "children": [{"name": "Carousel", "transform": {"type": "RectTransform", "sizeDelta": [85, 100]},
        "components": [{"type": "Image"}, {"type": "ScrollArea"},
                       {"type": "RecyclingList", "orientation": "Horizontal", "loop": true},
                       {"type": "AutoScrollController", "scroller": "Carousel#RecyclingList", "delay": 1,
                        "scrollerTweenTime": 0.25, "scrollerTweenType": "OutExpo",
                        "iconList": ["Sprites/UI/IconCoin", "Sprites/UI/IconKey", "Sprites/UI/Chest"]}]}]})";

const char* kCell = R"({"name": "Cell", "transform": {"type": "RectTransform"},
    "components": [{"type": "Image"}, {"type": "CellView", "icon": "#Image"}]})";

TEST_F(WidgetTest, TheCarouselCentresThePicturesInTurnAndCannotBeDraggedSideways) {
    auto cell =
        std::make_unique<engine::Template>(engine::Json::Parse(kCell, "Cell.json").value, "Cell.json");
    GameObject* canvas = Build(kCarousel, "Carousel.json");
    auto* carousel = canvas->transform().Find("Carousel")->GetComponent<game::AutoScrollController>();
    ASSERT_NE(carousel, nullptr);
    // Handed over before the first frame, because after that frame the list already shows cells
    // made from this template.
    carousel->itemCellViewPrefab = cell.get();
    Ref<engine::RecyclingList> list = carousel->scroller;
    ASSERT_TRUE(list);

    // The data index of the cell whose middle lies at the view's middle; -1 when none does.
    auto centred = [&] {
        // Corners 0 and 2 lie diagonally opposite, so half the sum of their x values is the
        // middle. A cell counts as centred when its middle is within one hundredth of its own
        // width.
        auto viewCorners = list->scrollArea()->viewRect()->GetWorldCorners();
        float viewMiddle = (viewCorners[0].x + viewCorners[2].x) / 2;
        for (engine::RecyclingCell* c : list->visibleCells()) {
            auto corners = c->rectTransform()->GetWorldCorners();
            float width = corners[2].x - corners[0].x;
            if (std::abs((corners[0].x + corners[2].x) / 2 - viewMiddle) < width * 0.01f)
                return c->dataIndex();
        }
        return -1;
    };

    app.RunFrames(1);  // its first frame
    EXPECT_FALSE(list->scrollArea()->horizontal);
    ASSERT_EQ(carousel->_data.size(), 3u);
    for (engine::RecyclingCell* c : list->visibleCells()) {
        auto* view = dynamic_cast<game::CellView*>(c);
        ASSERT_NE(view, nullptr);
        // The object's name and its picture both have to follow the data index, since the list
        // looks its cells up by that index.
        EXPECT_EQ(c->gameObject().name, "Cell " + std::to_string(c->dataIndex()));
        EXPECT_EQ(view->icon->sprite, carousel->iconList[size_t(c->dataIndex())]);
    }

    // Half-way between steps, each 0.25 s step long over.
    std::vector<int> seen{centred()};
    // The half second moves the samples away from the steps: they fall near 1.5, 2.5, 3.5 and 4.5
    // s, when a 0.25 s tween is finished. With three pictures the third step wraps from 2 back to
    // 0.
    app.RunFor(0.5);
    for (int step = 0; step < 4; ++step) {
        app.RunFor(1);
        seen.push_back(centred());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST_F(WidgetTest, SpinnersTurnByTheFrameAndRotateOverridesOtherTurns) {
    GameObject* z = GameObject::Create("Fan");
    // 90 degrees a second for half a second gives 45.
    z->AddComponent<game::RotateZ>()->speed = 90;
    GameObject* y = GameObject::Create("Coin");
    // Rotate starts from the angle it finds: 30 plus half a second at 100 degrees a second makes
    // 80.
    y->transform().SetEulerAngles({0, 30, 0});
    y->AddComponent<game::Rotate>();
    Ref<GameObject> fan(z), coin(y);

    app.RunFrames(30);  // 0.5 s
    EXPECT_NEAR(fan->transform().eulerAngles().z, 45, 0.5f);
    EXPECT_NEAR(coin->transform().eulerAngles().y, 80, 0.5f);

    coin->transform().SetEulerAngles({0, 0, 60});  // someone else's turn lasts one frame
    app.RunFrames(1);
    // The foreign turn about z is gone after one frame, and y has moved on from 80 and not from 0,
    // so Rotate goes by an angle of its own and does not read it back from the transform.
    EXPECT_NEAR(coin->transform().eulerAngles().z, 0, 0.01f);
    EXPECT_NEAR(coin->transform().eulerAngles().y, 80 + 100 * float(engine_tests::TestApp::kFrame), 0.5f);
}

TEST(EditorCoroutine, StepsItsRoutineOncePerUpdateUntilItEnds) {
    int steps = 0;
    // The routine's return value says whether to go on. It returns true, true, then false on the
    // third call, so the last two of the five updates no longer call it. Starting it does not run
    // a step, which is why the count is still 0 before the loop.
    auto routine = game::EditorCoroutine::Startt([&] { return ++steps < 3; });
    routine.Startt();
    EXPECT_EQ(steps, 0);
    for (int i = 0; i < 5; ++i) routine.Updatee();
    EXPECT_EQ(steps, 3);
}

}  // namespace
