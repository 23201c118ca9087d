#pragma once
// Whether the network can be tried before a request, as a phone's reachability check would say.
// Sends nothing.
#include <string>

namespace engine {

class Reachability {
public:
    // A test's answer when it set one (Device::SetNetworkReachable); else true when url is on this
    // machine's loopback or when some interface other than the loopback is up.
    static bool IsReachable(const std::string& url);
    // The address's host is "localhost", in 127.0.0.0/8 or ::1.
    static bool IsLoopback(const std::string& url);
};

}  // namespace engine
