/*
 * Checks the device service: its replaceable clock, the filter on addresses it may open, percent
 * encoding, and its screen, haptics and network settings. Each test gets its own runtime on a fake
 * clock and a log sink that captures what the service writes. The runtime is headless, so opened
 * addresses and vibrations are only recorded and can be read back.
 */
#include "engine/platform/Device.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/Display.h"
#include "engine/runtime/Log.h"

namespace engine_tests {
namespace {

using engine::DateTime;
using engine::Device;
using engine::LogLevel;

class DeviceTest : public testing::Test {
protected:
    DeviceTest() { engine::Log::AddSink(log); }
    ~DeviceTest() override {
        // The runtime goes first, so lines logged during its shutdown still reach the sink.
        runtime.reset();
        engine::Log::RemoveSink(log);
    }
    Device& device() { return runtime->Service<Device>(); }

    // Declared before the runtime, which is built from it, because members are initialised in this
    // order and destroyed in reverse.
    engine::FakeClock clock;
    std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();
    std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>(clock);
};

TEST_F(DeviceTest, TheClockIsInjectedAndFakeTimeAddsUpFractions) {
    auto fake = std::make_shared<engine::FakeDeviceClock>(DateTime{2024, 5, 31, 23, 59, 59});
    device().SetClock(fake);
    EXPECT_EQ(device().Now(), (DateTime{2024, 5, 31, 23, 59, 59}));
    fake->Advance(0.6);
    EXPECT_EQ(device().Now().second, 59);
    // 0.6 twice makes 1.2 seconds. The first call stays within second 59, and the second carries
    // through minute, hour, day and month into June. Dropping the fraction each time would leave
    // the clock standing.
    fake->Advance(0.6);
    EXPECT_EQ(device().Now(), (DateTime{2024, 6, 1, 0, 0, 0}));
    fake->Set({2030, 1, 1});
    EXPECT_EQ(device().Now(), (DateTime{2030, 1, 1}));

    device().SetClock(nullptr);  // the machine's clock again
    EXPECT_TRUE(device().Now().IsValid());
    EXPECT_GE(device().Now().year, 2024);
}

TEST_F(DeviceTest, OnlyMailHttpsAndStoreAddressesOpen) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"mailto:support@example.com?subject=Hi%20there&body=Line%0A2", true},
        {"https://example.com/page?q=1", true},
        {"HTTPS://example.com", true},
        {"market://details?id=com.example.game", true},
        {"http://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.com", false},
        {":nothing", false},
        {"", false},
        {"mailto:", false},
        {"https://", false},
        {"https:example.com", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--flag", false},
        {"mailto:a@example.com?body=\xC3\xA9", false},
        {" https://example.com", false},
        {"https://example.com; rm -rf ~", false},
    };
    int refused = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Device::IsAllowedURL(c.url), c.allowed);
        EXPECT_EQ(device().OpenURL(c.url), c.allowed);
        refused += c.allowed ? 0 : 1;
        // Each refusal by OpenURL logs exactly one error, while IsAllowedURL and accepted
        // addresses log none.
        EXPECT_EQ(log->Count(LogLevel::Error), refused);
    }
    ASSERT_EQ(device().openedURLs().size(), 4u);  // recorded, not opened: the run is headless
    EXPECT_EQ(device().openedURLs()[3], "market://details?id=com.example.game");
    // A refused address must not be repeated in the log. The file address from the table serves as
    // the sample.
    for (const auto& line : log->Lines()) EXPECT_EQ(line.message.find("passwd"), std::string::npos);
}

TEST_F(DeviceTest, PercentEncodingKeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(Device::PercentEncode("Question on this game"), "Question%20on%20this%20game");
    EXPECT_EQ(Device::PercentEncode("a&b=c?d#e/f"), "a%26b%3Dc%3Fd%23e%2Ff");
    EXPECT_EQ(Device::PercentEncode("line\nnext"), "line%0Anext");
    // Encoding works on UTF-8 bytes, so this one letter becomes two escapes.
    EXPECT_EQ(Device::PercentEncode("é"), "%C3%A9");
    EXPECT_EQ(Device::PercentEncode("A-z_0.9~"), "A-z_0.9~");
}

TEST_F(DeviceTest, ScreenHapticsAndReachabilityFollowTheirSettings) {
    auto& display = runtime->Service<engine::Display>();
    display.width = 1080;
    display.height = 1920;
    EXPECT_EQ(device().screenWidth(), 1080);
    EXPECT_EQ(device().screenHeight(), 1920);
    EXPECT_FALSE(device().isTablet());
    // The tablet flag is set by hand and does not follow from the display size.
    device().SetTablet(true);
    EXPECT_TRUE(device().isTablet());

    device().Vibrate();
    device().Vibrate();
    EXPECT_EQ(device().hapticPulses(), 2);

    device().SetNetworkReachable(false);
    EXPECT_FALSE(device().IsNetworkReachable());
    device().SetNetworkReachable(true);
    EXPECT_TRUE(device().IsNetworkReachable());
    // An empty optional drops the forced answer, and the service asks the machine again. The
    // expected value is read the same way, so the test holds with or without a network.
    device().SetNetworkReachable(std::nullopt);
    EXPECT_EQ(device().IsNetworkReachable(), Device::HasNetworkInterface());
    // None of these settings may write to the log.
    EXPECT_EQ(log->Lines().size(), 0u);
}

}  // namespace
}  // namespace engine_tests
