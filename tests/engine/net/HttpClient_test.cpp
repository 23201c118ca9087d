/*
 * Runs the HTTP client against a loopback server and a port that refuses connections, and checks
 * what each request reports and when. A test starts requests with Get, giving an owner and a
 * completion, then runs frames until the completion has stored its result in the test's locals.
 * Transfers need real time while the app's frames run on a fake clock, so RunUntil mixes frames
 * with short real pauses. The later tests cover the rules around a request's life: its owner's
 * death, cancelling, and replies written to a file.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "LoopbackServer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "support/Files.h"
#include "support/TestApp.h"

namespace engine_tests {
namespace {

using engine::HttpClient;
using engine::HttpError;
using engine::HttpOptions;
using engine::HttpResponse;
using Seconds = std::chrono::duration<double>;

// Counts the completions that reach it, and says when it goes.
struct Listener : engine::Component {
    int answers = 0;
    // Shared with the test, which still reads it after the component itself has been freed.
    std::shared_ptr<bool> gone;

protected:
    void OnDestroy() override {
        // Left null by a listener whose end is of no interest, such as the survivor below.
        if (gone) *gone = true;
    }
};

class HttpClientTest : public ::testing::Test {
protected:
    static constexpr double kBound = 10;  // seconds of real time any test here may wait for replies

    HttpClient& client() { return HttpClient::Current(); }
    long frame() { return app.runtime().timing().frame; }

    // Frames, with a short real pause after each, until done() or the bound. Returns the longest
    // frame in seconds of real time.
    double RunUntil(const std::function<bool()>& done) {
        // Running out of time is not reported by the return value, so callers must check for
        // themselves that what they waited for has happened.
        double longest = 0;
        auto deadline = std::chrono::steady_clock::now() + Seconds(kBound);
        // The bound is on the steady clock, not on game time, because a reply takes real time to
        // arrive.
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            auto start = std::chrono::steady_clock::now();
            app.RunFrames(1);
            longest = std::max(longest, Seconds(std::chrono::steady_clock::now() - start).count());
            // Gives the network time to move between frames; it lies outside the measured span, so
            // it does not count towards the longest frame.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return longest;
    }

    // The servers outlive the app, whose client closes its kept-alive connections as it goes.
    LoopbackServer server;
    RefusedPort refused;
    TestApp app{TestAppOptions{"", 64, 64}};
    // Comes after app because creating an object needs the app's runtime.
    engine::Ref<engine::GameObject> owner = engine::GameObject::Create("Owner");
};

TEST_F(HttpClientTest, EachOutcomeReportsItsKindStatusAndBody) {
    struct Case {
        const char* what;
        std::string url;
        size_t maxBytes;
        HttpError error;
        int status;
        std::string body;
    };
    // The default limit; "/big" exceeds it and passes only in the case that raises the limit to
    // twice the body's size.
    const size_t cap = HttpOptions{}.maxBytes;
    const std::string big(LoopbackServer::kBigBody, 'x');
    // The status is that of the last reply seen: a redirect that is refused keeps its 302, and a
    // request that got no reply has 0. A failed request has an empty body, even when part of one
    // was sent.
    const std::vector<Case> cases = {
        {"a reply with its body", server.Url("/ok"), cap, HttpError::None, 200, "hello"},
        {"an error status is still a reply", server.Url("/status500"), cap, HttpError::None, 500, "broken"},
        {"nothing listens", refused.Url(), cap, HttpError::Unreachable, 0, ""},
        {"over the cap, length announced", server.Url("/big"), cap, HttpError::TooLarge, 200, ""},
        {"over the cap, sent in chunks", server.Url("/bigchunked"), cap, HttpError::TooLarge, 200, ""},
        {"a larger cap of its own", server.Url("/big"), 2 * big.size(), HttpError::None, 200, big},
        {"a redirect is followed", server.Url("/redirect"), cap, HttpError::None, 200, "hello"},
        {"no redirect to another scheme", server.Url("/toftp"), cap, HttpError::BadAddress, 302, ""},
        {"redirects are limited", server.Url("/loop"), cap, HttpError::Failed, 302, ""},
        {"web schemes only", "file:///etc/hostname", cap, HttpError::BadAddress, 0, ""},
        {"no address", "", cap, HttpError::BadAddress, 0, ""},
    };
    // All at once: they run side by side.
    std::vector<std::optional<HttpResponse>> got(cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        HttpOptions options;
        options.maxBytes = cases[i].maxBytes;
        // The index is captured by value, as the completion runs long after the loop has moved on;
        // got has its full size already, so its elements stay where they are.
        client().Get(owner, cases[i].url, options, [&got, i](const HttpResponse& r) { got[i] = r; });
    }
    // Every request ends in some outcome, so none pending means each slot should be filled.
    RunUntil([&] { return client().pendingCount() == 0; });

    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(got[i].has_value());
        const HttpResponse& r = *got[i];
        EXPECT_EQ(r.error, c.error) << engine::HttpErrorName(r.error) << ": " << r.errorText;
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body, c.body);
        EXPECT_EQ(r.errorText.empty(), c.error == HttpError::None) << r.errorText;
        // ok() asks for more than a missing error: the 500 reply has error None but is not ok.
        EXPECT_EQ(r.ok(), c.error == HttpError::None && c.status == 200);
    }
}

TEST_F(HttpClientTest, ATimeOutRunsInRealTimeWhileEveryFrameStaysShort) {
    HttpOptions options;
    options.timeout = 0.5;
    std::optional<HttpResponse> got;
    std::optional<double> tookSeconds;
    auto start = std::chrono::steady_clock::now();
    // The time is taken inside the completion, so it does not include the rest of the frame or the
    // pause after it.
    client().Get(owner, server.Url("/slow"), options, [&](const HttpResponse& r) {
        got = r;
        tookSeconds = Seconds(std::chrono::steady_clock::now() - start).count();
    });
    const long firstFrame = frame();
    double longest = RunUntil([&] { return got.has_value(); });

    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->error, HttpError::TimedOut) << got->errorText;
    // Game time runs far ahead of the clock here (1/60 s a frame, a frame about every millisecond),
    // so a time-out counted in game time would have ended long before.
    EXPECT_GT(*tookSeconds, 0.4);
    // The upper bound shows that the time-out ended the request, not the server's slow reply
    // arriving.
    EXPECT_LT(*tookSeconds, LoopbackServer::kSlowReply - 0.5);
    // Frames went on while the request waited; a client that blocked would have let only a few
    // through.
    EXPECT_GT(frame() - firstFrame, 20);
    EXPECT_LT(longest, 0.1) << "a frame waited on the network";
}

TEST_F(HttpClientTest, ACompletionRunsInTheQueuePhaseOfALaterFrameNeverInsideItsStart) {
    // Holds the frame in which Update last ran. A completion that runs ahead of Update in its
    // frame still finds an earlier number here, and that is how the test tells the phases apart.
    long lastUpdateFrame = 0;
    int system = app.runtime().AddSystem(engine::Phase::Update, [&] { lastUpdateFrame = frame(); });
    struct Seen {
        long started = 0, completed = 0, lastUpdate = 0;
    };
    std::vector<Seen> seen;
    // One that fails before any transfer, one refused, one with a reply that starts another, and one
    // started from the queue phase itself, just before the client's turn in it.
    auto start = [&](const std::string& url, std::function<void()> then) {
        // Completions keep an index and not a reference, since a later push_back may move the
        // elements of seen.
        size_t i = seen.size();
        seen.push_back({frame()});
        client().Get(owner, url, {}, [&, i, then](const HttpResponse&) {
            seen[i].completed = frame();
            seen[i].lastUpdate = lastUpdateFrame;
            if (then) then();
        });
        // The entry still has its initial 0 once Get has returned, even for the empty address,
        // which fails without any transfer.
        EXPECT_EQ(seen[i].completed, 0) << url << " completed inside the call that started it";
    };
    // Takes the frame number past 0, so that a completed of 0 can only mean "not yet".
    app.RunFrames(1);
    start("", nullptr);
    start(refused.Url(), nullptr);
    // The inner start runs inside a completion and adds the fifth entry, so a new request from
    // there must also wait for a later frame.
    start(server.Url("/ok"), [&] { start(server.Url("/ok"), nullptr); });
    app.runtime().mainThreadQueue().Post([&] { start("", nullptr); });
    // The count is checked too, because two of the five requests start only while frames run, and
    // nothing may be pending before they do.
    RunUntil([&] { return seen.size() == 5 && client().pendingCount() == 0; });
    // The system writes to a local of this test, while the app lives on until the fixture goes, so
    // it has to be removed here.
    app.runtime().RemoveSystem(system);

    ASSERT_EQ(seen.size(), 5u);
    for (const Seen& s : seen) {
        // Strictly later, also for the requests that fail at once.
        EXPECT_GT(s.completed, s.started);
        // For a completion in frame 7, the last Update must be that of frame 6 or before.
        EXPECT_LT(s.lastUpdate, s.completed) << "ran after the Update phase of its frame";
    }
}

TEST_F(HttpClientTest, AnOwnerDestroyedFirstStopsItsRequestsAndNoCompletionReachesIt) {
    // Owns two requests, one answered quickly and one slowly, so that both kinds are under way
    // when it is destroyed.
    auto* doomed = engine::GameObject::Create("Doomed")->AddComponent<Listener>();
    auto gone = std::make_shared<bool>(false);
    auto late = std::make_shared<int>(0);  // completions after the owner went
    doomed->gone = gone;
    for (const char* path : {"/ok", "/slow"}) {
        // gone is looked at before doomed is touched: a completion that came too late is then
        // counted in late instead of reaching a freed object.
        client().Get(doomed, server.Url(path), {}, [doomed, gone, late](const HttpResponse&) {
            if (*gone)
                ++*late;
            else
                ++doomed->answers;
        });
    }
    auto* survivor = owner->AddComponent<Listener>();
    engine::HttpRequest kept = client().Get(survivor, server.Url("/ok"), {},
                                            [survivor](const HttpResponse&) { ++survivor->answers; });
    engine::Destroy(&doomed->gameObject());
    app.RunFrames(
        2);  // the destroy phase of the first frame frees the owner; the next queue phase drops its requests
    ASSERT_TRUE(*gone);
    // The survivor's own request may or may not have been answered in those two frames, so the
    // expected count follows its handle.
    EXPECT_EQ(client().pendingCount(), kept.pending() ? 1 : 0);

    RunUntil([&] { return survivor->answers > 0; });
    // Further frames give a stray or repeated completion the chance to show itself before the
    // counts are checked.
    app.RunFrames(5);
    EXPECT_EQ(survivor->answers, 1);
    EXPECT_EQ(*late, 0);
}

TEST_F(HttpClientTest, ACancelledRequestReportsItAtTheNextQueuePhaseOnce) {
    std::vector<HttpResponse> got;
    engine::HttpRequest request =
        client().Get(owner, server.Url("/slow"), {}, [&](const HttpResponse& r) { got.push_back(r); });
    app.RunFrames(2);
    // Cancelling proves something only while the request is still under way, which "/slow"
    // ensures.
    ASSERT_TRUE(request.pending());
    request.Cancel();
    // Cancel does not call the completion itself; the report waits for the next frame's queue
    // phase.
    EXPECT_TRUE(got.empty());
    app.RunFrames(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].error, HttpError::Cancelled);
    EXPECT_FALSE(request.pending());
    // Cancelling a request that has already reported must do nothing, so the count stays at one.
    request.Cancel();
    app.RunFrames(2);
    EXPECT_EQ(got.size(), 1u);
}

TEST_F(HttpClientTest, ABodyFileHoldsAWholeReplyOrNothing) {
    struct Case {
        const char* what;
        std::string path;
        std::string file;  // under the data folder
        HttpError error;
        std::string content;  // of the file afterwards; empty: no file
    };
    // The first two cases use the same file name, so the second also shows that no partial file is
    // left under a name that works.
    const std::vector<Case> cases = {
        {"the body in the file", "/ok", "body.bin", HttpError::None, "hello"},
        {"over the cap leaves no part behind", "/bigchunked", "body.bin", HttpError::TooLarge, ""},
        {"a file that cannot be made", "/ok", "no/such/folder/body.bin", HttpError::Failed, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HttpOptions options;
        // Room enough for the five bytes of "hello", yet far below the chunked body.
        options.maxBytes = 1024;
        options.bodyFile = app.dataDir() + "/" + c.file;
        std::optional<HttpResponse> got;
        client().Get(owner, server.Url(c.path), options, [&](const HttpResponse& r) { got = r; });
        RunUntil([&] { return got.has_value(); });
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->error, c.error) << got->errorText;
        // With a body file set, the reply's body is empty on success as well, because the bytes
        // went to the file.
        EXPECT_TRUE(got->body.empty());
        EXPECT_EQ(std::filesystem::exists(options.bodyFile), !c.content.empty());
        EXPECT_EQ(ReadText(options.bodyFile), c.content);
        // Clears the way for the next case; removing a file that does not exist is no error.
        std::filesystem::remove(options.bodyFile);
    }
}

// Here the completion is not called even with an error, unlike for a bad address: without an owner
// there is no request at all, just a dead handle and a line in the log.
TEST_F(HttpClientTest, ARequestWithoutALiveOwnerIsNotMade) {
    bool ran = false;
    engine::HttpRequest request =
        client().Get(nullptr, server.Url("/ok"), {}, [&](const HttpResponse&) { ran = true; });
    EXPECT_FALSE(request.pending());
    EXPECT_EQ(client().pendingCount(), 0);
    EXPECT_TRUE(app.log().Contains(engine::LogLevel::Error, "needs a live owner"));
    // A completion would come in a later frame, so frames must pass before its absence means
    // anything.
    app.RunFrames(3);
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace engine_tests
