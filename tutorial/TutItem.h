#pragma once
// The finding tutorial of map 1, episode 1: the camera flies to the nearest shown object, the highlight
// closes on it and the first tap collects it for the player; the highlight then shows the item bar, a
// note, asks for a pinch in, and an arrow points at the nearest object until enough have been found.
// The find step raises onItemPicked for every find.
#include "engine/runtime/Signal.h"
#include "engine/ui/RectTransform.h"
#include "level/Item.h"
#include "tutorial/Tut.h"

namespace game {

class SpawnManager;

class TutItem : public Tut {
public:
    static constexpr float kPinchTarget = 10;  // the pinch check passes below this zoom, world units
    static constexpr float kFirstScale = 0.055f;

    static engine::Signal<> onItemPicked;

    engine::Ref<engine::GameObject> step3;  // the panel that asks for a pinch in
    engine::Ref<engine::Text> txtLog;
    engine::Ref<engine::RectTransform> postStep4;  // where the note and its highlight go
    engine::Ref<engine::GameObject> logStep3;
    engine::Ref<engine::Transform> arrow;
    engine::Ref<engine::Transform> canera;  // empty: the main camera
    float rotationSpeed = 5;                // arrow turning factor per second
    engine::Ref<engine::Transform> step4;
    int countItemPicked = 3;  // finds still wanted

    void HandleItemPicked() { countItemPicked -= 1; }
    void SelectItem();
    // The nearest spawned object to the camera, the only one left hinted; none without one.
    engine::Ref<Item> FindItemNearest();

    void Fields(engine::Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FirstStart() override;

private:
    engine::Routine WaitForSpawnedItemInit();
    engine::Routine AddDistanceToDirection(std::vector<engine::Ref<engine::Transform>> listItem);
    void ZoomAndShowSlogan();
    engine::Routine OnclickStep1();
    void CompleteStep1();
    void OnclickStep2();
    void Step3();
    void OnClickStep3();
    void Step4();
    engine::Routine CheckOutTut();
    engine::Routine RotateAround();
    void ClearHint();
    engine::Vec3 CellPosition() const;
    engine::Transform* Viewer();

    engine::Ref<engine::Transform> nearest_;
    engine::Ref<Item> hinted_;  // the arrow's mark, cleared when the tutorial ends
    engine::Connection picked_;
};

}  // namespace game
