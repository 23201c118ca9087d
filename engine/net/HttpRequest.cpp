/*
 * Each call locks the weak state, so a handle whose transfer is gone is not pending and reports 0
 * bytes.
 */
#include "engine/net/HttpRequest.h"

namespace engine {

bool HttpRequest::pending() const {
    auto state = state_.lock();
    return state && !state->finished;
}

size_t HttpRequest::received() const {
    auto state = state_.lock();
    return state ? state->received : 0;
}

void HttpRequest::Cancel() {
    if (auto state = state_.lock(); state && !state->finished) state->cancelAsked = true;
}

}  // namespace engine
