#pragma once
// The magnet: one use scatters up to magPow points around the middle of the view and pulls the spawned
// objects nearest to the camera onto them; each arrives as if tapped (counted, flown to its row). While
// pulled, an object is in none of the spawner's lists and cannot be tapped. Idle again when the last
// pull has ended.
#include <vector>

#include "engine/data/Template.h"
#include "engine/render/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Math.h"
#include "engine/touch/PinchZoomCamera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "level_screen/Booster.h"

namespace game {

class ItemMagnet : public Booster {
public:
    static constexpr float kCentreLift = 3;     // world units above the view's middle, at the widest zoom
    static constexpr float kMinSpacing = 3.3f;  // world units between points, at the widest zoom
    static constexpr int kSpacingPasses = 50;
    static constexpr float kFinishEarly = 0.05f;  // seconds before the pulls end: the sound

    engine::Ref<engine::Camera> cam;  // empty: the main camera
    engine::Ref<engine::GameObject> mapView;
    engine::Ref<engine::Template> MagnetParticle;
    float innerRadius = 2;  // world units, at the widest zoom
    float outerRadius = 5;
    engine::Ease itemEase = engine::Ease::InOutQuad;
    float tweenDura = 0.8f;  // seconds of each pull
    int magNum = 0;          // the count shown
    int magPow = 5;          // the most objects one use pulls

    void Use() override { InitMagnet(); }
    void InitMagnet();
    bool isInit() const { return isInit_; }
    int pulling() const { return int(pulls_.size()); }

    // The zoom factor: the pinch's target zoom over its widest; 1 without a pinch.
    float ZoomFactor() const;
    engine::Vec3 GetRandomArea(float inner, float outer) const;
    bool CheckForDistance(engine::Vec3 p, engine::Vec3 q) const;
    void GetRandomPositions(std::vector<engine::Vec3>& points, int count) const;
    // The nearest to the camera in the plane, the earliest on ties; none for an empty list.
    engine::Ref<Item> FindClosestObj(const std::vector<engine::Ref<Item>>& list) const;

    void LoadData(GameData& data) override;
    void Fields(engine::Fields& f) override;

protected:
    void Start() override;
    void Update() override;

private:
    struct Pull {
        engine::Ref<Item> item;
        engine::TweenHandle tween;
    };
    // The objects a use may pull: unhinted spawned ones, else the hinted ones.
    std::vector<engine::Ref<Item>> Targets() const;
    void CheckAndAttract(std::vector<engine::Ref<Item>>& list, std::vector<engine::Vec3>& points);
    void Arrive(const engine::Ref<Item>& item);
    void EndPull(const Item* item);
    void PopMagnetIcon();
    void MagnetFinish();

    std::vector<Pull> pulls_;
    bool isInit_ = false;
};

}  // namespace game
