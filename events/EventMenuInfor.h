#pragma once
// One cell of the events screen: the event's picture and name, a lock with a pay button while the event
// is locked ("MapEvent<n>" absent), a play button once it is bought. Play checks the connection, fetches
// the event's content when the device lacks it (with the download popup's progress) and starts the
// level scene with that event; a failed fetch closes the popup, tells the player here and stays.
#include <string>

#include "core/MapCellEventTimeLimitDataSO.h"
#include "core/ResManager.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Signal.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class EventMenuInfor : public engine::Component {
public:
    static constexpr const char* kUnlockKeyPrefix = "MapEvent";  // + the event number
    static constexpr float kComingSoonSeconds = 1.5f;            // real time
    static constexpr float kFailedNoticeSeconds = 2.5f;          // real time
    static constexpr float kLevelLoadSeconds = 4;
    static constexpr int kFirstLaterEvent = 9;  // from here on plays count under their own analytics name

    engine::Ref<engine::Image> eventImage;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Button> playButton, payButton;
    engine::Ref<engine::GameObject> lockMask;
    engine::Ref<engine::GameObject> comingSoon;
    engine::Ref<engine::GameObject> downloadFailed;  // the notice after a fetch that failed
    engine::Ref<engine::Sprite> placeholderIcon;     // shown while the event has no picture of its own
    int thisEventId = 0;
    engine::Ref<MapCellEventTimeLimitDataSO> dataSo;
    engine::Ref<ResManager> resManager;

    static std::string UnlockKey(int eventNumber) { return kUnlockKeyPrefix + std::to_string(eventNumber); }
    static bool IsUnlocked(int eventNumber);
    // The analytics name of a play of the event.
    static const char* PlayEventName(int eventNumber);

    // Shows the event and wires the buttons; the cell moves to the front of its siblings.
    void InitData(const engine::Ref<MapCellEventTimeLimitDataSO>& asset);
    // The same by event number; an event without a card is a warning and leaves the cell as it is.
    void InitData(int id);
    // Play or lock, by the event's key; the unlock channel's listener calls it after a purchase.
    void CheckState();
    // Starts the play routine; a tap while one runs does nothing.
    void OnPlayButtonClick();
    void OnPayButtonClick();
    // The level scene with this event; nothing while a scene change is under way.
    void NextToScenePlay();
    void ShowNotiMapNotUnlock();

    bool playing() const { return play_.IsRunning(); }

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Play();
    // The content reference of this event, or empty (an error line) when mapEvents has no entry for it.
    std::string ContentReference() const;
    void DownloadFailed(const std::string& why);
    void ShowFor(const engine::Ref<engine::GameObject>& notice, float seconds, engine::TweenHandle& timer);

    engine::Connection playClick_, payClick_;
    engine::RoutineHandle play_;
    engine::TweenHandle comingSoonTimer_, failedTimer_;
};

}  // namespace game
