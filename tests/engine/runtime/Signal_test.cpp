/*
 * Checks the order in which a Signal calls its handlers and how the lifetime of a Connection
 * decides who is still called. Each table row runs against a fresh Bench, whose handlers write
 * their name and the emitted number into one log, and the whole log is compared with the expected
 * lines. A row can install a hook that handlers run after logging, which lets it connect,
 * disconnect or emit while a dispatch is under way.
 */
#include "engine/runtime/Signal.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

// Three handlers a, b, c connected in order; a case may act from inside them.
struct Bench {
    Signal<int> signal;
    Lines heard;
    std::optional<Connection> a, b, c, late;
    std::function<void(Bench&, const char*, int)> act = [](Bench&, const char*, int) {};

    Bench() {
        a = Listen("a");
        b = Listen("b");
        c = Listen("c");
    }
    Connection Listen(const char* name) {
        // The handler captures this, so a Bench must stay where it was built while its signal can
        // still emit. Logging comes before act, so the lines of a nested Emit follow the line of
        // the handler that started it.
        return signal.Connect([this, name](int n) {
            heard.push_back(std::string(name) + std::to_string(n));
            act(*this, name, n);
        });
    }
};

TEST(Signal, OrderScopesAndChangesDuringADispatch) {
    struct Case {
        const char* name;
        std::function<void(Bench&)> run;
        Lines heard;
    };
    std::vector<Case> cases = {
        {"handlers run in connection order", [](Bench& s) { s.signal.Emit(1); }, {"a1", "b1", "c1"}},
        {"a connection going out of scope disconnects",
         [](Bench& s) {
             s.b.reset();
             s.signal.Emit(1);
         },
         {"a1", "c1"}},
        {"a moved connection stays connected; a released one outlives its scope",
         [](Bench& s) {
             // The connection now belongs to moved, so resetting the emptied s.b leaves handler b
             // connected until moved.Disconnect().
             Connection moved = std::move(*s.b);
             s.b.reset();
             s.c->Release();
             s.c.reset();
             s.signal.Emit(1);
             moved.Disconnect();
             s.signal.Emit(2);
         },
         {"a1", "b1", "c1", "a2", "c2"}},
        {"a handler connected during a dispatch hears the next one",
         [](Bench& s) {
             s.act = [](Bench& s, const char* name, int n) {
                 if (n == 1 && std::string(name) == "a") s.late = s.Listen("late");
             };
             s.signal.Emit(1);
             s.signal.Emit(2);
         },
         {"a1", "b1", "c1", "a2", "b2", "c2", "late2"}},
        {"a handler disconnected during a dispatch is not called after it",
         [](Bench& s) {
             s.act = [](Bench& s, const char* name, int n) {
                 // c is cut off before its turn, so c1 is never logged; b has already logged b1
                 // when it drops itself, which leaves only a for Emit(2).
                 if (n == 1 && std::string(name) == "a") s.c->Disconnect();
                 if (n == 1 && std::string(name) == "b") s.b->Disconnect();  // itself
             };
             s.signal.Emit(1);
             s.signal.Emit(2);
         },
         {"a1", "b1", "a2"}},
        {"a dispatch inside a dispatch reaches everyone, then the outer one goes on",
         [](Bench& s) {
             s.act = [](Bench& s, const char* name, int n) {
                 // Only n == 1 emits again; without that test the inner Emit(2) would recurse
                 // without end.
                 if (n == 1 && std::string(name) == "a") s.signal.Emit(2);
             };
             s.signal.Emit(1);
         },
         {"a1", "a2", "b2", "c2", "b1", "c1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench s;
        c.run(s);
        EXPECT_EQ(s.heard, c.heard);
    }
}

TEST(Signal, AConnectionMayOutliveItsSignal) {
    // Declared outside the block so that the signal is destroyed first.
    Connection kept;
    {
        Signal<> signal;
        kept = signal.Connect([] {});
        EXPECT_TRUE(kept.Connected());
    }
    EXPECT_FALSE(kept.Connected());
    kept.Disconnect();
}

}  // namespace
}  // namespace engine::test
