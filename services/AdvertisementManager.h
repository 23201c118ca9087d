#pragma once
// The ad service, found or made on first use and kept across scene loads. For now it shows no banner:
// it only counts the requests, so the game's calls have somewhere to go.
#include "core/MonoSingleton.h"

namespace game {

class AdvertisementManager : public MonoSingleton<AdvertisementManager> {
public:
    // Set once the start-up sequence has ended: from then on returns to the foreground are attended to.
    bool isLoadingOpenAds = false;
    int bannerRequests = 0;  // calls of ShowBanner

    // Asks for the bottom banner.
    void ShowBanner();
};

}  // namespace game
