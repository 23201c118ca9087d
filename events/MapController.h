#pragma once
// On the root of every event map: when the map comes in it reports its background's size (the level
// screen's panning area), sets the level camera to the event's zoom and marks the play as an event map;
// when the map goes, it clears the mark. Two authoring tools for sorting orders come with it.
#include <vector>

#include "core/GameEvent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"

namespace game {

class MapController : public engine::Component {
public:
    static constexpr float kEventZoom = 12;                            // orthographic size, world units
    static constexpr float kPhoneZoomMin = 12, kPhoneZoomMax = 18;     // world units
    static constexpr int kScreenSizeLarge = 3, kScreenSizeXLarge = 4;  // Android size classes
    static constexpr const char* kSortingTag = "Auto Sorting Order";

    engine::Ref<engine::SpriteRenderer> backgroundImage;
    engine::Ref<GameEvent> onMapBGFinishLoading;  // carries (width, height) in world units
    engine::Vec2 size;                            // world units, as last reported
    std::vector<engine::Ref<engine::GameObject>> sortingObject;

    void GetBGSize();
    void SetCameraZoomScaleOnEventMap();
    // The device's screen size class: large or extra large counts as a tablet. A desktop is a phone.
    static bool IsTablet();
    // Android's Configuration.screenLayout: its low four bits are the size class.
    static bool IsTabletLayout(int screenLayout);

    // Authoring tools: depth orders for the children of objects tagged "Auto Sorting Order".
    void UpdateSortingOrder();
    void TestSortingOrder();

    void Fields(engine::Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
