#pragma once
// The shop and the small popups on the game's own content (the level end's fixture: services, popup
// controller, sound, connectivity, ads), with a device clock the test sets.
#include <memory>
#include <string>

#include "engine/platform/DateTime.h"
#include "engine/platform/Device.h"
#include "engine/platform/DeviceClock.h"
#include "engine/text/Localization.h"
#include "level_screen/LevelEndTest.h"

namespace shop_tests {

class ShopTest : public level_end_tests::LevelEndTest {
protected:
    static constexpr double kGrantSeconds = 8;    // a claim popup's box, fly-in, bursts and hide
    static constexpr double kVideoSeconds = 6.5;  // the stand-in video's countdown, reward and close

    ShopTest() {
        engine::Device::Get().SetClock(clock);
        engine::Localization::Get().Initialize();  // the splash that would is held back
        app.RunFrames(2);
    }

    void SetNow(const engine::DateTime& t) { clock->Set(t); }
    void GoOffline() { engine::Device::Get().SetNetworkReachable(false); }

    std::shared_ptr<engine::FakeDeviceClock> clock =
        std::make_shared<engine::FakeDeviceClock>(engine::DateTime{2024, 3, 7, 18, 5, 9});
};

}  // namespace shop_tests
