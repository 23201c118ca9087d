/*
 * Calls a list of handlers that may connect, disconnect or emit again while a call is running. The
 * signal owns the slots and a Connection holds only a weak reference, so either may be destroyed
 * first. Disconnecting just clears a flag; the slot itself is erased when an outermost Emit ends.
 */
#pragma once
// Multicast events. A Connection disconnects when it goes out of scope.
#include <functional>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
struct SlotBase {
    bool connected = true;
    virtual ~SlotBase() = default;
};
}  // namespace detail

class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::SlotBase> s) : slot_(std::move(s)) {}
    Connection(Connection&& o) noexcept : slot_(std::move(o.slot_)) { o.slot_.reset(); }
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            // Without this the old handler would stay connected with nothing left to disconnect
            // it.
            Disconnect();
            slot_ = std::move(o.slot_);
            o.slot_.reset();
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (auto s = slot_.lock()) s->connected = false;
        slot_.reset();
    }
    bool Connected() const {
        auto s = slot_.lock();
        return s && s->connected;
    }
    // Leave the handler connected for the life of the signal.
    void Release() { slot_.reset(); }

private:
    std::weak_ptr<detail::SlotBase> slot_;
};

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    // Discarding the result disconnects the handler at once, through the temporary's destructor.
    [[nodiscard]] Connection Connect(Handler h) {
        auto s = std::make_shared<Slot>();
        s->fn = std::move(h);
        slots_.push_back(s);
        return Connection(s);
    }

    // Handlers run in connection order; one connected during the dispatch waits for the next.
    void Emit(Args... args) {
        // Fixed up front: with 2 slots, a third connected by a handler leaves n at 2 and first
        // runs in the next Emit.
        size_t n = slots_.size();
        ++depth_;
        for (size_t i = 0; i < n && i < slots_.size(); ++i) {
            // A copy, because a handler that connects another may reallocate slots_ and leave a
            // reference dangling.
            std::shared_ptr<Slot> s = slots_[i];
            if (s->connected) s->fn(args...);
        }
        // Erasing in a nested Emit would shift the indexes the outer loop still uses.
        if (--depth_ == 0) Compact();
    }
    void operator()(Args... args) { Emit(args...); }

    size_t HandlerCount() const {
        size_t n = 0;
        for (auto& s : slots_) n += s->connected ? 1 : 0;
        return n;
    }
    bool Empty() const { return HandlerCount() == 0; }
    void DisconnectAll() {
        for (auto& s : slots_) s->connected = false;
        if (depth_ == 0) slots_.clear();
    }

private:
    struct Slot : detail::SlotBase {
        Handler fn;
    };
    void Compact() {
        std::erase_if(slots_, [](const std::shared_ptr<Slot>& s) { return !s->connected; });
    }
    std::vector<std::shared_ptr<Slot>> slots_;
    int depth_ = 0;
};

}  // namespace engine
