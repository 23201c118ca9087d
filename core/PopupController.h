#pragma once
// The service that opens popups by name, kept across scene loads: it owns the popup canvas (above
// everything else), makes each popup from "PopupUi/" + name on top of the others, counts the open ones,
// tests connectivity before online features, and picks the popup that greets the player in the menu.
#include "core/PersistentSingleton.h"
#include "core/PopupName.h"
#include "engine/data/Template.h"
#include "engine/ui/Canvas.h"

namespace game {

class PopupController : public PersistentSingleton<PopupController> {
public:
    static constexpr const char* kFolder = "PopupUi/";
    static constexpr const char* kIndexShowKey = "indexShow";  // preference: the menu-arrival step
    static constexpr int kSortingOrder = 32767;                // on the last sorting layer

    engine::Ref<engine::Template> blackScreen;  // the dimmer: a full-screen image with a fading group
    // Popups opened and not yet hidden; never made negative here. Others read it to hold back their own
    // timed popups, and the win popup resets it.
    int countPopupShow = 0;
    engine::Ref<engine::Canvas> canvas;  // on this object; made when the template has none

    // Opens popupName on top of the others; value goes to Init when it is not 0. showRectangle asked for
    // a rectangle banner, which the game does not show. A missing template logs and opens nothing.
    void ShowPopup(game::PopupName popupName, bool showRectangle = false, int value = 0);
    // Reachable and the previous probe succeeded; fires a new probe for the next call.
    static bool IsOnline();
    // IsOnline; otherwise opens PopupNoInternet and gives false.
    bool IsInternetAvailable();
    // The menu's arrival popup, by the "indexShow" step (0..4 round); showFullAds first asks for an
    // interstitial.
    void ShowPopupWhenInMenu(bool showFullAds);
    // The arrival popup once the next episode has loaded: none on an event map or for the nine-country
    // segment.
    void OpenPopupStarted();

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
