#pragma once
// The local notifications of the phone's own service. At start it asks for the permission to post,
// registers the two channels, dates nine reminders from that moment (four daily ones at a drawn hour,
// five comebacks up to four weeks on) and clears what an earlier run left. Each trip to the background
// replaces the whole set: a reminder 20 seconds on, then the nine whose time has not passed yet.
// Made in the start-up scene and kept across scene loads.
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Routine.h"

namespace game {

class AndroidNotifications : public engine::Component {
public:
    static constexpr const char* dailyNotiID = "DAILY_NOTIFICATIONS";
    static constexpr const char* totalDaysNotiID = "AFTER_TOTAL_DAYS_NOTIFICATIONS";
    static constexpr int kFirstHour = 12, kLastHour = 20;  // the daily reminders' hour is drawn in this range
    static constexpr int kVeryFirstDelay = 20;             // seconds after going to the background

    std::vector<std::string> notificationTexts{
        "🕵️♂️ Ready to uncover secrets? Your next adventure awaits!",
        " ⏰New level unlocked! Dive in and start searching!",
        "🎁 Log in now to claim your daily mystery box!",
        "✨ Special event happening now! Don’t miss out on exclusive rewards!",
        "🌍 Explore new worlds and hidden locations in today’s update!",
        "🐾Capybara! capybara! capybara! where you at ? Help me to find them, please? ",
        "💎 Treasure chests are waiting for you; can you find them?",
        " 🔄Spin the wheel for surprise hints and extra boosts!",
        "🌠 What’s hiding in the stars? Find out now!",
        " 👉👈Long time no see ! play and relax with us Darling ",
        "⏱️ Tic tac tic tac ! you've been away for 3 days, come back and play with us",
        " 🤚Good morning mate ! Let's adventure into the world of hidden objects ",
        "🌜 Good evening mate ! Relax and chill with us after a long working day ",
        " Welcome ! Enjoy your time in our world ",
    };

    engine::LocalNotification veryFirst;
    engine::LocalNotification currentDay, firstDay, secondDay, thirdDay;
    engine::LocalNotification firstTotal, secondTotal, thirdTotal, fourthTotal, fifthTotal;

    // Cancels every notification of the app, then sends veryFirst and the nine dated records, skipping
    // those whose time has come already (they would show at once, while the player just left).
    void SendNotification();
    // Asks for the permission and waits a frame at a time while the answer is pending.
    engine::Routine RequestNotificationPermission();

    // The first daily time: today at hour, or tomorrow when that is already past.
    static engine::DateTime FirstDailyTime(const engine::DateTime& now, int hour);

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::LocalNotification Record(int textIndex, const engine::DateTime& fireTime) const;
};

}  // namespace game
