#pragma once
// The light bulb: one use flies and zooms the camera to the nearest spawned object not yet hinted (or a
// container still holding objects) and lights its hint circle. The camera's input stays locked until
// the last flight ends; a press during a flight replaces it.
#include <vector>

#include "engine/render/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/touch/DragCamera.h"
#include "engine/touch/PinchZoomCamera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "level_screen/Booster.h"

namespace game {

class ItemHint : public Booster {
public:
    static constexpr float kZoomAboveMin = 1.5f;   // world units over the pinch's smallest zoom
    static constexpr float kDampingDelay = 0.25f;  // seconds after the flight
    static constexpr float kDampingAfterFlight = 13;

    engine::Ref<engine::Camera> cam;  // empty: the main camera
    float camTweenDura = 0.8f;        // seconds
    engine::Ease camEaseMoveTween = engine::Ease::OutQuad;
    engine::Ease camEaseZoomTween = engine::Ease::OutQuad;
    int hintNum = 0;  // the count shown
    engine::Ref<engine::GameObject> closestObject;

    void Use() override { InitHint(); }
    void InitHint();
    // The candidates of a use, as live objects.
    std::vector<engine::Ref<engine::GameObject>> GetTotalItems();
    // The nearest to the camera in the plane from indexStart on, the earliest on ties.
    engine::Ref<engine::GameObject> FindObjectClose(const std::vector<engine::Ref<engine::GameObject>>& list,
                                                    size_t indexStart = 0);
    bool flying() const { return camTween_.IsActive(); }

    void LoadData(GameData& data) override;
    void Fields(engine::Fields& f) override;

protected:
    void Start() override;
    void Update() override;

private:
    void TweenToClosestItem(engine::GameObject& target);
    void EndFlight();

    engine::Sequence camTween_;  // the move and the zoom together
    engine::TweenHandle dampingReset_;
};

}  // namespace game
