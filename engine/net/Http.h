#pragma once
// The values of one HTTP request: what it may do and how it ended.
#include <cstddef>
#include <functional>
#include <string>

namespace engine {

enum class HttpError {
    None,         // a reply arrived; its status says whether the server was happy
    BadAddress,   // not an http or https address, or a redirect to another scheme
    Unreachable,  // refused, no route, or the host name does not resolve
    TimedOut,     // no complete reply within the request's time-out
    TooLarge,     // the reply's body is over the request's cap
    Cancelled,    // cancelled through its handle
    Failed,       // anything else: TLS, a broken connection, too many redirects, the body file
};
const char* HttpErrorName(HttpError error);

struct HttpOptions {
    double timeout = 10;          // seconds of real time for the whole request, redirects included
    size_t maxBytes = 64 * 1024;  // reply body cap in bytes
    std::string bodyFile;         // when set, the body streams into this file (removed if the request fails)
    double stallSeconds =
        0;  // a transfer that gets no byte for this long (whole seconds) ends TimedOut; 0: never
};

struct HttpResponse {
    HttpError error = HttpError::None;
    int status = 0;         // HTTP status of the last reply; 0 when none arrived
    std::string body;       // empty when it went to a file
    std::string errorText;  // short, for a log line; empty when error is None

    // A reply with a 2xx status.
    bool ok() const { return error == HttpError::None && status >= 200 && status < 300; }
};

using HttpCompletion = std::function<void(const HttpResponse&)>;

}  // namespace engine
