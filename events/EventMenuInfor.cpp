/*
 * Runs one event cell from its card to the start of the level. InitData stores the card, wires the
 * two buttons and fills picture and name; CheckState then picks between play and pay by the saved
 * unlock key. A play tap starts the Play routine, which checks the connection, looks up the
 * content reference, waits for a download if the content is absent and goes on to NextToScenePlay
 * or DownloadFailed. The routine handle play_ keeps a second run from starting meanwhile.
 */
#include "events/EventMenuInfor.h"

#include <exception>

#include "core/AudioSystem.h"
#include "core/DataManager.h"
#include "core/LoadSceneManager.h"
#include "core/PopupController.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/MethodRegistry.h"
#include "engine/data/Preferences.h"
#include "engine/runtime/Log.h"
#include "engine/tween/Tween.h"
#include "events/AddressableManager.h"
#include "rewards/PopupDownloadContent.h"
#include "services/Analytics.h"

namespace game {

namespace {
void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
// Looks the popup up afresh and does nothing when no instance is set.
void CloseDownloadPopup() {
    if (engine::Ref<PopupDownloadContent> popup = PopupDownloadContent::instance) popup->Hide();
}
}  // namespace

void EventMenuInfor::Fields(engine::Fields& f) {
    f("eventImage", eventImage);
    f("title", title);
    f("playButton", playButton);
    f("payButton", payButton);
    f("lockMask", lockMask);
    f("comingSoon", comingSoon);
    f("downloadFailed", downloadFailed);
    f("placeholderIcon", placeholderIcon);
    f("thisEventId", thisEventId);
    f("dataSo", dataSo);
}

// The key's presence decides, not its value: a stored 0 still counts as unlocked, while
// EventsWonPage asks for the value kWon.
bool EventMenuInfor::IsUnlocked(int eventNumber) {
    return engine::Preferences::Default().HasKey(UnlockKey(eventNumber));
}

const char* EventMenuInfor::PlayEventName(int eventNumber) {
    return eventNumber >= kFirstLaterEvent ? "play_event_trangden" : "play_event";
}

void EventMenuInfor::Awake() {
    resManager = ResManager::Instance();
}

void EventMenuInfor::Start() {
    CheckState();
}

void EventMenuInfor::InitData(const engine::Ref<MapCellEventTimeLimitDataSO>& asset) {
    dataSo = asset;
    if (!asset) return;
    thisEventId = asset->mapIndex;
    engine::Ref<EventMenuInfor> self(this);
    if (playButton)
        playClick_ = playButton->onClick.Connect([self] {
            if (self) self->OnPlayButtonClick();
        });
    if (payButton)
        payClick_ = payButton->onClick.Connect([self] {
            if (self) self->OnPayButtonClick();
        });
    transform().SetAsFirstSibling();
    if (eventImage) eventImage->sprite = asset->mapIcon ? asset->mapIcon : placeholderIcon;
    if (title) title->text = asset->mapName;
}

void EventMenuInfor::InitData(int id) {
    engine::Ref<MapCellEventTimeLimitDataSO> asset = ResManager::GetMapCellEventTimeLimitDataSOByIndex(id);
    if (!asset) {
        engine::Log::Warning("EventMenuInfor: no card for event ", id);
        return;
    }
    InitData(asset);
}

void EventMenuInfor::CheckState() {
    // InitData leaves the buttons' visibility to this method, so a cell whose card changes needs a
    // call here to show the right state.
    if (!dataSo) return;
    const bool unlocked = IsUnlocked(dataSo->mapIndex);
    SetShown(playButton, unlocked);
    SetShown(payButton, !unlocked);
    SetShown(lockMask, !unlocked);
}

void EventMenuInfor::OnPayButtonClick() {
    if (engine::Ref<PopupController> popups = PopupController::Instance())
        popups->ShowPopup(PopupName::PopupUnlockEvent, true, thisEventId);
}

void EventMenuInfor::OnPlayButtonClick() {
    // Without this check a second tap during the wait would start another download and popup.
    if (play_.IsRunning()) return;
    play_ = StartRoutine(Play());
}

std::string EventMenuInfor::ContentReference() const {
    if (!resManager) {
        engine::Log::Error("EventMenuInfor: no ResManager, so no content for event ", thisEventId);
        return {};
    }
    const auto& refs = resManager->mapEvents;
    // Event numbers count from 1 and the list from 0: with 9 references, event 9 reads refs[8] and
    // event 10 is refused. The test for less than 1 comes first, before the cast to an unsigned
    // type.
    if (thisEventId < 1 || size_t(thisEventId) > refs.size()) {
        engine::Log::Error("EventMenuInfor: event ", thisEventId, " is outside the ", refs.size(),
                           " content references");
        return {};
    }
    return refs[size_t(thisEventId) - 1];
}

engine::Routine EventMenuInfor::Play() {
    engine::Ref<PopupController> popups = PopupController::Instance();
    if (!popups || !popups->IsInternetAvailable()) co_return;  // it has opened the no-internet popup
    const std::string reference = ContentReference();
    if (reference.empty()) co_return;
    auto check = AddressableManager::IsAssetDownloaded(reference);
    co_await engine::WaitFor(check);
    if (check->downloaded) {
        NextToScenePlay();
        co_return;
    }
    engine::Ref<AddressableManager> content = AddressableManager::instance;
    if (!content) {
        DownloadFailed("no content service");
        co_return;
    }
    popups->ShowPopup(PopupName::PopupDownloadContent, false, 0);
    // Looked up after ShowPopup, so it can find a popup which that call brings up; with no
    // instance the download runs without a progress callback.
    engine::Ref<PopupDownloadContent> popup = PopupDownloadContent::instance;
    std::shared_ptr<ContentDownload> download;
    try {
        download =
            content->DownLoadNotUser(reference, popup ? popup->GetProgressCallback() : nullptr, nullptr);
    } catch (const std::exception& e) {
        // An exception leaves download null and so takes the same path as a download that did not
        // start.
        download.reset();
        engine::Log::Error("EventMenuInfor: the download of ", reference, " threw: ", e.what());
    }
    if (!download) {
        CloseDownloadPopup();
        DownloadFailed("the download did not start");
        co_return;
    }
    co_await engine::WaitFor(download);
    // Closed before the result is read, so the popup goes on success and failure alike.
    CloseDownloadPopup();
    if (!download->succeeded) {
        DownloadFailed(download->error.empty() ? "unknown" : download->error);
        co_return;
    }
    NextToScenePlay();
}

void EventMenuInfor::DownloadFailed(const std::string& why) {
    engine::Log::Warning("EventMenuInfor: event ", thisEventId, " not started, its content failed: ", why);
    ShowFor(downloadFailed, kFailedNoticeSeconds, failedTimer_);
}

void EventMenuInfor::NextToScenePlay() {
    engine::Ref<LoadSceneManager> loader = LoadSceneManager::Instance();
    // Tested before anything is written, so a tap during a scene change leaves the event index,
    // music and analytics untouched.
    if (!loader || loader->IsChangingScene()) return;
    // Written before the load: PopupEventLose reads both in Awake to find its event.
    if (DataManager::instance) {
        DataManager::instance->isEventMap = true;
        DataManager::instance->eventMapIndex = thisEventId;
    }
    if (engine::Ref<AudioSystem> audio = AudioSystem::Instance()) {
        audio->PlayButton();
        audio->StopMusic();
    }
    Analytics::LogEvent(PlayEventName(thisEventId));
    loader->LoadScene(LoadSceneManager::kScenePlay, kLevelLoadSeconds, true);
}

void EventMenuInfor::ShowNotiMapNotUnlock() {
    ShowFor(comingSoon, kComingSoonSeconds, comingSoonTimer_);
}

void EventMenuInfor::ShowFor(const engine::Ref<engine::GameObject>& notice, float seconds,
                             engine::TweenHandle& timer) {
    if (!notice) return;
    notice->SetActive(true);
    // Restarts the count for a notice already showing: raised again after 1 s, a 1.5 s notice goes
    // at 2.5 s rather than 1.5 s.
    timer.Kill();
    // The callback outlives this call, so it captures its own Ref and not the reference parameter.
    engine::Ref<engine::GameObject> shown = notice;
    timer = engine::Tween::DelayedCall(
        gameObject(), seconds,
        [shown] {
            if (shown) shown->SetActive(false);
        },
        true);
}

ENGINE_COMPONENT(EventMenuInfor)
ENGINE_METHOD(EventMenuInfor, CheckState)
ENGINE_METHOD(EventMenuInfor, ShowNotiMapNotUnlock)
ENGINE_METHOD(EventMenuInfor, OnPlayButtonClick)

}  // namespace game
