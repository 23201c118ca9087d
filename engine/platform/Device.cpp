/*
 * Answers screen, address, haptic and network requests through SDL and the system's interface
 * list. OpenURL and Vibrate share one pattern: they record the request, stop there when Headless()
 * says so, and otherwise call SDL. Addresses must first pass IsAllowedURL, which also words the
 * reason for a refusal. The haptic device is opened by the first pulse in a window and kept until
 * the destructor.
 */
#include "engine/platform/Device.h"

#include <SDL2/SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/platform/Display.h"
#include "engine/runtime/Log.h"

namespace engine {

namespace {
// Lower case, since IsAllowedURL lowers the scheme before looking it up here.
constexpr std::array<std::string_view, 3> kSchemes = {"mailto", "https", "market"};
constexpr float kPulseStrength = 0.35f;  // 0..1
constexpr Uint32 kPulseLength = 40;      // milliseconds

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

bool IsSchemeChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}
}  // namespace

Device::Device(Runtime& runtime) : runtime_(runtime), clock_(std::make_shared<RealDeviceClock>()) {}

Device::~Device() {
    // The device must close before its subsystem shuts down.
    if (haptic_) SDL_HapticClose(haptic_);
    if (hapticTried_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Device::SetClock(std::shared_ptr<DeviceClock> clock) {
    clock_ = clock ? std::move(clock) : std::make_shared<RealDeviceClock>();
}

bool Device::Headless() const {
    // A runtime without a Display counts as headless, so OpenURL and Vibrate then stay away from
    // SDL.
    const Display* display = runtime_.FindService<Display>();
    return !display || display->headless;
}

int Device::screenWidth() const {
    return runtime_.Service<Display>().width;
}
int Device::screenHeight() const {
    return runtime_.Service<Display>().height;
}

bool Device::IsAllowedURL(std::string_view url, std::string* reason) {
    auto refuse = [&](std::string why) {
        if (reason) *reason = std::move(why);
        return false;
    };
    size_t colon = url.find(':');
    // Without a colon the scheme is empty, and the next test refuses the address.
    std::string_view scheme = url.substr(0, colon == std::string_view::npos ? 0 : colon);
    if (scheme.empty() || !std::all_of(scheme.begin(), scheme.end(), IsSchemeChar))
        return refuse("an address without a scheme");
    std::string lower = Lower(scheme);
    if (std::find(kSchemes.begin(), kSchemes.end(), lower) == kSchemes.end())
        return refuse("the scheme '" + lower + ":' is not allowed");
    std::string_view rest = url.substr(colon + 1);
    if (rest.empty()) return refuse("an empty '" + lower + ":' address");
    // Spaces, control characters and raw non-ASCII bytes belong percent-encoded.
    if (!std::all_of(rest.begin(), rest.end(), [](char c) { return c > ' ' && c < 0x7f; }))
        return refuse("a '" + lower + ":' address with a space, control or non-ASCII character");
    if (lower == "https" && (rest.size() < 3 || rest.substr(0, 2) != "//" || rest[2] == '/'))
        return refuse("an 'https:' address without a host");
    return true;
}

bool Device::OpenURL(const std::string& url) {
    std::string reason;
    if (!IsAllowedURL(url, &reason)) {
        // The address itself is not logged: a mail may carry the player's words.
        Log::Error("Device: refused to open ", reason);
        return false;
    }
    // Recorded before the headless test, so the list also holds addresses that SDL then fails to
    // open, but no refused ones.
    openedURLs_.push_back(url);
    if (Headless()) return true;
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("Device: cannot open the address: ", SDL_GetError());
        return false;
    }
    return true;
}

std::string Device::PercentEncode(std::string_view text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (char ch : text) {
        // Unsigned, or a byte above 0x7f could give a negative index into kHex. A space, 0x20,
        // becomes %20.
        auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

void Device::Vibrate() {
    ++hapticPulses_;
    if (Headless()) return;
    if (!hapticTried_) {
        // Set before the attempt, so a machine without haptics is tried once and later pulses skip
        // the setup.
        hapticTried_ = true;
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
            haptic_ = SDL_HapticOpen(0);
            if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
                // A device that can't rumble is dropped; with the pointer null, later pulses are
                // only counted.
                SDL_HapticClose(haptic_);
                haptic_ = nullptr;
            }
        }
    }
    if (haptic_) SDL_HapticRumblePlay(haptic_, kPulseStrength, kPulseLength);
}

bool Device::HasNetworkInterface() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* i = list; i && !found; i = i->ifa_next) {
        // An entry may carry no address, and the family is read through that pointer below.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK)) continue;
        if (!(i->ifa_flags & IFF_UP) || !(i->ifa_flags & IFF_RUNNING)) continue;
        int family = i->ifa_addr->sa_family;
        found = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return found;
}

bool Device::IsNetworkReachable() const {
    // Tests whether a value was set, not the value: a set false is returned without looking at the
    // interfaces.
    return reachable_ ? *reachable_ : HasNetworkInterface();
}

}  // namespace engine
