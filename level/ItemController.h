#pragma once
// The find step: turns the release of a tap on a level object into its effect. A hidden object is found
// (the tutorial, the daily tasks and the album hear of it; it rises and flies to its cell of the item
// bar with a copy of its name bubble above it, or on a black-and-white event map takes its colours where
// it stands); a container opens; a key is collected. Also runs the idle counter that starts the pulse of
// the booster buttons when nothing has been found for a while.
#include <string>

#include "engine/data/Template.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Signal.h"
#include "engine/runtime/SingletonComponent.h"
#include "engine/touch/PinchZoomCamera.h"
#include "engine/touch/TouchSelectable.h"
#include "engine/tween/Ease.h"

namespace game {

// The copy that wakes last is the instance.
class ItemController : public engine::SingletonComponent<ItemController> {
public:
    static constexpr float kRise = 1.25f;            // world units up before the flight
    static constexpr float kBubbleSeconds = 0.85f;   // the name bubble's life
    static constexpr float kIdleSeconds = 30;        // of real time after a find before the pulse
    static constexpr int kFirstBlackWhiteEvent = 8;  // event maps from here are black and white

    // Scene settings.
    engine::Ease itemEase = engine::Ease::OutQuad;
    float tweenDura = 0.3f;                       // seconds of the rise
    float tweenDura1 = 0.6f;                      // seconds of the flight
    engine::Ref<engine::GameObject> pickupPopup;  // parent of the name-bubble copies
    engine::Ref<engine::PinchZoomCamera> pinchZoomCamera;
    engine::Ref<engine::Transform> targetItemMoveMapEvent;  // flight target on event maps
    engine::Ref<engine::Template> findParticle;             // shown at a find on a black-and-white map

    engine::Ref<engine::GameObject> itemFound;  // the object of the last deselect
    float timeCountItem30S = 10;                // idle counter, seconds of real time

    void DeselectItem(engine::TouchSelectable& selectable);
    void MoveItem(engine::GameObject& object);
    void InstantiateItemInfo(engine::TouchSelectable& selectable, float destroyDelay);
    engine::Vec2 GetTargetItemMove(const std::string& name) const;

    void Fields(engine::Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Find(engine::TouchSelectable& selectable);
    void Fly(engine::Ref<engine::GameObject> object);
    engine::Routine CountItem30S();

    engine::Connection deselected_;
    engine::RoutineHandle countRoutine_;
};

}  // namespace game
