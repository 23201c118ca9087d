/*
 * Pulls a handful of objects to random points around the view's middle and lets them be collected
 * there. InitMagnet gathers targets and points, and CheckAndAttract pairs them one by one, nearest
 * object first, starting a tween for each pair. Arrive handles a tween that completes and Update
 * one that broke off; both end in EndPull. The list of running pulls and isInit_ decide when the
 * single camera lock is released and the next use may begin.
 */
#include "level_screen/ItemMagnet.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/AudioSystem.h"
#include "core/GameData.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/Instantiate.h"
#include "engine/data/MethodRegistry.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/touch/TouchSelectable.h"
#include "engine/tween/Tween.h"
#include "level/SpawnManager.h"

namespace game {

namespace {
// Drops dead references along with the given item, so the list holds live entries afterwards.
void RemoveFrom(std::vector<engine::Ref<Item>>& list, const Item* item) {
    std::erase_if(list, [item](const engine::Ref<Item>& r) { return !r || r.get() == item; });
}
}  // namespace

void ItemMagnet::Fields(engine::Fields& f) {
    BoosterFields(f, "btnMagnet", "magNumText");
    f("cam", cam);
    f("mapView", mapView);
    f("MagnetParticle", MagnetParticle);
    f("innerRadius", innerRadius);
    f("outerRadius", outerRadius);
    f("itemEase", itemEase);
    f("tweenDura", tweenDura);
    f("magPow", magPow);
}

void ItemMagnet::LoadData(GameData& data) {
    magNum = data.magNum;
}

void ItemMagnet::Start() {
    Booster::Start();
    FindCamera(cam);
    if (GameData* data = Record()) magNum = data->magNum;
    ShowCount(magNum, false);
}

void ItemMagnet::Update() {
    // A pulled object destroyed on the way (a scene change) ends its pull without a callback.
    std::vector<const Item*> gone;
    // The ended pulls are collected first because EndPull erases from pulls_, which would upset a
    // loop over it.
    for (auto& p : pulls_)
        if (!p.item || !p.tween.IsActive()) gone.push_back(p.item.get());
    for (const Item* item : gone) EndPull(item);
    if (GameData* data = Record(); data && countText_) FollowCount(magNum, data->magNum);
}

// Besides choosing targets, this prunes the spawner's own lists, and the loops rely on that when
// they dereference entries. Objects a finger is holding are left out.
std::vector<engine::Ref<Item>> ItemMagnet::Targets() const {
    std::vector<engine::Ref<Item>> out;
    auto spawner = SpawnManager::instance;
    if (!spawner) return out;
    Prune(spawner->spawnedItemList);
    Prune(spawner->hintedItemList);
    auto free = [](const engine::Ref<Item>& i) {
        return !i->GetComponent<engine::TouchSelectable>()->isSelected();
    };
    for (auto& item : spawner->spawnedItemList)
        if (!item->isHinted && free(item)) out.push_back(item);
    // Hinted items serve only when no unhinted one is free, so a magnet prefers objects the light
    // bulb hasn't shown yet.
    if (out.empty())
        for (auto& item : spawner->hintedItemList)
            if (free(item)) out.push_back(item);
    return out;
}

void ItemMagnet::InitMagnet() {
    std::vector<engine::Ref<Item>> itemList = Targets();
    if (magNum <= 0) return OpenPurchase(TypesGit::Magnet);
    // One use at a time: a press while objects are still on their way spends nothing.
    if (isInit_) return;
    ReportUse();
    auto spawner = SpawnManager::instance;
    int attractable = 0;
    if (spawner) {
        Prune(spawner->attractableItemList);
        attractable = int(spawner->attractableItemList.size());
    }
    // Returns before the count is lowered, so a use that finds nothing costs no magnet.
    if (itemList.empty() || attractable == 0) {
        ShowNothingToFind();
        engine::Log::Warning("Can't use magnet, There's ", spawner ? spawner->spawnedItemList.size() : 0,
                             " itemList in map\n And ", spawner ? spawner->remainedItemList.size() : 0,
                             " itemList remain");
        return;
    }
    std::vector<engine::Vec3> points;
    // The number of points caps the pulls: with 3 attractable items and magPow 5 there are 3
    // points, and the last two rounds of the loop below return at once.
    GetRandomPositions(points, std::min(attractable, magPow));
    PopMagnetIcon();
    // Set before the pulls start, since EndPull releases the camera only while this is true.
    isInit_ = true;
    HoldCamera(cam);  // one lock for all pulls of the use
    for (int k = 0; k < magPow; ++k) CheckAndAttract(itemList, points);
    if (GameData* data = Record()) {
        magNum = --data->magNum;
    } else {
        --magNum;
    }
    ShowCount(magNum, false);
    engine::Ref<ItemMagnet> self(this);
    // With the default 0.8 seconds this fires after 0.75, just ahead of the arrivals. The lower
    // bound of 0 covers a tweenDura shorter than kFinishEarly.
    engine::Tween::DelayedCall(gameObject(), std::max(0.0f, tweenDura - kFinishEarly), [self] {
        if (self) self->MagnetFinish();
    });
}

// Scales distances to the view: zoom 6 of a widest 12 gives 0.5. The check on clampMax avoids a
// division by zero.
float ItemMagnet::ZoomFactor() const {
    if (!camZoom_ || camZoom_->clampMax <= 0) return 1;
    return camZoom_->zoom / camZoom_->clampMax;
}

engine::Vec3 ItemMagnet::GetRandomArea(float inner, float outer) const {
    const float a = ZoomFactor();
    const engine::Vec3 c = cam ? cam->transform().position() : engine::Vec3{};
    const float r = engine::Random::Range(a * inner, a * outer);
    const float t = float(engine::Random::Range(0, 360)) * std::numbers::pi_v<float> / 180;
    return {c.x + r * std::cos(t), c.y + r * std::sin(t) + kCentreLift * a, 0};
}

// True when the points are far enough apart in the plane. At factor 0.5 the spacing needed is
// 1.65.
bool ItemMagnet::CheckForDistance(engine::Vec3 p, engine::Vec3 q) const {
    return engine::Vec2::Distance(p.xy(), q.xy()) >= kMinSpacing * ZoomFactor();
}

void ItemMagnet::GetRandomPositions(std::vector<engine::Vec3>& points, int count) const {
    for (int i = 0; i < count; ++i) {
        const size_t n = points.size();
        points.push_back(GetRandomArea(innerRadius, outerRadius));
        // Any conflict redraws the point, and the next pass checks it against all earlier ones.
        // The passes are bounded because the ring may have no room left; the last draw then stays
        // as it is, so the requested number of points is always delivered.
        for (int pass = 0; n > 0 && pass < kSpacingPasses; ++pass)
            for (size_t j = 0; j < n; ++j)
                if (!CheckForDistance(points[n], points[j])) {
                    points[n] = GetRandomArea(innerRadius, outerRadius);
                    break;
                }
    }
}

engine::Ref<Item> ItemMagnet::FindClosestObj(const std::vector<engine::Ref<Item>>& list) const {
    engine::Ref<Item> best;
    float bestDistance = std::numeric_limits<float>::max();
    const engine::Vec2 from = cam ? cam->transform().position().xy() : engine::Vec2{};
    for (auto& item : list) {
        if (!item) continue;
        float d = engine::Vec2::Distance(from, item->transform().position().xy());
        if (d < bestDistance) bestDistance = d, best = item;
    }
    return best;
}

void ItemMagnet::CheckAndAttract(std::vector<engine::Ref<Item>>& list, std::vector<engine::Vec3>& points) {
    engine::Ref<Item> item = FindClosestObj(list);
    if (!item || points.empty()) return;
    // Taking the item out of the working list makes the next call choose the next nearest.
    RemoveFrom(list, item.get());
    // On its way it belongs to no list a booster reads, and no finger can take it.
    if (auto spawner = SpawnManager::instance) {
        RemoveFrom(spawner->spawnedItemList, item.get());
        RemoveFrom(spawner->attractableItemList, item.get());
        RemoveFrom(spawner->hintedItemList, item.get());
    }
    // The hint is used up once the item is pulled, so its mark and circle go too.
    item->isHinted = false;
    if (item->hintCircle) item->hintCircle->SetActive(false);
    item->GetComponent<engine::TouchSelectable>()->SetEnabled(false);
    engine::Ref<ItemMagnet> self(this);
    engine::TweenHandle pull = engine::Tween::Move(item->transform(), points.front(), tweenDura)
                                   .SetEase(itemEase)
                                   .OnComplete([self, item] {
                                       if (self) self->Arrive(item);
                                   });
    pulls_.push_back({item, pull});
    // Each point serves one item.
    points.erase(points.begin());
}

void ItemMagnet::Arrive(const engine::Ref<Item>& item) {
    if (item) {
        auto* selectable = item->GetComponent<engine::TouchSelectable>();
        // Touch was switched off for the flight and has to be back on before the item is selected
        // as if tapped.
        selectable->SetEnabled(true);
        selectable->SelectSelf();
        if (selectable->isSelected()) selectable->DeselectSelf();
    }
    // An item that has died gives null here, and EndPull then clears the entries whose item is
    // gone.
    EndPull(item.get());
}

void ItemMagnet::EndPull(const Item* item) {
    // Dead entries go whatever item was passed. If two pulled objects die together, the first call
    // removes both and releases the camera, and the second stops at isInit_, so the lock is
    // released once.
    std::erase_if(pulls_, [item](const Pull& p) { return p.item.get() == item || !p.item; });
    if (!pulls_.empty() || !isInit_) return;
    isInit_ = false;
    ReleaseCamera();
}

void ItemMagnet::PopMagnetIcon() {
    if (!MagnetParticle || !cam) return;
    const float a = ZoomFactor();
    const engine::Vec3 c = cam->transform().position();
    // Uses the same lifted centre as GetRandomArea, so the effect sits in the middle of the
    // points.
    engine::GameObject* fx = engine::Instantiate(MagnetParticle, {c.x, c.y + kCentreLift * a, 0},
                                                 engine::Quat{}, mapView ? &mapView->transform() : nullptr);
    if (!fx) return;
    const engine::Vec3 s = fx->transform().localScale();
    fx->transform().SetLocalScale({a * s.x, a * s.y, 1});  // the effect removes itself when played
}

// Plays one sound and one vibration per use, however many objects arrive.
void ItemMagnet::MagnetFinish() {
    auto audio = AudioSystem::Instance();
    if (!audio) return;
    const engine::Vec3 at = cam ? cam->transform().position() : engine::Vec3{};
    audio->PlaySound(audio->Sfx(AudioSystem::kSfxCollect), at, 0.7f, engine::Random::Range(0.9f, 1.1f));
    audio->PlayVibrate();
}

}  // namespace game

ENGINE_COMPONENT(game::ItemMagnet)
ENGINE_METHOD(game::ItemMagnet, InitMagnet)
