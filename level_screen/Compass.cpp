/*
 * Each frame places the loupe object by the camera and then, unless the overlay is active, runs
 * the countdown and turns the needle. Targets come from the spawner's shared list, which is pruned
 * here in place. Enabling restarts the countdown and disabling clears the current target's hint;
 * reaching zero ends nothing here, the timer just stays at 00:00.
 */
#include "level_screen/Compass.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/Time.h"
#include "engine/touch/TouchSystem.h"
#include "level/InteractableItem.h"
#include "level/Item.h"
#include "level/SpawnManager.h"
#include "level_screen/Booster.h"

namespace game {

void Compass::Fields(engine::Fields& f) {
    f("camZoom", camZoom);
    f("blackBG", blackBG);
    f("loupeObj", loupeObj);
    f("rotateSpeed", rotateSpeed);
    f("rotateModifier", rotateModifier);
    f("navTimerText", navTimerText);
}

void Compass::Awake() {
    if (!camZoom)
        if (auto main = engine::Camera::main())
            camZoom = engine::Ref<engine::PinchZoomCamera>(main->GetComponent<engine::PinchZoomCamera>());
    cam_ = camZoom ? engine::Ref<engine::Camera>(camZoom->GetComponent<engine::Camera>())
                   : engine::Camera::main();
    loupeObj = LoupeObject();
    sprite_ = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
}

engine::Ref<engine::GameObject> Compass::LoupeObject() const {
    if (loupeObj || !transform().parent()) return loupeObj;
    return engine::Ref<engine::GameObject>(transform().parent()->gameObject());
}

void Compass::OnEnable() {
    // The duration is read only here, so SetDuration has to come before the object is enabled to
    // count for this showing.
    timeSet = duration_;
    if (loupeObj && cam_) {
        engine::Vec3 c = cam_->transform().position();
        loupeObj->transform().SetPosition({c.x, c.y, 0});
    }
    transform().SetLocalEulerAngles({0, 0, 0});
    if (navTimerText) navTimerText->text = TimerText(timeSet);
    engine::Ref<engine::GameObject> overlay = blackBG;
    fingerUp_ = engine::TouchSystem::Get().onFingerUp.Connect([overlay](const engine::Finger&) {
        if (overlay) overlay->SetActive(false);
    });
}

void Compass::OnDisable() {
    fingerUp_.Disconnect();
    if (sprite_) sprite_->color = engine::Color::White();
    if (closestItem) SetHinted(*closestItem, false);
    closestItem.reset();
}

void Compass::Update() {
    if (loupeObj && cam_) {
        // The lift shrinks with the zoom: at half of clampMax it is 3 * 0.5 = 1.5 units. A
        // clampMax of zero would divide by zero, so the full lift is used then.
        const float a = camZoom && camZoom->clampMax > 0 ? camZoom->zoom / camZoom->clampMax : 1;
        engine::Vec3 c = cam_->transform().position();
        loupeObj->transform().SetPosition({c.x, c.y + kLift * a, 0});
    }
    if (!blackBG || !blackBG->activeInHierarchy()) CheckAndRotateForward();
}

std::string Compass::TimerText(float seconds) {
    // 75.9 seconds give 75 whole ones and the text "01:15".
    const int whole = int(std::floor(std::max(0.0f, seconds)));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

void Compass::UpdateTimer() {
    timeSet = std::max(0.0f, timeSet - engine::Time::deltaTime());
    if (navTimerText) navTimerText->text = TimerText(timeSet);
}

void Compass::SetHinted(engine::GameObject& go, bool hinted) const {
    if (auto* item = go.GetComponent<Item>())
        item->isHinted = hinted;
    else if (auto* container = go.GetComponent<InteractableItem>())
        container->isHinted = hinted;
}

void Compass::CheckAndRotateForward() {
    UpdateTimer();
    const engine::Vec3 from = loupeObj ? loupeObj->transform().position() : transform().position();
    float closestDistance = std::numeric_limits<float>::max();
    if (auto spawner = SpawnManager::instance) {
        // Must come before the loop, which dereferences each entry without a test.
        Booster::Prune(spawner->spawnedItemList);
        engine::Ref<engine::GameObject> nearest;
        for (auto& item : spawner->spawnedItemList) {
            float d = engine::Vec3::Distance(from, item->transform().position());
            if (d < closestDistance)
                closestDistance = d, nearest = engine::Ref<engine::GameObject>(item->gameObject());
            // Clears the hint on every listed item; the nearest one gets it back below, once the
            // search is over.
            item->isHinted = false;
        }
        // With no live item listed, the earlier target stays for as long as its object exists.
        if (nearest) closestItem = nearest;
    }
    if (!closestItem) return;
    SetHinted(*closestItem, true);
    const engine::Vec3 to = closestItem->transform().position();
    const float target =
        std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi_v<float> - rotateModifier;
    const float now = transform().localEulerAngles().z;
    // From 350 to a target of 10 the plain difference is -340; the remainder makes it +20, so the
    // needle doesn't swing almost a full circle.
    float turn = std::remainder(target - now, 360.0f);  // the shorter way round
    // At speed 6 and a frame of 0.02 s the share is 0.12, so a turn of 20 degrees moves 2.4 now.
    // The upper limit keeps a long frame from overshooting.
    const float share = std::clamp(rotateSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    transform().SetLocalEulerAngles({0, 0, now + turn * share});
}

}  // namespace game

ENGINE_COMPONENT(game::Compass)
