/*
 * Turns a popup name into a live popup and decides when the chest greets the player. ShowPopup
 * loads the template, builds it under this object, counts it and hands the controller to
 * Popup::Show; the popup lowers the count itself once it has faded. The arrival methods and
 * IsInternetAvailable only choose whether to call ShowPopup, from the segment, a saved step or the
 * connection result.
 */
#include "core/PopupController.h"

#include "core/DataManager.h"
#include "core/Popup.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Preferences.h"
#include "engine/data/Resources.h"
#include "engine/platform/Device.h"
#include "engine/render/SortingLayers.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "services/AppInterstitialAdManager_Admob_Image.h"
#include "services/InternetTracking.h"

namespace game {

namespace {
constexpr int kLastArrivalStep = 4;  // steps run 0..4, then round again

// The player's segment and the current play; a normal player on a normal map while no record is held.
StateUser Segment() {
    const auto& dm = DataManager::instance;
    return dm && dm->gameData ? dm->gameData->stateUser : StateUser::Normal;
}
bool OnEventMap() {
    return DataManager::instance && DataManager::instance->isEventMap;
}
}  // namespace

void PopupController::Fields(engine::Fields& f) {
    f("blackScreen", blackScreen);
    f("canvas", canvas);
}

void PopupController::Awake() {
    PersistentSingleton<PopupController>::Awake();
    if (IsDuplicate()) return;  // on its way out
    if (!canvas) {
        engine::Canvas* own = GetComponent<engine::Canvas>();
        canvas = engine::Ref<engine::Canvas>(own ? own : gameObject().AddComponent<engine::Canvas>());
    }
    // Above everything: the last sorting layer, at the top of its orders.
    canvas->sortingLayerName = engine::SortingLayers::Names().back();
    canvas->sortingOrder = kSortingOrder;
}

void PopupController::Start() {
    countPopupShow = 0;
}

// Each failure returns before countPopupShow rises, since no popup would be there to lower it
// again.
void PopupController::ShowPopup(game::PopupName popupName, bool, int value) {
    std::string name = PopupNameText(popupName);
    std::string path = kFolder + name;
    engine::Ref<engine::Template> tpl = engine::Resources::Load<engine::Template>(path);
    if (!tpl) {
        engine::Log::Error("not found '", name, "': no template at '", path, "'");
        return;
    }
    engine::GameObject* go = engine::Instantiate(tpl, &transform());  // the last child: above the others
    if (!go) {
        engine::Log::Error("not found '", name, "': the template '", path, "' could not be built");
        return;
    }
    Popup* popup = go->GetComponent<Popup>();
    if (!popup) {
        engine::Log::Error("not found '", name, "': the template '", path, "' has no Popup component");
        go->SetActive(false);
        engine::Destroy(go);
        return;
    }
    // Init runs before activation and Show, so both can rely on the value. A popup cannot tell a
    // passed 0 from no value at all.
    if (value != 0) popup->Init(value);
    go->SetActive(true);
    // Counted before Show, so an override that closes at once has its own count to take back.
    ++countPopupShow;
    popup->Show(*this);
}

bool PopupController::IsOnline() {
    bool reachable = engine::Device::Get().IsNetworkReachable();
    bool connected = false;
    if (engine::Ref<InternetTracking> tracking = InternetTracking::Instance()) {
        tracking->CheckConnected();  // serves the next call
        connected = tracking->InternetConnected;
    } else {
        engine::Log::Warning("PopupController: no InternetTracking, so no connection");
    }
    return reachable && connected;
}

bool PopupController::IsInternetAvailable() {
    // Just after a lost connection returns, the first try can still open the notice, as it reads
    // the earlier probe's result.
    if (IsOnline()) return true;
    ShowPopup(game::PopupName::PopupNoInternet, false, 0);
    return false;
}

void PopupController::ShowPopupWhenInMenu(bool showFullAds) {
    if (showFullAds) {
        if (auto ads = AppInterstitialAdManager_Admob_Image::Instance())
            ads->ShowInterstitial(nullptr, nullptr, nullptr);
        else
            engine::Log::Warning("PopupController: no interstitial holder, so no interstitial");
    }
    engine::Preferences& prefs = engine::Preferences::Default();
    int step = prefs.GetInt(kIndexShowKey, 0);
    // A normal player gets nothing at steps 0 and 1 and the chest at 2, 3 and 4: three arrivals
    // out of five. The nine-country segment gets it at every step.
    bool chest = Segment() == StateUser::NineCountry || (step >= 2 && step <= kLastArrivalStep);
    if (chest) ShowPopup(game::PopupName::PopupChest, false, 0);
    // The step moves on whether or not a popup opened: 3 becomes 4, 4 becomes 0, and a stored
    // value above 4 also returns to 0.
    prefs.SetInt(kIndexShowKey, step >= kLastArrivalStep ? 0 : step + 1);
}

// Leaves the saved step alone, so these openings do not shift the menu's round.
void PopupController::OpenPopupStarted() {
    if (OnEventMap() || Segment() == StateUser::NineCountry) return;
    ShowPopup(game::PopupName::PopupChest, false, 0);
}

ENGINE_COMPONENT(PopupController)

}  // namespace game
