#pragma once
// The one place that talks to the event content: is an event's package on the device, fetch it with
// progress, and build the event map from it. Kept across scene loads; one per run.
//
// A content reference is an entry of ResManager.mapEvents ("Event3" for event 3). Every operation
// completes on the main thread in a later frame, never inside the call.
//
//   auto check = AddressableManager::IsAssetDownloaded("Event3");
//   check->OnCompleted([check] { if (check->downloaded) ... });
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/AsyncOperation.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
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

    // What tests script instead of the content facility: set, every later request answers from it.
    struct Scripted {
        bool downloaded = false;                    // IsAssetDownloaded's answer
        bool downloadSucceeds = true;               // DownLoadNotUser's outcome
        std::vector<float> progress{0.25f, 0.75f};  // fractions reported between 0 and the end, a frame apart
        std::string mapTemplate;                    // content path DownLoadMap instantiates; empty: none
    };
    static void Script(std::optional<Scripted> scripted);
};

}  // namespace game
