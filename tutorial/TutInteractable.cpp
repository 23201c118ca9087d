/*
 * Runs a two-tap lesson on the first live container in the SpawnManager list, as a chain of
 * callbacks. The camera flight ends in Step1, whose highlight brings up the hand; the first tap
 * opens the container and leads to Step2, and the second tap selects the object that came out.
 * Each tap handler switches the button off before anything else. Both endings set
 * tutItemInteractable, close the tutorial and then try the key tutorial.
 */
#include "tutorial/TutInteractable.h"

#include "core/DataManager.h"
#include "core/GameData.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/Log.h"
#include "engine/touch/TouchSelectable.h"
#include "engine/tween/Tween.h"
#include "level/SpawnManager.h"
#include "level_screen/UIGame.h"
#include "tutorial/TutKey.h"

namespace game {

namespace {
constexpr float kFirstHighlightSeconds = 1;
constexpr float kStep1DelaySeconds = 0.2f, kStep2DelaySeconds = 1;
constexpr float kReleasedSeconds = 0.5f;
constexpr int kKeyTutorialBelowFound = 2;

// Selecting and at once deselecting makes one complete press and leaves nothing selected. An
// object without a TouchSelectable is passed over silently.
void Tap(engine::Component& c) {
    if (auto* selectable = c.GetComponent<engine::TouchSelectable>()) {
        selectable->SelectSelf();
        selectable->DeselectSelf();
    }
}
}  // namespace

void TutInteractable::Fields(engine::Fields& f) {
    Tut::Fields(f);
    f("objectZoom", objectZoom);
    f("item", item);
    f("txtLog", txtLog);
    f("offsetPos", offsetPos);
}

void TutInteractable::FirstStart() {
    BlockInput();
    slogan.push_back("Some objects are interactive.Tap on them to get hidden items");
    auto spawner = SpawnManager::instance;
    // Dead references go first, so front() below yields a live container and a list of dead ones
    // counts as empty.
    if (spawner) std::erase_if(spawner->interactableList, [](const auto& c) { return !c; });
    if (!spawner || spawner->interactableList.empty()) return EndWithoutContainer("no container");
    objectZoom = spawner->interactableList.front();
    MoveCamToPos(objectZoom->transform().position(), [this] { StartRoutine(Step1()); });
}

void TutInteractable::ChangeStep(StepTutInteractable step) {
    StartRoutine(step == StepTutInteractable::Step1 ? Step1() : Step2());
}

engine::Routine TutInteractable::Step1() {
    item = {};
    if (objectZoom)
        for (const auto& held : objectZoom->itemList)
            if (held) {
                item = held;
                break;
            }
    if (!item) {
        EndWithoutContainer("the container holds nothing");
        co_return;
    }
    co_await engine::WaitSeconds(kStep1DelaySeconds);
    // The object can disappear during the wait, so the reference is tested again before its
    // position is read.
    if (!item) {
        EndWithoutContainer("the container holds nothing");
        co_return;
    }
    const engine::Vec3 at = item->transform().position() + offsetPos;
    ZoomCircleToObject(at, scaleIn, kFirstHighlightSeconds, [this, at] {
        // ActiveLogHand puts the hand on the object itself, so the offset position must be set
        // after it. With the default offset an object at (2, 1, 0) gets the hand at (2, 1.5, 0).
        ActiveLogHand(true);
        if (handEndLog) handEndLog->transform().SetPosition(at);
    });
    BindButton([this] { OnclickStep1(); });
}

void TutInteractable::ActiveLogHand(bool isActive) {
    ShowHand(isActive);
    if (isActive && handEndLog && item) handEndLog->transform().SetPosition(item->transform().position());
    if (isActive) {
        if (txtLog && !slogan.empty()) txtLog->text = slogan[0];
    }
}

void TutInteractable::OnclickStep1() {
    SetButtonInteractable(false);
    ActiveLogHand(false);
    if (!objectZoom) return EndWithoutContainer("the container is gone");
    Tap(*objectZoom);
    ZoomCircleToObject(objectZoom->transform().position(), scaleOut, timeScaleOut,
                       [this] { StartRoutine(Step2()); });
    // Bound while the button is off: it comes back on in the callback of Step2's highlight, so the
    // second tap cannot arrive before the object is shown.
    BindButton([this] { OnclickStep2(); });
}

engine::Routine TutInteractable::Step2() {
    co_await engine::WaitSeconds(kStep2DelaySeconds);
    // The object may still be on its way out of the container: the highlight waits for it to land.
    auto landed = [this] { return !item || !engine::Tween::IsTweening(item->transform()); };
    // A lost object also counts as landed, or this wait might never end; the test below then tells
    // the two cases apart.
    co_await engine::WaitUntil(landed);
    if (!item) {
        EndWithoutContainer("the released object is gone");
        co_return;
    }
    ZoomCircleToObject(item->transform().position(), kReleasedScale, kReleasedSeconds,
                       [this] { EnableButton(); });
}

void TutInteractable::OnclickStep2() {
    SetButtonInteractable(false);
    if (item) Tap(*item);
    if (GameData* data = Record()) data->tutItemInteractable = true;
    OutTut();
    ActiveTutKey();
}

void TutInteractable::EndWithoutContainer(const char* why) {
    engine::Log::Warning("container tutorial: ", why, "; it ends here");
    if (GameData* data = Record()) data->tutItemInteractable = true;
    OutTut();
    ActiveTutKey();
}

void TutInteractable::ActiveTutKey() {
    const GameData* data = Record();
    auto spawner = SpawnManager::instance;
    if (!data || !spawner || data->currentMap != 1 || data->currentLevel != 2) return;
    if (spawner->currentLvItemFoundList.totalItemFound >= kKeyTutorialBelowFound) return;
    auto ui = UIGame::instance;
    // Without the level screen's overlay this component's own object stands in. It is made active
    // before TutKey is looked up on it and enabled.
    engine::GameObject* overlay = ui && ui->tut ? ui->tut.get() : &gameObject();
    overlay->SetActive(true);
    if (auto* key = overlay->GetComponent<TutKey>()) key->SetEnabled(true);
}

}  // namespace game

ENGINE_COMPONENT(game::TutInteractable)
