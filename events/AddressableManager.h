#pragma once
// The one place that talks to the event content: is an event's package on the device, fetch it with
// progress, and build the event map from it. Kept across scene loads; one per run.
//
// A content reference is an entry of ResManager.mapEvents ("Event3" for event 3). Every operation
// completes on the main thread in a later frame, never inside the call.
//
// A package is a flat folder "<reference>/" at the "eventContent" address (Settings/Endpoints.json, or
// the data folder's endpoints.json): manifest.json lists every other file with its size and SHA-256.
// Files are fetched to a hidden temporary name in <data folder>/EventContent/<reference>/, checked,
// then renamed; the manifest is written last, so a package counts as on the device only when whole.
// The address is http(s) (libcurl; redirects stay on http and https) or "file:<folder>", a relative
// folder taken from the one that holds the content root.
//
//   auto check = AddressableManager::IsAssetDownloaded("Event3");
//   check->OnCompleted([check] { if (check->downloaded) ... });
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/AsyncOperation.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/SingletonComponent.h"

namespace game {

class ContentCheck : public engine::AsyncOperation {
public:
    bool downloaded = false;  // the package is cached and verified
};

class ContentDownload : public engine::AsyncOperation {
public:
    bool succeeded = false;
    std::string error;  // why it failed, for a log line; empty on success
};

class MapCreation : public engine::AsyncOperation {
public:
    engine::Ref<engine::GameObject> map;  // none when the package can't be loaded
};

class AddressableManager
    : public engine::SingletonComponent<
          AddressableManager, engine::SingletonPolicy{.secondCopy = engine::SecondCopy::DestroysItself,
                                                      .keptAcrossLoads = true}> {
public:
    // Whether the package of the reference is on the device; false when the check fails.
    static std::shared_ptr<ContentCheck> IsAssetDownloaded(const std::string& reference);

    // Fetches the package. onProgress (may be empty) sees 0 first, then rising fractions, then 1 on
    // success; onComplete (may be empty) runs once with the outcome, success or not.
    std::shared_ptr<ContentDownload> DownLoadNotUser(const std::string& reference,
                                                     std::function<void(float)> onProgress,
                                                     std::function<void(const ContentDownload&)> onComplete);

    // Builds the event map from the cached package at the root of the active scene.
    std::shared_ptr<MapCreation> DownLoadMap(const std::string& reference);

    static constexpr const char* kEndpoint = "eventContent";
    static constexpr const char* kCacheFolder = "EventContent";  // in the data folder; also the mount path
    static constexpr const char* kManifest = "manifest.json";
    static constexpr int kMaxFiles = 64;
    static constexpr size_t kMaxFileBytes = size_t(16) << 20;
    static constexpr size_t kMaxPackageBytes = size_t(64) << 20;
    static constexpr size_t kMaxManifestBytes = size_t(64) << 10;
    static constexpr size_t kMaxNameLength = 64;

    // Settings (scene values).
    float stallSeconds = 15;  // real time without a byte that cuts a file's transfer off (whole seconds)
    int retries = 2;          // further tries of a file after a failure that may pass
    float retryDelay = 0.5f;  // seconds of real time before the first retry; doubled for each next one

    // A plain file name: letters, digits, '_', '-', '.', no leading dot, no "..", at most 64 characters.
    static bool IsSafeName(std::string_view name);
    // <data folder>/EventContent/<reference>; empty for a reference that is not a safe name.
    static std::string CacheFolder(const std::string& reference);
    // The content path the cached package is mounted at: "EventContent/<reference>".
    static std::string ContentPath(const std::string& reference);

    void Fields(engine::Fields& f) override;

    // What tests script instead of the content facility: set, every later request answers from it.
    struct Scripted {
        bool downloaded = false;                    // IsAssetDownloaded's answer
        bool downloadSucceeds = true;               // DownLoadNotUser's outcome
        std::vector<float> progress{0.25f, 0.75f};  // fractions reported between 0 and the end, a frame apart
        std::string mapTemplate;                    // content path DownLoadMap instantiates; empty: none
    };
    static void Script(std::optional<Scripted> scripted);

private:
    struct Job;
    struct Transfer;
    engine::Routine Download(std::shared_ptr<Job> job);
    engine::Routine Fetch(std::shared_ptr<Job> job, std::shared_ptr<Transfer> transfer);
    engine::Routine CreateMap(std::shared_ptr<MapCreation> creation, std::string reference);
};

}  // namespace game
