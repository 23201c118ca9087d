#pragma once
// The notifications of the game's own plugin. At every start it posts one at once and, at the first
// start of a calendar day, schedules two special reminders for the next day; at quit it schedules the
// comeback reminders three to twenty-eight days on, at 20:00. The ids it scheduled are stored, so each
// new schedule cancels the last one first.
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/platform/DateTime.h"

namespace game {

class GameNotificationManager : public MonoSingleton<GameNotificationManager> {
public:
    static constexpr const char* title = "Zada do!";
    // The day of the last daily pair, as "MM/dd/yyyy" whatever the device's region.
    static constexpr const char* kLastLoginKey = "last_time_login";

    // The midday-or-evening push at quit draws among the first seven only.
    std::vector<std::string> pushTexts{
        " Ready to uncover secrets? Your next adventure awaits!",
        " New level unlocked! Dive in and start searching!",
        " Special event happening now! Don’t miss out on exclusive rewards!",
        " Explore new worlds and hidden locations in today’s update!",
        "🐾Capybara! capybara! capybara! where you at ? Help me to find them, please? ",
        " Treasure chests are waiting for you; can you find them?",
        " Spin the wheel for surprise hints and extra boosts!",
        " What’s hiding in the stars? Find out now!",
        "👉👈 Long time no see ! play and relax with us Darling ",
        "⏱️ Tic tac tic tac ! you've been away for 3 days, come back and play with us",
        "🤚 Good morning mate ! Let's adventure into the world of hidden objects ",
        "🌜 Good evening mate ! Relax and chill with us after a long working day ",
    };
    // In scheduling order, 3, 5, 7, 14 and 28 days on.
    std::vector<std::string> comebackTexts{
        "You have been away for 3 days, come back and play with us! 😞",
        "You have been away from home for 5 days we miss you so much! 😔",
        "You have been away for 7 days, Whether in the wind or rain, Color Brell will always wait for you in "
        "place, 😖",
        "You have been away for 14 days, ring brell seem to be blow up without you, 😫",
        "You have been away atleast 28 days, Long time no see? Have you forgot me? 😭",
    };

    // A normal push through the plugin.
    void ScheduleLocalNotification(const std::string& title, const std::string& message, int delaySec,
                                   const std::string& callBack);
    // Cancels the stored schedule, then a push drawn from pushTexts 5 seconds on.
    void SendNotification_12h_to_20h();
    // Cancels the stored schedule, then the five comebacks at 20:00 of the day that the next whole hour
    // falls on, plus 3, 5, 7, 14 and 28 days.
    void SendNotificationAfterTotalDays();

    // Seconds from now to that 20:00; negative after 20:00 up to 23:00.
    static int SecondsToComebackBase(const engine::DateTime& now);

protected:
    void Start() override;
    void OnApplicationQuit() override;

private:
    // Whether the daily pair is already scheduled for today.
    static bool ScheduledToday(const engine::DateTime& today);
};

}  // namespace game
