/*
 * Takes the host out of an address with curl's own parser, then judges it as text and as a binary
 * address. IsReachable asks the Device setting first, then IsLoopback, then the interface check,
 * and stops at the first that settles it.
 */
#include "engine/net/Reachability.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <strings.h>

#include <cstring>
#include <memory>

#include "engine/platform/Device.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

// The host as curl reads the address (so both agree), without IPv6 brackets; empty when unreadable.
std::string HostOf(const std::string& url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK)
        return {};
    // Copied before curl_free, since curl allocated the text.
    std::string out = host;
    curl_free(host);
    if (out.size() >= 2 && out.front() == '[' && out.back() == ']') out = out.substr(1, out.size() - 2);
    return out;
}

bool IsLoopbackIpv4(const in_addr& a) {
    return (ntohl(a.s_addr) >> 24) == 127;
}

}  // namespace

bool Reachability::IsLoopback(const std::string& url) {
    std::string host = HostOf(url);
    if (host.empty()) return false;
    if (strcasecmp(host.c_str(), "localhost") == 0) return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return IsLoopbackIpv4(v4);
    in6_addr v6{};
    if (inet_pton(AF_INET6, host.c_str(), &v6) != 1) return false;
    if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
    if (!IN6_IS_ADDR_V4MAPPED(&v6)) return false;
    std::memcpy(&v4.s_addr, &v6.s6_addr[12], 4);
    return IsLoopbackIpv4(v4);
}

bool Reachability::IsReachable(const std::string& url) {
    if (Runtime* runtime = Runtime::TryCurrent())
        if (const Device* device = runtime->FindService<Device>())
            if (auto setting = device->networkReachableSetting()) return *setting;
    return IsLoopback(url) || Device::HasNetworkInterface();
}

}  // namespace engine
