#pragma once
// The card of one map on the home screen: its picture (playing while open, greyed with a lock while
// closed), its name and the episode reached. A tap on an open card starts the map through the loading
// screen; a tap on a closed one shows why it is closed for 2 seconds. The lock state is worked out once,
// when the card starts, from the previous map's progress.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Signal.h"
#include "engine/text/LocalizedString.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/StateCell.h"

namespace game {

class GameData;
class MapData;

class MapCellDemo : public engine::Component {
public:
    static constexpr int kComingSoonMap = 10;
    static constexpr float kNoticeSeconds = 2;  // the lock notice stays up after the latest tap

    int mapIndex = 1;  // from 1
    // The episode of the previous map to complete; with mapName and nameMapPrev taken from the maps'
    // card assets when they exist, so the cards and the win popup agree.
    int levelRequired = 2;
    std::string mapName, nameMapPrev;
    engine::Ref<engine::SkeletonAnimation> iconMap;
    engine::Ref<engine::GameObject> iconLock, image;  // the closed look
    engine::Ref<engine::Text> mapNameText, episodeText;
    engine::Ref<engine::GameObject> lockNotif;
    engine::Ref<engine::Text> lockNotifiText;
    engine::Ref<engine::Button> btn;
    engine::LocalizedString _localizedSChapter;  // one argument: the episode
    // The map's picture in its open and its closed (greyed) look; set per card, shown by iconMap and image.
    engine::Ref<engine::Sprite> picture, pictureClosed;
    bool islock = true;
    StateCell stateCell = StateCell::Lock;

    // Starts this card's map at its reached episode; ignored while a scene change is under way, so a
    // double tap (or a card and the play button) makes one change.
    void LoadingMapData();
    void OnClickMap();

    // The lock rule on a record (no record: the scene's islock stays); sets islock, stateCell and the
    // notice text.
    void CheckStatus(const GameData& data);
    // The episode shown: the map's reached episode, 1 when it has no record.
    int ShownEpisode() const;

    void Fields(engine::Fields& f) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void TakeCardAsset();
    void ShowLook();
    void ShowPictures();
    void ShowEpisode();
    const MapData* FindRecord() const;

    engine::Connection click_, chapter_;
    engine::TweenHandle noticeHide_;
};

}  // namespace game
