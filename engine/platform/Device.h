#pragma once
// The phone's services as a desktop has them: local clock, screen, opening addresses, haptics and
// network reachability. Headless runs record what would have reached the device.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DeviceClock.h"
#include "engine/runtime/Runtime.h"

struct _SDL_Haptic;

namespace engine {

class Device : public RuntimeService {
public:
    explicit Device(Runtime& runtime);
    ~Device() override;

    static Device& Get() { return Runtime::Current().Service<Device>(); }

    // Local date and time from the injected clock (the machine's unless set).
    DateTime Now() const { return clock_->Now(); }
    const DeviceClock& clock() const { return *clock_; }
    void SetClock(std::shared_ptr<DeviceClock> clock);  // null: the machine's again

    // The app's name as the platform reports it: the host's title.
    const std::string& productName() const { return productName_; }
    void SetProductName(std::string name) { productName_ = std::move(name); }

    // Pixels of the display (the window, or the headless surface).
    int screenWidth() const;
    int screenHeight() const;
    // A desktop has no screen-size class: whether to lay out as on a tablet is a setting.
    bool isTablet() const { return tablet_; }
    void SetTablet(bool tablet) { tablet_ = tablet; }

    // Opens a "mailto:", "https:" or store ("market:") address through SDL in a window, never through a
    // shell; every other address is refused with an error line. Headless runs only record it.
    bool OpenURL(const std::string& url);
    // Whether OpenURL would take the address; `reason` says why not.
    static bool IsAllowedURL(std::string_view url, std::string* reason = nullptr);
    const std::vector<std::string>& openedURLs() const { return openedURLs_; }
    // RFC 3986: everything but letters, digits and "-._~" as %XX, for mailto subjects and bodies.
    static std::string PercentEncode(std::string_view text);

    // One light pulse: SDL's first haptic device when the window has one. Counted either way.
    void Vibrate();
    int hapticPulses() const { return hapticPulses_; }

    // Whether the network can be reached: a test's setting, else whether a non-loopback interface is
    // up with an address. Sends nothing.
    bool IsNetworkReachable() const;
    void SetNetworkReachable(std::optional<bool> reachable) { reachable_ = reachable; }
    std::optional<bool> networkReachableSetting() const { return reachable_; }
    static bool HasNetworkInterface();

private:
    bool Headless() const;

    Runtime& runtime_;  // the owner of this service
    std::shared_ptr<DeviceClock> clock_;
    std::string productName_;
    bool tablet_ = false;
    std::vector<std::string> openedURLs_;
    int hapticPulses_ = 0;
    bool hapticTried_ = false;
    _SDL_Haptic* haptic_ = nullptr;
    std::optional<bool> reachable_;
};

}  // namespace engine
