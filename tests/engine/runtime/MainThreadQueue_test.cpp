/*
 * Checks that callbacks posted from any thread run on the thread that drains the queue, in the
 * right frame and without loss. In a frame the queue is drained after Start and before the fixed
 * steps. A callback posted during a drain, or through LaterFrame, waits for a later frame.
 */
#include "engine/runtime/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "World.h"
#include "engine/runtime/LaterFrame.h"

namespace engine::test {
namespace {

TEST(MainThreadQueue, CallbacksFromOtherThreadsRunOnTheMainThreadInTheQueuePhase) {
    World w;
    Recorder& a = w.Rec(w.Root("A"), "a");
    a.frames = true;
    w.Step(2);  // from here each frame has one fixed step
    w.Take();

    const std::thread::id main = std::this_thread::get_id();
    std::thread worker([&w, main] {
        w.rt.mainThreadQueue().Post([&w, main] {
            w.Mark(std::this_thread::get_id() == main ? "posted runs on main" : "posted runs elsewhere");
            // Posted from inside a drain: waits for the next frame.
            w.rt.mainThreadQueue().Post([&w] { w.Mark("posted again"); });
        });
    });
    // Joining first makes sure the post has arrived before the pending count is read.
    worker.join();
    EXPECT_EQ(w.rt.mainThreadQueue().Pending(), 1u);
    EXPECT_EQ(w.Take(), Lines{});  // nothing runs outside a frame

    w.Step(2);
    EXPECT_EQ(w.Take(), (Lines{"posted runs on main", "a.FixedUpdate", "a.Update", "a.LateUpdate",
                               "posted again", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST(MainThreadQueue, ALaterFramePostMadeBeforeTheQueuePhaseWaitsForTheNextFrame) {
    World w;
    Recorder& a = w.Rec(w.Root("A"), "a");
    // Start comes before the drain, so the plain post still runs in this frame while the
    // LaterFrame one is held back.
    a.onStart = [&w](Recorder&) {
        LaterFrame::Post(w.rt, [&w] { w.Mark("later frame"); });
        w.rt.mainThreadQueue().Post([&w] { w.Mark("same frame"); });
    };
    w.Take();
    w.Step(1);
    EXPECT_EQ(w.Take(), (Lines{"a.Start", "same frame"}));
    w.Step(1);
    EXPECT_EQ(w.Take(), Lines{"later frame"});
    LaterFrame::Post(w.rt, [&w] { w.Mark("between frames"); });  // the next frame is a later one
    w.Step(1);
    EXPECT_EQ(w.Take(), Lines{"between frames"});
}

TEST(MainThreadQueue, ManyThreadsPostingAtOnceLoseNothingAndKeepEachThreadsOrder) {
    MainThreadQueue queue;
    constexpr int kThreads = 4, kEach = 2000;
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&queue, &seen, t] {
            // Callbacks run only inside Drain on the test's thread, so seen needs no lock.
            for (int i = 0; i < kEach; ++i) queue.Post([&seen, t, i] { seen[size_t(t)].push_back(i); });
        });
    // Drain returns how many callbacks it ran; the loop ends at 4 * 2000 = 8000, and a lost post
    // would keep it spinning.
    int ran = 0;
    while (ran < kThreads * kEach) ran += queue.Drain();  // drains while the threads still post
    for (auto& th : threads) th.join();
    EXPECT_EQ(queue.Drain(), 0);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[size_t(t)].size(), size_t(kEach));
        // Order is promised within each thread only, not between threads.
        EXPECT_TRUE(std::is_sorted(seen[size_t(t)].begin(), seen[size_t(t)].end()));
    }
}

}  // namespace
}  // namespace engine::test
