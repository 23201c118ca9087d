/*
 * Checks the menu's settings popup: its three mute switches and the feedback button that opens a
 * mail address. The mail text is tested first without a popup, by building an address, cutting its
 * fields out with Field and undoing the escapes with Decode, which must give back the original
 * text. The switches then run through one table, where each entry ties a button to its record
 * flag, its two sprites and a probe of the real output. The last test presses the feedback button
 * offline and then online.
 */
#include "menu/SettingMenu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/ui/Image.h"
#include "menu/FeedbackMail.h"
#include "menu/SettingGame.h"
#include "tests/menu/SettingsTest.h"

namespace {

using game::GameData;
using game::PopupName;

// Only upper-case hex digits count, so an escape such as "%0d" gives -1 and fails in Decode.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Percent-decoding as a mail program does it; a stray '%' or a byte that should have been encoded
// fails the test.
std::string Decode(const std::string& encoded) {
    std::string out;
    for (size_t i = 0; i < encoded.size(); ++i) {
        char c = encoded[i];
        if (c != '%') {
            // Letters, digits and these four marks are the only characters that may stand
            // unescaped. A raw space or '+' fails here.
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) ||
                        std::string("-._~").find(c) != std::string::npos)
                << "unencoded '" << c << "' at " << i;
            out += c;
            continue;
        }
        // Both digits must lie inside the text: "%4" at the very end gives -1 instead of reading
        // past it. For "%0D" the digits are 0 and 13, which make byte 13, and the index then skips
        // both digits.
        int hi = i + 2 < encoded.size() ? HexValue(encoded[i + 1]) : -1;
        int lo = i + 2 < encoded.size() ? HexValue(encoded[i + 2]) : -1;
        EXPECT_TRUE(hi >= 0 && lo >= 0) << "a bad escape at " << i;
        out += char(hi * 16 + lo);
        i += 2;
    }
    return out;
}

// The value of name in a mailto address's query.
std::string Field(const std::string& address, const std::string& name) {
    size_t query = address.find('?');
    if (query == std::string::npos) return "";
    std::string rest = address.substr(query + 1);
    // Walks the pairs between '&' signs. In "subject=A&body=B" the first pair ends at 9, so the
    // next starts at 10. The value is returned still escaped, so that an escaped '&' inside it
    // can't be taken for a separator.
    for (size_t start = 0; start <= rest.size();) {
        size_t end = rest.find('&', start);
        std::string pair = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Including the '=' in a match at position 0 keeps a longer name with the same beginning
        // from matching.
        if (pair.rfind(name + "=", 0) == 0) return pair.substr(name.size() + 1);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return "";
}

TEST(FeedbackMail, SubjectAndBodyComeBackUnchangedFromTheAddress) {
    // The device name mixes the characters that would break a query if left raw ('&', '#', '%',
    // '?', '=') with both kinds of line break and with multi-byte UTF-8.
    game::FeedbackMail::Sender sender{
        "com.example.game", "2.3 (41)", "Pixel 7 & Co",
        "Ann's phone & tablet\r\nline two\n\xC3\xA9t\xC3\xA9 \xE2\x98\x83 100%?#="};
    std::string address = game::FeedbackMail::Address("help@example.com", sender);
    // A reverse search limited to position 0 is a prefix test: it gives 0 on a match and npos
    // otherwise.
    EXPECT_EQ(address.rfind("mailto:help@example.com?subject=", 0), 0u);
    EXPECT_TRUE(engine::Device::IsAllowedURL(address));
    EXPECT_EQ(Decode(Field(address, "subject")), game::FeedbackMail::kSubject);
    std::string body = Decode(Field(address, "body"));
    EXPECT_EQ(body, game::FeedbackMail::Body(sender));
    EXPECT_NE(body.find("\r\nDeviceName: " + sender.deviceName + "\r\nMy question is:\r\n"),
              std::string::npos);
    EXPECT_NE(body.find("Package: com.example.game\r\nVersion: 2.3 (41)\r\nLevel: \r\n"), std::string::npos);
    EXPECT_NE(address.find("%0D%0A"), std::string::npos);  // line breaks as RFC 6068 writes them
    // Every reserved byte of the device name is escaped: the query still has exactly two fields.
    EXPECT_EQ(std::count(address.begin(), address.end(), '&'), 1);
    EXPECT_EQ(std::count(address.begin(), address.end(), '?'), 1);
}

using SettingMenuTest = menu_tests::SettingsTest;

TEST_F(SettingMenuTest, EachSwitchMutesItsOutputShowsItAtOnceAndAtTheNextOpening) {
    // A pointer to member lets one loop read a different flag of the record for each switch.
    struct Switch {
        const char* button;
        bool GameData::*flag;
        const char* on;
        const char* off;
        std::function<bool(game::AudioSystem&)> silenced;  // what the audio does with it
    };
    const std::vector<Switch> switches = {
        {"BtnMusic", &GameData::isMuteMusic, "MusicOn", "MusicOff",
         [](game::AudioSystem&) { return engine::AudioDevice::Get().music().isPaused(); }},
        {"BtnSound", &GameData::isMuteSound, "SoundOn", "SoundOff",
         [](game::AudioSystem& a) {
             // Old plays are cleared so that the last entry belongs to this call. A muted sound is
             // still listed as a play, with its muted mark set.
             engine::AudioDevice::Get().ClearPlays();
             a.PlayButton();
             auto plays = engine::AudioDevice::Get().plays();
             return !plays.empty() && plays.back().muted;
         }},
        {"BtnVibrate", &GameData::isMuteVibrate, "VibrateOn", "VibrateOff",
         [](game::AudioSystem& a) {
             // The pulse count only has meaning as a difference, so it is compared before and
             // after the call.
             int before = engine::Device::Get().hapticPulses();
             a.PlayVibrate();
             return engine::Device::Get().hapticPulses() == before;
         }},
    };
    // A track is started first, so the music switch has something to pause.
    Audio().PlayMusic(Audio().mapMusic[0]);
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.button);
        std::string path = std::string("PopupSettingMenu/Panel/") + s.button;
        engine::Transform* popup = Open(PopupName::PopupSettingMenu);
        ASSERT_NE(popup, nullptr);
        auto* image =
            popup->Find(std::string("Panel/") + s.button)->gameObject().GetComponent<engine::Image>();
        EXPECT_EQ(image->sprite->name(), s.on);
        EXPECT_FALSE(s.silenced(Audio()));

        ASSERT_TRUE(app.Click(path));
        EXPECT_TRUE(Record().*s.flag);
        EXPECT_EQ(image->sprite->name(), s.off);
        EXPECT_TRUE(s.silenced(Audio()));
        ASSERT_TRUE(app.Click("PopupSettingMenu/Panel/BtnClose"));
        app.RunFor(1);
        ASSERT_EQ(Popup("PopupSettingMenu"), nullptr);
        EXPECT_EQ(Count(), 0);

        // The first copy of the popup is gone by now, so the image must be looked up again in the
        // new one. The sprite shown at this opening has to come from the record.
        popup = Open(PopupName::PopupSettingMenu);
        image = popup->Find(std::string("Panel/") + s.button)->gameObject().GetComponent<engine::Image>();
        EXPECT_EQ(image->sprite->name(), s.off);
        // The second press also restores the flag, so the next switch starts from an unmuted
        // record.
        ASSERT_TRUE(app.Click(path));
        EXPECT_FALSE(Record().*s.flag);
        EXPECT_EQ(image->sprite->name(), s.on);
        EXPECT_FALSE(s.silenced(Audio()));
        popup->GetComponent<game::Popup>()->Hide();
        app.RunFor(1);
    }
}

TEST_F(SettingMenuTest, TheFeedbackButtonOpensTheMailOnlineAndTheNoInternetPopupOffline) {
    const auto& opened = engine::Device::Get().openedURLs();
    Open(PopupName::PopupSettingMenu);
    SetOnline(false);
    ASSERT_TRUE(app.Click("PopupSettingMenu/Panel/BtnFeedback"));
    EXPECT_TRUE(opened.empty());
    EXPECT_NE(Popup("PopupNoInternet"), nullptr);
    Popup("PopupNoInternet")->GetComponent<game::Popup>()->Hide();
    app.RunFor(1);

    SetOnline(true);
    ASSERT_TRUE(app.Click("PopupSettingMenu/Panel/BtnFeedback"));
    ASSERT_EQ(opened.size(), 1u);
    // Only the beginning is compared, since the body depends on the device. Spaces appear as
    // "%20".
    EXPECT_EQ(opened[0].rfind("mailto:support@example.com?subject=Question%20on%20this%20Awesome", 0), 0u)
        << opened[0];
    EXPECT_EQ(Popup("PopupNoInternet"), nullptr);
}

}  // namespace
