/*
 * Teaches finding in a chain of steps: wait for spawned objects, fly to the nearest, let three
 * taps on one shared button move the highlight along, wait for a pinch in, then steer an arrow
 * until enough finds are made. Highlight callbacks and routines start the next step, and
 * _countStep tells SelectItem which tap is due. Finds arrive separately through the static
 * onItemPicked signal, which lowers countItemPicked while the component is enabled, so finds made
 * during the earlier steps count too.
 */
#include "tutorial/TutItem.h"

#include <cmath>

#include "core/DataManager.h"
#include "core/GameData.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/touch/TouchSelectable.h"
#include "level/SpawnManager.h"
#include "level_screen/ItemBarController.h"
#include "level_screen/ItemCellView.h"

namespace game {

// Shared by the whole class, so a find can be raised without a reference to the tutorial.
engine::Signal<> TutItem::onItemPicked;

namespace {
constexpr float kListDelaySeconds = 0.5f;
constexpr float kBarDelaySeconds = 1.5f;
constexpr float kPinchDelaySeconds = 1;
constexpr float kZoomOut = 15;  // world units, over one second at the second tap

// Depth is left out, since the camera stands off the map along z: points (3, 4, 0) and (0, 0, -10)
// are 5 apart here.
float PlaneDistance(const engine::Transform& a, const engine::Transform& b) {
    return engine::Vec2::Distance(a.position().xy(), b.position().xy());
}
}  // namespace

void TutItem::Fields(engine::Fields& f) {
    Tut::Fields(f);
    f("step3", step3);
    f("txtLog", txtLog);
    f("postStep4", postStep4);
    f("logStep3", logStep3);
    f("arrow", arrow);
    f("canera", canera);
    f("rotationSpeed", rotationSpeed);
    f("step4", step4);
    f("countItemPicked", countItemPicked);
}

void TutItem::OnEnable() {
    picked_ = onItemPicked.Connect([this] { HandleItemPicked(); });
}

// The connection lasts from enable to disable, so a disabled tutorial no longer counts finds.
void TutItem::OnDisable() {
    picked_.Disconnect();
}

void TutItem::FirstStart() {
    BlockInput();
    BindButton([this] { SelectItem(); });
    // Later steps pick these texts by index 0, 1 and 2, so their order matters.
    slogan.push_back("Tap to collect this item !");
    slogan.push_back("Collect enough items here!");
    slogan.push_back("Zoom in now to get a better look at the product");
    StartRoutine(WaitForSpawnedItemInit());
}

// One button serves three taps. A count without a case is ignored, so a tap between steps does
// nothing. Step3 and Step4 also raise the count, so the case values depend on how many steps run
// before each tap.
void TutItem::SelectItem() {
    switch (_countStep) {
        case 1:
            StartRoutine(OnclickStep1());
            break;
        case 3:
            OnclickStep2();
            break;
        case 6:
            OnClickStep3();
            break;
        default:
            break;
    }
}

engine::Transform* TutItem::Viewer() {
    if (canera) return canera.get();
    engine::Camera* cam = Cam();
    return cam ? &cam->transform() : nullptr;
}

engine::Routine TutItem::WaitForSpawnedItemInit() {
    auto spawner = SpawnManager::instance;
    // A level that failed to load shows nothing, ever: the tutorial gives the input back at once.
    auto nothingWillCome = [spawner] {
        return !spawner || (spawner->loadFinished() && spawner->spawnedItemList.empty() &&
                            spawner->remainedItemList.empty());
    };
    // The order of the test matters: a missing spawner already makes nothingWillCome true, so the
    // right side never reads through null.
    auto ready = [spawner, nothingWillCome] {
        return nothingWillCome() || !spawner->spawnedItemList.empty();
    };
    co_await engine::WaitUntil(ready);
    if (nothingWillCome()) {
        engine::Log::Warning("finding tutorial: nothing to show in this episode");
        OutTut();
        co_return;
    }
    std::vector<engine::Ref<engine::Transform>> list;
    for (const auto& item : spawner->spawnedItemList)
        if (item) list.emplace_back(item->transform());
    co_await AddDistanceToDirection(std::move(list));
    nearest_ = DistanceItemMin();
    if (!nearest_) {
        OutTut();
        co_return;
    }
    MoveCamToPos(nearest_->position(), [this] { ZoomAndShowSlogan(); });
}

// The list is taken by value because the routine is suspended before reading it; the copy lives in
// the routine's own frame.
engine::Routine TutItem::AddDistanceToDirection(std::vector<engine::Ref<engine::Transform>> listItem) {
    co_await engine::WaitSeconds(kListDelaySeconds);
    engine::Transform* viewer = Viewer();
    if (!viewer) co_return;
    for (const auto& t : listItem)
        if (t) _listDistance.emplace(PlaneDistance(*t, *viewer), t);  // an equal distance keeps the first
}

void TutItem::ZoomAndShowSlogan() {
    SetTextSlogan(0);
    if (nearest_)
        ZoomCircleToObject(nearest_->position(), kFirstScale, timeScaleIn, [this] { ShowHand(true); });
}

engine::Routine TutItem::OnclickStep1() {
    SetButtonInteractable(false);
    ShowHand(false);
    if (!nearest_) {
        OutTut();
        co_return;
    }
    // The position is copied before the press, since collecting may move or remove the object.
    const engine::Vec3 at = nearest_->position();
    if (auto* selectable = nearest_->GetComponent<engine::TouchSelectable>()) {
        selectable->SelectSelf();
        selectable->DeselectSelf();
    }
    ZoomCircleToObject(at, scaleOut, timeScaleOut, nullptr);
    // This wait runs alongside the highlight's zoom out, not after it.
    co_await engine::WaitSeconds(kBarDelaySeconds);
    SetTextSlogan(1);
    ZoomCircleToObject(CellPosition(), scaleIn, timeScaleIn, [this] { CompleteStep1(); });
}

// Falls back from the bar's found cell to postStep4, then to the mash, and to the origin when none
// of them is set.
engine::Vec3 TutItem::CellPosition() const {
    auto bar = ItemBarController::instance;
    if (bar && bar->itemFoundCellView) return bar->itemFoundCellView->transform().position();
    if (postStep4) return postStep4->position();
    return mash ? mash->position() : engine::Vec3{};
}

void TutItem::CompleteStep1() {
    ShowHand(true);
    SetButtonInteractable(true);
}

void TutItem::OnclickStep2() {
    SetButtonInteractable(false);
    if (touch) touch->SetActive(true);  // the player taps on the map from here on
    ShowHand(false);
    StartRoutine(ZoomCam(1, kZoomOut, nullptr));
    ZoomCircleToObject(CellPosition(), scaleOut, timeScaleOut, [this] { Step3(); });
}

void TutItem::Step3() {
    _countStep += 1;
    SetButtonInteractable(true);
    if (!postStep4) return;
    ZoomCircleToObject(postStep4->position(), scaleIn, timeScaleIn, nullptr);
    if (logStep3) {
        logStep3->SetActive(true);
        logStep3->transform().SetPosition(postStep4->position());
    }
}

void TutItem::OnClickStep3() {
    SetButtonInteractable(false);
    if (logStep3) logStep3->SetActive(false);
    ZoomCircleToObject(CellPosition(), scaleOut, timeScaleOut, [this] { Step4(); });
}

void TutItem::Step4() {
    if (btn) btn->gameObject().SetActive(false);
    _countStep += 1;
    if (step3) step3->SetActive(true);
    if (camZoom) camZoom->SetEnabled(true);
    if (txtLog && slogan.size() > 2) txtLog->text = slogan[2];
    StartRoutine(CheckOutTut());
}

engine::Routine TutItem::CheckOutTut() {
    co_await engine::WaitSeconds(kPinchDelaySeconds);
    // The test is strict: a zoom of 10 keeps waiting, 9.9 passes. Without a camZoom it passes at
    // once, so the tutorial cannot hang here.
    auto pinched = [this] { return !camZoom || camZoom->zoom < kPinchTarget; };
    co_await engine::WaitUntil(pinched);
    // Recorded before the arrow stage, so the lesson counts as done even if the player leaves
    // while still searching.
    if (GameData* data = Record()) data->tutItem = true;
    if (step3) step3->SetActive(false);
    ReleaseCamera();  // the drag comes back
    StartRoutine(RotateAround());
}

engine::Routine TutItem::RotateAround() {
    if (step4) step4->gameObject().SetActive(true);
    if (arrow) arrow->gameObject().SetActive(true);
    while (countItemPicked > 0) {
        // The frame wait comes first so that the continue below still yields; otherwise a moment
        // without a target would spin forever.
        co_await engine::NextFrame();
        engine::Ref<Item> target = FindItemNearest();
        engine::Transform* viewer = Viewer();
        if (!target || !viewer || !arrow) continue;
        const engine::Vec3 d = target->transform().position() - viewer->position();
        // The 90 degrees are taken off because the arrow points up at zero rotation: a target
        // straight to the right gives atan2 = 0 and a goal of -90.
        const float goal = std::atan2(d.y, d.x) * engine::kRad2Deg - 90;
        const float z = arrow->localEulerAngles().z;
        const float t = engine::Mathf::Clamp01(rotationSpeed * engine::Time::deltaTime());
        // DeltaAngle turns the short way round. From 0 towards -90 at speed 5 and a 0.02 s frame,
        // t is 0.1 and the arrow moves to -9. The clamp on t keeps a long frame from overshooting.
        arrow->SetLocalEulerAngles({0, 0, z + engine::Mathf::DeltaAngle(z, goal) * t});
    }
    if (step4) step4->gameObject().SetActive(false);
    ClearHint();
    OutTut();
}

engine::Ref<Item> TutItem::FindItemNearest() {
    auto spawner = SpawnManager::instance;
    engine::Transform* viewer = Viewer();
    if (!spawner || !viewer) return {};
    engine::Ref<Item> best;
    float bestDistance = 0;
    for (const auto& item : spawner->spawnedItemList) {
        if (!item) continue;
        const float d = PlaneDistance(item->transform(), *viewer);
        // Distances 7, 4, 5 mark the first, move the mark to the second and leave the third
        // unmarked. A tie keeps the earlier object.
        if (!best || d < bestDistance) {
            if (best) best->isHinted = false;
            best = item;
            bestDistance = d;
            item->isHinted = true;
        } else {
            item->isHinted = false;
        }
    }
    // The previous mark may sit on an object that has left the spawned list, which the loop no
    // longer reaches.
    if (hinted_ && hinted_ != best) hinted_->isHinted = false;
    hinted_ = best;
    return best;
}

void TutItem::ClearHint() {
    if (hinted_) hinted_->isHinted = false;
    hinted_ = {};
}

}  // namespace game

ENGINE_COMPONENT(game::TutItem)
