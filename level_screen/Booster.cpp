/*
 * Gives the concrete boosters their common steps; each supplies its own Use, which the button
 * calls once Start has connected it. The counts stay in the game data that Record hands out, while
 * a booster holds only a display copy, brought into line by FollowCount. Camera holding works in
 * pairs: HoldCamera takes at most one lock per booster, and ReleaseCamera, also run on
 * destruction, gives it back.
 */
#include "level_screen/Booster.h"

#include <algorithm>
#include <cstdio>

#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/PopupController.h"
#include "core/TypeTask.h"
#include "daily/DailyTaskManager.h"
#include "engine/data/Fields.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/touch/TouchSelectable.h"
#include "engine/tween/Tween.h"
#include "rewards/PopupBuy.h"

namespace game {

namespace {
constexpr float kShakeSeconds = 0.06f;
constexpr float kSettleSeconds = 0.1f;  // back to scale 1 after the shake
}  // namespace

std::string Booster::CountText(int count) {
    // Sixteen bytes hold the longest int with its sign and terminator; 7 becomes "07" and 123
    // stays "123".
    char text[16];
    std::snprintf(text, sizeof text, "%02d", count);
    return text;
}

bool Booster::IsLive(const engine::Ref<Item>& item) {
    if (!item || !item->gameObject().IsAlive() || !item->gameObject().activeInHierarchy()) return false;
    auto* selectable = item->GetComponent<engine::TouchSelectable>();
    return selectable && selectable->enabled();
}

void Booster::Prune(std::vector<engine::Ref<Item>>& items) {
    std::erase_if(items, [](const engine::Ref<Item>& i) { return !IsLive(i); });
}

void Booster::BoosterFields(engine::Fields& f, const char* button, const char* countText) {
    f(button, button_);
    f(countText, countText_);
    f("floatingTextUI", floatingTextUI);
    f("floatingTextUIs", floatingTextUIs);
}

void Booster::Start() {
    if (!button_) button_ = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    if (button_) {
        // The handler outlives this component if the button does, so it holds a reference it can
        // test instead of a bare this.
        engine::Ref<Booster> self(this);
        button_->onClick
            .Connect([self] {
                if (self) self->Use();
            })
            .Release();  // lives as long as the button
    }
}

GameData* Booster::Record() {
    auto dm = DataManager::instance;
    return dm && dm->gameData ? dm->gameData.get() : nullptr;
}

void Booster::OpenPurchase(TypesGit kind) {
    engine::Ref<PopupBuy> before = PopupBuy::instance;
    auto popups = PopupController::Instance();
    if (!popups) return engine::Log::Warning("PopupBuy: no popup controller to open it");
    popups->ShowPopup(PopupName::PopupBuy, true, 0);
    // Only the popup this call made: an older one keeps its own kind.
    if (PopupBuy::instance && PopupBuy::instance.get() != before.get()) PopupBuy::instance->Init(kind);
}

void Booster::ReportUse() {
    auto dm = DataManager::instance;
    DailyTaskManager::Report(dm && dm->isEventMap ? TypeTask::User2BoosterInEvent : TypeTask::User5Booster);
}

void Booster::ShowNothingToFind() {
    if (floatingTextUI) floatingTextUI->Show();
    // Works on a copy, so the labels found by the search below are not kept in the field and are
    // looked up afresh next time.
    std::vector<engine::Ref<FloatingTextUI>> others = floatingTextUIs;
    if (others.empty())
        for (Booster* b : engine::FindObjectsOfType<Booster>(true))
            if (b != this && b->floatingTextUI) others.push_back(b->floatingTextUI);
    for (auto& label : others)
        if (label && label != floatingTextUI) label->Hide();
}

void Booster::ShowCount(int count, bool shake) {
    if (!countText_) return;
    countText_->text = CountText(count);
    if (!shake) return;
    engine::Transform& t = countText_->transform();
    // A change during a running shake would otherwise start from a distorted scale and settle from
    // there.
    engine::Tween::Kill(t);
    t.SetLocalScale({1, 1, 1});
    engine::Ref<engine::Transform> ref(t);
    engine::Tween::ShakeScale(t, kShakeSeconds, {0.07f, 0.02f, 0}, 3, 3, true).OnComplete([ref] {
        if (ref) engine::Tween::Scale(*ref, 1.0f, kSettleSeconds).SetEase(engine::Ease::OutBounce);
    });
}

void Booster::FollowCount(int& shown, int record) {
    // Makes repeated calls cheap and keeps them from restarting the shake. With shown 3 and record
    // 2, shown becomes 2 and the text "02".
    if (shown == record) return;
    shown = record;
    ShowCount(shown, true);
}

void Booster::FindCamera(engine::Ref<engine::Camera>& cam) {
    if (!cam) cam = engine::Camera::main();
    if (cam) camZoom_ = engine::Ref<engine::PinchZoomCamera>(cam->GetComponent<engine::PinchZoomCamera>());
}

void Booster::HoldCamera(const engine::Ref<engine::Camera>& cam) {
    // A second hold would raise the shared count twice while ReleaseCamera lowers it once, leaving
    // the camera stuck.
    if (lock_) return;
    lock_ = CameraInputLock::For(cam);
    if (lock_) lock_->Lock();
}

void Booster::ReleaseCamera() {
    if (lock_) lock_->Unlock();
    lock_.reset();
}

}  // namespace game
