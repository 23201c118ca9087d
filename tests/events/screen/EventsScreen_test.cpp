// The events screen on the game's own content, arrived in the menu and slid to the events screen:
// buying an event, playing it with its content cached, fetched or failing, offline, and the tabs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PopupController.h"
#include "core/ResManager.h"
#include "engine/data/Preferences.h"
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"
#include "events/AddressableManager.h"
#include "events/DailyEventsManagerTemp.h"
#include "events/EventMenuInfor.h"
#include "events/EventTabControl.h"
#include "menu/MenuTest.h"
#include "rewards/PopupDownloadContent.h"
#include "services/Analytics.h"
#include "services/InternetTracking.h"
#include "support/Files.h"

namespace {

using game::AddressableManager;
using game::EventMenuInfor;
using game::PopupName;

// Pager position that Open slides to; the tab test also leaves for position 2 and comes back here
// to make the screen show again.
constexpr int kEventsScreen = 3;

// Shared setup and lookups for the tests below. Open comes first, since Cell and Unlock need the
// cells it brings up; Unlock and Script then prepare an event before its play button is clicked.
// Popup, Shown, PlayLines and StoredCoins read the result from the scene, the analytics file and
// the save.
class EventsScreenTest : public menu_tests::MenuTest {
protected:
    // The scripted outcome is static state that outlives the fixture, so it is cleared here;
    // otherwise the next test would start with this one's content result.
    ~EventsScreenTest() override { AddressableManager::Script(std::nullopt); }

    // In the menu, online, with coins, on the events screen with its cells popped in.
    void Open(int coins = 1000) {
        Arrive();
        engine::Device::Get().SetNetworkReachable(true);
        // The probe result must be in place before CheckConnected runs, so that the check finds
        // the game online.
        game::InternetTracking::instance->SetProbeResult(true);
        game::InternetTracking::instance->CheckConnected();
        Record().coin = coins;
        Pager()->SetPositionStart(kEventsScreen);
        // Cells start 0.12 s apart, so the eighth starts about 0.84 s after the first; 2.5 s
        // leaves time for it to reach full size before anything is tapped.
        app.RunFor(2.5);
    }
    // Call it before the play tap. Script(true) stands for cached content, Script(false, true) for
    // a fetch that works and Script(false, false) for one that fails; a later call replaces the
    // earlier script.
    void Script(bool downloaded, bool downloadSucceeds = true) {
        AddressableManager::Scripted scripted;
        scripted.downloaded = downloaded;
        scripted.downloadSucceeds = downloadSucceeds;
        scripted.mapTemplate = "LevelScreen/CompassNeedle";  // any small template stands in for the map
        AddressableManager::Script(scripted);
    }
    engine::Ref<EventMenuInfor> Cell(int event) {
        for (EventMenuInfor* c : engine::FindObjectsOfType<EventMenuInfor>(true))
            if (c->thisEventId == event) return engine::Ref<EventMenuInfor>(c);
        // An empty reference when no cell carries the number. Most callers dereference the result
        // unchecked, so they must ask for an event that has a cell.
        return {};
    }
    // An empty reference counts as not shown, and so does an object that is active itself under an
    // inactive parent.
    static bool Shown(const engine::Ref<engine::Button>& b) {
        return b && b->gameObject().activeInHierarchy();
    }
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }
    // Null when no such popup hangs directly under the controller. A popup that is closing is
    // still found until its object is gone, which is why tests run on for a while before expecting
    // null.
    engine::Transform* Popup(PopupName name) {
        return game::PopupController::Instance()->transform().Find(game::PopupNameText(name) + "(Clone)");
    }
    // Open popups, not counting their dimmers.
    int Popups() { return int(engine::FindObjectsOfType<game::Popup>().size()); }
    // The key's presence alone means bought; its value tells bought (0) from won (1).
    bool Unlocked(int event) {
        return engine::Preferences::Default().HasKey(EventMenuInfor::UnlockKey(event));
    }
    // Writes the key without any payment, then has the cell reread its state so that its play
    // button can be clicked.
    void Unlock(int event) {
        engine::Preferences::Default().SetInt(EventMenuInfor::UnlockKey(event), 0);
        Cell(event)->CheckState();
    }
    // Counts the name with its quotes in the analytics file, so "play_event" does not also count
    // lines for "play_event_trangden".
    int PlayLines(const std::string& name) {
        std::string text = engine_tests::ReadText(game::Analytics::FilePath());
        int n = 0;
        for (size_t at = text.find("\"" + name + "\""); at != std::string::npos;
             at = text.find("\"" + name + "\"", at + 1))
            ++n;
        return n;
    }
    bool Changing() { return game::LoadSceneManager::Instance()->IsChangingScene(); }
    // Reads the save from disk into a fresh object; Record() would show only the coins in memory
    // and could not prove they were stored.
    int StoredCoins() {
        game::GameData stored;
        EXPECT_TRUE(engine::SaveStore::Default().LoadFields("DataSave", stored));
        return stored.coin;
    }
};

TEST_F(EventsScreenTest, TheListShowsEveryEventInOrderLockedWithItsPayButtonAndMarksAnEventPlay) {
    Open();
    EXPECT_TRUE(game::DataManager::instance->isEventMap) << "set as the screen shows";
    auto manager = engine::FindObjectOfType<game::DailyEventsManagerTemp>();
    ASSERT_TRUE(manager);
    engine::Transform& content = *manager->container;
    ASSERT_EQ(content.childCount(), 8);
    for (int i = 0; i < 8; ++i) {
        auto* cell = content.GetChild(i)->gameObject().GetComponent<EventMenuInfor>();
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->thisEventId, i + 1);
        EXPECT_EQ(cell->title->text, cell->dataSo->mapName);
        EXPECT_TRUE(cell->eventImage->sprite) << "the placeholder while the card has no picture";
        EXPECT_TRUE(Shown(cell->payButton) && Shown(cell->lockMask)) << "event " << i + 1;
        EXPECT_FALSE(Shown(cell->playButton)) << "event " << i + 1;
    }
}

TEST_F(EventsScreenTest, BuyingChargesTheCoinsOnceSavesThemWithTheKeyAndShowsPlayAtOnce) {
    Open();
    struct Case {
        int event, coins;
        bool bought;
    };
    // The price is 250: the first case has exactly enough and ends at 0, the second is one coin
    // short, and the third goes from 600 to 350. Event 1 is refused first and then bought, so a
    // refusal must leave it buyable.
    for (Case c : {Case{2, 250, true}, Case{1, 249, false}, Case{1, 600, true}}) {
        SCOPED_TRACE(c.coins);
        Record().coin = c.coins;
        auto cell = Cell(c.event);
        ASSERT_TRUE(app.Click("Event" + std::to_string(c.event) + "/BtnPay"));
        app.RunFor(0.6);
        ASSERT_TRUE(Popup(PopupName::PopupUnlockEvent));
        // Two taps on the buy button, the second while the popup is already on its way out.
        ASSERT_TRUE(app.Click("PopupUnlockEvent/Panel/BtnUnlock"));
        // The popup is looked up again without a null check: no time has run since the first tap,
        // so its object is still there even when it is closing.
        app.Tap(Popup(PopupName::PopupUnlockEvent)->Find("Panel/BtnUnlock")->gameObject());
        EXPECT_EQ(Unlocked(c.event), c.bought);
        EXPECT_EQ(Record().coin, c.bought ? c.coins - 250 : c.coins) << "charged once at most";
        if (c.bought) {
            // The default of -1 keeps a missing key from passing as the stored 0.
            EXPECT_EQ(engine::Preferences::Default().GetInt(EventMenuInfor::UnlockKey(c.event), -1), 0);
            EXPECT_EQ(StoredCoins(), c.coins - 250) << "the payment is on disk with the key";
            EXPECT_TRUE(Shown(cell->playButton));
            EXPECT_FALSE(Shown(cell->payButton) || Shown(cell->lockMask));
            app.RunFor(1.2);
            EXPECT_FALSE(Popup(PopupName::PopupUnlockEvent));
        } else {
            EXPECT_TRUE(Popup(PopupName::PopupOutOfCoin)) << "on top of the unlock popup";
            EXPECT_TRUE(Popup(PopupName::PopupUnlockEvent));
            EXPECT_TRUE(Shown(cell->payButton));
            app.RunFor(0.6);
            // The out-of-coin popup lies on top, so it is closed before the unlock popup beneath
            // it.
            ASSERT_TRUE(app.Click("PopupOutOfCoin/Panel/BtnClose"));
            app.RunFor(1.2);
            ASSERT_TRUE(app.Click("PopupUnlockEvent/Panel/BtnClose"));
            app.RunFor(1.2);
            EXPECT_EQ(Popups(), 0);
        }
    }
    EXPECT_FALSE(Unlocked(3) || Unlocked(8)) << "only the events bought";
}

TEST_F(EventsScreenTest, PlayingCachedContentLoadsTheLevelWithThatEventOnceWithoutADownload) {
    Open();
    Unlock(2);
    Script(true);
    ASSERT_TRUE(app.Click("Event2/BtnPlay"));
    app.Tap(Cell(2)->playButton->gameObject());  // a double tap
    int downloads = 0;
    ASSERT_TRUE(RunUntil([&] {
        // Looked for at every poll, because a popup that opened and closed before the level
        // arrived would be missed by a single check at the end.
        downloads += Popup(PopupName::PopupDownloadContent) != nullptr;
        return ActiveScene() == "ScenePlay";
    }));
    EXPECT_EQ(downloads, 0);
    EXPECT_TRUE(game::DataManager::instance->isEventMap);
    EXPECT_EQ(game::DataManager::instance->eventMapIndex, 2);
    EXPECT_EQ(PlayLines("play_event"), 1) << "one play, one scene change";
}

TEST_F(EventsScreenTest, PlayingMissingContentShowsTheDownloadWithItsProgressThenTheLevel) {
    Open();
    Unlock(1);
    Script(false, true);
    ASSERT_TRUE(app.Click("Event1/BtnPlay"));
    std::vector<std::string> seen;
    ASSERT_TRUE(RunUntil([&] {
        if (Popup(PopupName::PopupDownloadContent)) {
            std::string text = game::PopupDownloadContent::instance->downloadPercentText->text;
            // A text is kept only when it differs from the last one, so polls reading 0%, 0%, 100%
            // give two entries.
            if (seen.empty() || seen.back() != text) seen.push_back(text);
        }
        return Changing();
    }));
    EXPECT_EQ(seen, (std::vector<std::string>{"0%", "100%"}));
    EXPECT_EQ(game::DataManager::instance->eventMapIndex, 1);
    // The wait above ends as soon as the scene change begins, when the popup may still be closing.
    app.RunFor(1.2);
    EXPECT_FALSE(Popup(PopupName::PopupDownloadContent)) << "closed once the content is in";
}

TEST_F(EventsScreenTest, AFailedDownloadClosesThePopupTellsThePlayerAndStaysInTheMenu) {
    Open();
    Unlock(1);
    Script(false, false);
    auto cell = Cell(1);
    ASSERT_TRUE(app.Click("Event1/BtnPlay"));
    // Long enough for the popup to be gone, yet short enough that the failure notice is still up;
    // the 3 s further down outlast the notice.
    app.RunFor(1.5);
    EXPECT_FALSE(Popup(PopupName::PopupDownloadContent));
    EXPECT_TRUE(Shown(cell->downloadFailed));
    // The controller's own count must fall back too, not just the popup's object disappear.
    EXPECT_EQ(game::PopupController::Instance()->countPopupShow, 0);
    app.RunFor(3);
    EXPECT_FALSE(Changing());
    EXPECT_EQ(ActiveScene(), "SceneMenu");
    EXPECT_FALSE(Shown(cell->downloadFailed)) << "the notice goes by itself";
    EXPECT_EQ(PlayLines("play_event"), 0);

    // The player may try again, and this time it works.
    Script(false, true);
    // A second tap on the same cell shows that the failure left nothing behind that blocks another
    // attempt.
    ASSERT_TRUE(app.Click("Event1/BtnPlay"));
    EXPECT_TRUE(RunUntil([&] { return Changing(); }, 3));
}

TEST_F(EventsScreenTest, OfflineOnlyTheNoInternetPopupOpens) {
    Open();
    Unlock(1);
    // The content is scripted as cached, so the missing network is the only thing that can stop
    // the level from loading.
    Script(true);
    engine::Device::Get().SetNetworkReachable(false);
    ASSERT_TRUE(app.Click("Event1/BtnPlay"));
    app.RunFor(1);
    EXPECT_TRUE(Popup(PopupName::PopupNoInternet));
    EXPECT_EQ(Popups(), 1);
    EXPECT_FALSE(Changing());
}

TEST_F(EventsScreenTest, EachEventPlaysUnderItsAnalyticsNameAndAnEventWithoutContentIsRefused) {
    Open();
    Script(true);
    // The shipped cards stop at 8; event 9 borrows event 8's cell with a content reference of its own.
    game::ResManager::Instance()->mapEvents.push_back("Event9");
    struct Case {
        int event;
        const char* analytics;  // empty: refused
    };
    for (Case c : {Case{8, "play_event"}, Case{9, "play_event_trangden"}, Case{20, ""}}) {
        SCOPED_TRACE(c.event);
        // Looked up anew each round: the previous round gave its cell another number, and
        // returning to the menu brings a fresh cell 8.
        auto cell = Cell(8);
        cell->thisEventId = c.event;
        const int before = PlayLines(c.analytics);
        // No event is unlocked in this test, so the play button is hidden; the handler is called
        // directly instead of through a click.
        cell->OnPlayButtonClick();
        app.RunFor(0.5);
        if (*c.analytics == '\0') {
            EXPECT_FALSE(Changing());
            // The eight shipped references plus the one added above make 9, so event 9 is accepted
            // and 20 is refused.
            EXPECT_TRUE(
                app.log().Contains(engine::LogLevel::Error, "event 20 is outside the 9 content references"));
            continue;
        }
        EXPECT_EQ(PlayLines(c.analytics), before + 1);
        EXPECT_EQ(game::DataManager::instance->eventMapIndex, c.event);
        // The new scene can be active while the change is still running, so both are awaited
        // before the next load is asked for.
        ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "ScenePlay" && !Changing(); }));
        game::LoadSceneManager::Instance()->LoadScene(game::LoadSceneManager::kSceneMenu, 1, false);
        ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "SceneMenu" && !Changing(); }));
        Pager()->SetPositionStart(kEventsScreen);
        app.RunFor(2.5);
    }
}

TEST_F(EventsScreenTest, TheTabsSwapPagesAndTheSecondListsTheEventsWon) {
    // Written before Open, so the screen first shows with event 2 won and event 4 only bought;
    // Unlock cannot be used yet because there are no cells.
    engine::Preferences::Default().SetInt(EventMenuInfor::UnlockKey(2), 1);
    engine::Preferences::Default().SetInt(EventMenuInfor::UnlockKey(4), 0);
    Open();
    auto tabs = engine::FindObjectOfType<game::EventTabControl>();
    ASSERT_TRUE(tabs);
    EXPECT_TRUE(tabs->screent1->gameObject().activeSelf());
    EXPECT_FALSE(tabs->screent2->gameObject().activeSelf());
    // The open page's own tab button is the one that cannot be pressed.
    EXPECT_FALSE(tabs->btnScreent1->interactable);

    ASSERT_TRUE(app.Click("EventsScreen/BtnTab2"));
    app.RunFor(0.5);
    EXPECT_FALSE(tabs->screent1->gameObject().activeSelf()) << "shrunk away";
    EXPECT_TRUE(tabs->screent2->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(tabs->screent2->anchoredPosition().x, 0);
    EXPECT_FALSE(tabs->btnScreent2->interactable);
    EXPECT_TRUE(tabs->btnScreent1->interactable);
    EXPECT_FLOAT_EQ(tabs->btnScreent1->transform().localScale().x, game::EventTabControl::kSmallTab);
    EXPECT_EQ(tabs->imgBtn2->color, tabs->color);
    auto won = app.Find("WonList");
    ASSERT_TRUE(won);
    // The whole text must equal event 2's name, so a list that also held event 4 would fail.
    EXPECT_EQ(won->GetComponent<engine::Text>()->text, Cell(2)->dataSo->mapName) << "won, not merely bought";

    // Away and back: the screen opens on the event list again.
    Pager()->SetPositionStart(2);
    app.RunFor(0.5);
    Pager()->SetPositionStart(kEventsScreen);
    app.RunFor(0.5);
    EXPECT_TRUE(tabs->screent1->gameObject().activeSelf());
    EXPECT_FALSE(tabs->screent2->gameObject().activeSelf());
    EXPECT_TRUE(tabs->onScreen1());
}

}  // namespace
