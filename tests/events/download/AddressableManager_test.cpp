/*
 * Runs the event-package downloader against a loopback HTTP server that misbehaves in a chosen
 * way, and against plain folders read through file: addresses. The first part of a request's path
 * picks the misbehaviour, so one server can stand for many broken ones. Each Downloader starts an
 * app with its own data folder, points the content endpoint at an address, and pumps frames until
 * the completion callback arrives. The tests then compare the outcome, the progress reports, the
 * number of requests and what is left in the cache folder. Request counts live on the server, so a
 * test resets them before the step it measures.
 */
#include "events/AddressableManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "support/Files.h"
#include "support/LoopbackServer.h"
#include "support/OfflineEndpoints.h"
#include "support/RunUntil.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;
using engine_tests::LoopbackRoute;
using engine_tests::LoopbackServer;
using engine_tests::ReadText;
using engine_tests::TestApp;
using engine_tests::WriteText;
using game::AddressableManager;

constexpr double kBound = 20;  // seconds of real time a download here may take
// The expected request counts are built from this number: a failure worth repeating costs 1 + 1 =
// 2 requests for the same file.
constexpr int kRetries = 1;
const fs::path kPackages = fs::path(HO_TESTS_DIR) / "events/download/fixtures/packages";
const fs::path kRepository = fs::path(HO_CONTENT_DIR).parent_path();

// Gives an empty string for a file with no content, which Answer turns into a 404.
std::string Fixture(const std::string& name) {
    return ReadText(kPackages / "Event1" / name);
}

// Serves the fixture package of event 1 at /<mode>/Event1/<file>; each mode is one way a server goes
// wrong, most of them on Flag.png, the package's last file.
class PackageServer {
public:
    // Atomic because the server's handler threads write it while the test's thread reads and
    // resets it.
    std::atomic<int> requests{0};
    std::atomic<bool> released{false};  // lets a stalled reply end

    std::string Url(const std::string& mode) const { return server_.Url("/" + mode); }
    // The body runs before the members are destroyed, so a handler waiting in Hold is let go
    // before the server shuts down, instead of keeping it for up to 8 seconds.
    ~PackageServer() { released = true; }

private:
    // Starts from the true fixture file and spoils it by mode. A mode that has nothing to change
    // for the requested file falls through to the plain reply at the end, so "cut" still serves
    // the manifest and both Event1 files whole.
    void Answer(const httplib::Request& req, httplib::Response& res) {
        ++requests;
        const std::string mode = req.matches[1], file = req.matches[2];
        std::string body = Fixture(file);
        if (mode == "missing" || body.empty()) return void(res.status = 404);
        if (mode == "broken") return void(res.status = 500);
        if (file == AddressableManager::kManifest) {
            auto swap = [&](const std::string& from, const std::string& to) {
                // The text searched for has to be in the manifest: a failed find gives npos, and
                // replace throws on that position. Only the first occurrence is changed.
                body.replace(body.find(from), from.size(), to);
            };
            if (mode == "unsafe") swap("\"Flag.png\"", "\"../Flag.png\"");
            // The manifest now announces a size the downloader refuses, so the case expects one
            // request, the manifest's, and none for the files.
            if (mode == "overcap") swap("126", "16777217");
        } else if (file == "Flag.png") {
            // Flips the lowest bit of the middle byte. The length stays right, so the checksum is
            // what has to notice.
            if (mode == "wrong") body[body.size() / 2] ^= 1;
            if (mode == "oversized") body += "and some more";
            // Sends the client from HTTP to a local file; the case expects this to be refused as a
            // bad address, without a retry.
            if (mode == "redirect") return res.set_redirect("file:///etc/hostname");
            if (mode == "cut" || mode == "stall") {
                // The full length announced, half of it sent; then the connection ends or goes quiet.
                res.set_content_provider(body.size(), "image/png",
                                         [this, body, mode](size_t offset, size_t, httplib::DataSink& sink) {
                                             if (offset > 0) return false;
                                             sink.write(body.data(), body.size() / 2);
                                             // Half the body is out and nothing follows, so the
                                             // client's one-second stall limit runs out well
                                             // before this wait does.
                                             if (mode == "stall") Hold();
                                             return false;  // ends the connection short of the length
                                         });
                return;
            }
        }
        res.set_content(body, "application/octet-stream");
    }
    // Blocks the handler's thread until the server object is going away or 8 seconds have passed,
    // whichever comes first.
    void Hold() {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(8);
        while (!released && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    // The two groups become matches[1] and matches[2] in Answer: /cut/Event1/Flag.png gives "cut"
    // and "Flag.png". The file group takes no slash, so a name that climbs out of the folder
    // doesn't match.
    LoopbackRoute Route() {
        LoopbackRoute route;
        route.path = R"(/(\w+)/Event1/([\w.]+))";
        route.handler = [this](const httplib::Request& q, httplib::Response& r) { Answer(q, r); };
        return route;
    }

    // Declared last, so it starts after the counters its handler uses and is destroyed before
    // them.
    LoopbackServer server_{{Route()}};
};

// One app per case: its own data folder, so its own cache.
struct Downloader {
    // Declared first so that it is destroyed last, after the references into its runtime.
    TestApp app{HO_CONTENT_DIR};
    engine::Ref<AddressableManager> content;
    std::vector<float> progress;
    int completions = 0;
    std::shared_ptr<game::ContentDownload> download;

    // The endpoint is written before the component exists, so the address is in place whenever the
    // manager reads it. The short delay and stall limit keep the failing cases to a few seconds.
    explicit Downloader(const std::string& address) {
        engine_tests::WriteEndpoints(app.dataDir(), {{AddressableManager::kEndpoint, address}});
        content = engine::Ref<AddressableManager>(
            engine::GameObject::Create("Content")->AddComponent<AddressableManager>());
        content->retries = kRetries;
        content->retryDelay = 0.05f;
        content->stallSeconds = 1;
    }

    // Returns true only for a finished, successful download. If the bound passes first, the result
    // is false and completions stays 0, which the caller's count shows.
    bool Download(bool throwOnProgress = false) {
        download = content->DownLoadNotUser(
            "Event1",
            [this, throwOnProgress](float f) {
                progress.push_back(f);
                // The first report is 0 and passes; the throw comes from the first report above
                // it, when the download is already under way.
                if (throwOnProgress && f > 0) throw std::runtime_error("progress bar broke");
            },
            [this](const game::ContentDownload&) { ++completions; });
        EXPECT_EQ(completions, 0) << "not inside the call";
        engine_tests::RunUntil(
            app, [this] { return completions > 0; }, kBound);
        // Frames after the end give a wrongly repeated completion callback the chance to be
        // counted.
        app.RunFrames(2);
        return download->isDone() && download->succeeded;
    }
    bool Cached() {
        auto check = AddressableManager::IsAssetDownloaded("Event1");
        EXPECT_FALSE(check->isDone()) << "not inside the call";
        app.RunFrames(2);
        EXPECT_TRUE(check->isDone());
        return check->downloaded;
    }
    fs::path Cache() const { return AddressableManager::CacheFolder("Event1"); }
    // Everything in the cache folder, temporary files included.
    std::vector<std::string> CacheListing() const {
        std::vector<std::string> names;
        std::error_code ec;
        // With the error code, a folder that doesn't exist gives an empty list instead of an
        // exception.
        for (const auto& e : fs::directory_iterator(Cache(), ec))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST(EventDownload, EachWayAServerAnswersEndsWithItsOutcomeAndHonestProgress) {
    struct Case {
        const char* mode;
        bool succeeds;
        std::string error;  // a part of the outcome's error
        // The package has four files, so a clean run makes 4 requests. A fault in Flag.png comes
        // after 3 good ones: "cut" is retried and makes 3 + 1 + 1 = 5, while a wrong checksum is
        // final and stops at 4.
        int requests;       // -1: not counted
        bool throwOnProgress = false;
    };
    const std::vector<Case> cases = {
        {"complete", true, "", 4},
        {"missing", false, "HTTP status 404", 1},
        {"broken", false, "HTTP status 500", 1 + kRetries},
        {"cut", false, "Flag.png: failed", 3 + 1 + kRetries},
        {"wrong", false, "Flag.png: checksum mismatch", 4},
        {"oversized", false, "Flag.png: too large", 4},
        {"overcap", false, "'Flag.png' is over the file cap", 1},
        {"stall", false, "Flag.png: timed out", 3 + 1 + kRetries},
        {"redirect", false, "Flag.png: bad address", 4},
        {"unsafe", false, "unsafe file name '../Flag.png'", 1},
        {"complete", false, "stopped", -1, true},
    };
    PackageServer server;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.throwOnProgress ? ", progress throws" : ""));
        // One server answers for the whole table, so the count has to start again for each case.
        server.requests = 0;
        Downloader d(server.Url(c.mode));
        EXPECT_EQ(d.Download(c.throwOnProgress), c.succeeds) << d.download->error;
        EXPECT_EQ(d.completions, 1);
        if (c.succeeds) {
            EXPECT_EQ(d.download->error, "");
        } else {
            EXPECT_NE(d.download->error.find(c.error), std::string::npos) << d.download->error;
        }
        if (c.requests >= 0) {
            EXPECT_EQ(server.requests, c.requests);
        }

        // Progress starts at 0, never falls, and reaches 1 exactly once, on success only; a failed
        // download must not show a full bar.
        ASSERT_FALSE(d.progress.empty());
        EXPECT_EQ(d.progress.front(), 0);
        EXPECT_TRUE(std::is_sorted(d.progress.begin(), d.progress.end()));
        EXPECT_EQ(d.progress.back() == 1, c.succeeds);
        EXPECT_EQ(std::count(d.progress.begin(), d.progress.end(), 1.0f), c.succeeds ? 1 : 0);

        EXPECT_EQ(d.Cached(), c.succeeds);
        const auto listing = d.CacheListing();
        if (c.succeeds) {
            // Sorting is by byte value, so the capital letters come before "manifest.json".
            EXPECT_EQ(listing,
                      (std::vector<std::string>{"Event1.json", "Event1.png", "Flag.png", "manifest.json"}));
        }
        // Files fetched before a failure may stay in the cache, but not the manifest, whose
        // presence would make the package count as whole.
        for (const std::string& name : listing) {
            EXPECT_NE(name.front(), '.') << "a temporary file is left: " << name;
            EXPECT_TRUE(c.succeeds || name != AddressableManager::kManifest)
                << "a failed package counts as whole";
        }
        // This is where "../Flag.png" from the unsafe manifest would have landed.
        EXPECT_TRUE(c.succeeds || !fs::exists(d.Cache().parent_path() / "Flag.png"))
            << "written outside its folder";
    }
}

TEST(EventDownload, ACachedPackageNeedsNoRequestAndABrokenFileIsFetchedAlone) {
    PackageServer server;
    Downloader d(server.Url("complete"));
    ASSERT_TRUE(d.Download());
    server.requests = 0;
    EXPECT_TRUE(d.Cached());
    EXPECT_EQ(server.requests, 0);

    WriteText(d.Cache() / "Flag.png", "not a picture");
    EXPECT_FALSE(d.Cached());
    // Download waits for completions to rise above 0 and expects it to be 0 right after the call,
    // so the earlier run's count has to go first.
    d.progress.clear();
    d.completions = 0;
    ASSERT_TRUE(d.Download());
    // The two intact Event1 files are kept, which is the difference from the 4 requests of a first
    // download.
    EXPECT_EQ(server.requests, 2) << "the manifest and the broken file";
    EXPECT_TRUE(d.Cached());
}

// The shipped form of the address: a folder beside the content, read without a server.
TEST(EventDownload, AFileAddressBesideTheContentFeedsTheMapBuiltFromTheCache) {
    // The address is relative to the content folder's parent, not to the working directory of the
    // test.
    const std::string relative = fs::relative(kPackages, kRepository).generic_string();
    Downloader d("file:" + relative);
    ASSERT_TRUE(d.Download()) << d.download->error;
    EXPECT_EQ(d.progress.back(), 1);

    auto built = d.content->DownLoadMap("Event1");
    EXPECT_FALSE(built->isDone()) << "not inside the call";
    engine_tests::RunUntil(
        d.app, [&] { return built->isDone(); }, kBound);
    ASSERT_TRUE(built->map);
    EXPECT_EQ(built->map->transform().parent(), nullptr) << "at the scene's root";
    EXPECT_EQ(built->map->scene(), engine::SceneManager::GetActiveScene());
    for (const char* child : {"Picture", "Flag"}) {
        auto* renderer = built->map->transform().Find(child)->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(renderer, nullptr) << child;
        EXPECT_TRUE(renderer->sprite) << child << ": its picture from the cache";
    }
}

TEST(EventDownload, AMissingOrBrokenPackageBuildsNothingAndSaysNothing) {
    Downloader d("file:" + kPackages.string());
    // Clearing the log first makes the count cover this one attempt; a refused map is a normal
    // result and must log neither a warning nor an error.
    auto build = [&](const std::string& reference) {
        d.app.log().Clear();
        auto built = d.content->DownLoadMap(reference);
        engine_tests::RunUntil(
            d.app, [&] { return built->isDone(); }, kBound);
        EXPECT_TRUE(built->isDone());
        EXPECT_EQ(d.app.log().Count(engine::LogLevel::Warning) + d.app.log().Count(engine::LogLevel::Error),
                  0)
            << reference;
        return bool(built->map);
    };
    EXPECT_FALSE(build("Event1")) << "not downloaded";
    ASSERT_TRUE(d.Download());
    // The package was whole when downloaded; this replaces its map description with other valid
    // JSON, so the cached manifest no longer describes the file.
    WriteText(d.Cache() / "Event1.json", R"({"name": "Event1"})");
    EXPECT_FALSE(build("Event1")) << "changed after its check";
    EXPECT_FALSE(build("../Event1")) << "not a package name";
}

}  // namespace
