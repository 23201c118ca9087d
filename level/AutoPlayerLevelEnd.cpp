// The scripted player's way through the level end: it opens the gift boxes while it has keys, then
// closes them, takes the multiplier's close, and at the win popup takes the next episode up to the map's
// last, then the next map where it is open, else the next episode. Each move presses one button, once it has
// scaled in.
#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/PopupController.h"
#include "core/ResManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Button.h"
#include "level/AutoPlayer.h"
#include "level_screen/ElementGiftWin.h"
#include "level_screen/PopupGiftWin.h"
#include "level_screen/PopupReward.h"
#include "level_screen/PopupWin.h"

namespace game {

namespace {
constexpr float kShownScale = 0.99f;  // a button scaling in takes presses from here

// The button when a player could press it now: shown, scaled in and taking presses.
bool Pressable(const engine::Ref<engine::Button>& button) {
    return button && button->gameObject().activeInHierarchy() && button->IsInteractable() &&
           button->transform().localScale().x >= kShownScale;
}

bool Press(const engine::Ref<engine::Button>& button, const char* what) {
    if (!Pressable(button)) return false;
    engine::Log::Info("autoplay: ", what);
    button->Click();
    return true;
}

// The topmost open popup of type T that is not on its way out.
template <class T>
T* TopPopup() {
    auto controller = PopupController::Instance();
    if (!controller) return nullptr;
    engine::Transform& root = controller->transform();
    for (int i = root.childCount() - 1; i >= 0; --i) {
        auto* popup = root.GetChild(i)->gameObject().GetComponent<Popup>();
        if (!popup || popup->hiding()) continue;
        return dynamic_cast<T*>(popup);
    }
    return nullptr;
}

// The map's last episode: the length of its find lists.
int LastEpisode(int map) {
    auto lists = ResManager::GetLevelDatabaseByIndex(map);
    return lists ? static_cast<int>(lists->mapData.size()) : 0;
}
}  // namespace

bool AutoPlayer::PassLevelEnd() {
    if (auto* gifts = TopPopup<PopupGiftWin>()) return PassGiftBoxes(*gifts), true;
    if (auto* multiplier = TopPopup<PopupReward>())
        return Press(multiplier->btnClose, "multiplier close"), true;
    if (auto* win = TopPopup<PopupWin>()) return PassWin(*win), true;
    return false;
}

void AutoPlayer::PassGiftBoxes(PopupGiftWin& gifts) {
    auto dm = DataManager::instance;
    int keys = dm ? dm->Key() : 0;
    int opening = 0;
    auto boxes = gifts.gameObject().GetComponentsInChildren<ElementGiftWin>();
    for (ElementGiftWin* box : boxes) opening += box->opening();
    if (keys > opening) {
        for (ElementGiftWin* box : boxes)
            if (!box->opening() && !box->revealed() && box->transform().localScale().x >= kShownScale &&
                Press(box->btn, "open a gift box"))
                return;
    }
    if (opening == 0) Press(gifts.btnClose, "gift boxes close");
}

void AutoPlayer::PassWin(PopupWin& win) {
    auto dm = DataManager::instance;
    if (!dm || !dm->gameData) return;
    const GameData& data = *dm->gameData;
    // The next map once per popup: refused (no connection past map 1), the next episode goes on.
    const bool tried = nextMapTried_.get() == &win;
    if (!tried && data.currentLevel > LastEpisode(data.currentMap) && Press(win.btnNextMap, "next map")) {
        nextMapTried_ = engine::Ref<PopupWin>(&win);
        return;
    }
    Press(win.nextEpsBtn, "next episode");
}

}  // namespace game
