#pragma once
// A look at one request made through HttpClient. The request belongs to its owner object, not to
// this handle: dropping the handle changes nothing.
#include <cstddef>
#include <memory>

namespace engine {

namespace detail {
// Shared between a request in flight and its handles.
struct HttpRequestState {
    bool cancelAsked = false;
    bool finished = false;  // its completion ran, or it never will
    size_t received = 0;    // body bytes so far
};
}  // namespace detail

class HttpRequest {
public:
    HttpRequest() = default;
    explicit HttpRequest(std::weak_ptr<detail::HttpRequestState> state) : state_(std::move(state)) {}

    // True until the completion has run or can no longer run.
    bool pending() const;
    // Body bytes received so far; 0 once the request has gone.
    size_t received() const;
    // Stops the transfer; the completion then runs with HttpError::Cancelled in a queue phase, never
    // inside this call.
    void Cancel();

private:
    std::weak_ptr<detail::HttpRequestState> state_;
};

}  // namespace engine
