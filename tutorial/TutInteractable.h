#pragma once
// The container tutorial of map 1, episode 2: the camera flies to the level's first container, the
// highlight shows what it holds, the first tap opens it for the player, the highlight follows the object
// that came out, and the second tap collects it. Then the key tutorial follows while it is due.
#include "engine/runtime/Math.h"
#include "level/InteractableItem.h"
#include "level/Item.h"
#include "tutorial/Tut.h"

namespace game {

enum class StepTutInteractable { Step1 = 0, Step2 = 1 };

class TutInteractable : public Tut {
public:
    static constexpr float kReleasedScale = 0.04f;

    engine::Ref<InteractableItem> objectZoom;  // the container shown
    engine::Ref<Item> item;                    // its first hidden object
    engine::Ref<engine::Text> txtLog;
    engine::Vec3 offsetPos{0, 0.5f, 0};  // of the first highlight from the hidden object, world units

    void ChangeStep(StepTutInteractable step);
    void ActiveLogHand(bool isActive);
    void EnableButton() { SetButtonInteractable(true); }
    // The key tutorial, on map 1, episode 2 while fewer than two objects of it are found.
    void ActiveTutKey();

    void Fields(engine::Fields& f) override;

protected:
    void FirstStart() override;

private:
    engine::Routine Step1();
    engine::Routine Step2();
    void OnclickStep1();
    void OnclickStep2();
    // No container, or nothing in it: the tutorial ends as if done, so it does not come back.
    void EndWithoutContainer(const char* why);
};

}  // namespace game
