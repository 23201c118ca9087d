/*
 * Numbers each object from an atomic counter and clears its shared liveness on destruction.
 */
#include "engine/runtime/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> nextId{1};
}

Object::Object() : id_(nextId++), live_(std::make_shared<detail::Liveness>()) { live_->target = this; }

Object::~Object() { live_->target = nullptr; }

}  // namespace engine
