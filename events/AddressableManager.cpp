#include "events/AddressableManager.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/runtime/LaterFrame.h"
#include "engine/runtime/Runtime.h"

namespace game {

namespace {

std::optional<AddressableManager::Scripted>& Scripted() {
    static std::optional<AddressableManager::Scripted> scripted;
    return scripted;
}

}  // namespace

void AddressableManager::Script(std::optional<Scripted> scripted) {
    game::Scripted() = std::move(scripted);
}

std::shared_ptr<ContentCheck> AddressableManager::IsAssetDownloaded(const std::string&) {
    auto check = std::make_shared<ContentCheck>();
    const bool downloaded = game::Scripted() && game::Scripted()->downloaded;
    engine::LaterFrame::Post(engine::Runtime::Current(), [check, downloaded] {
        check->downloaded = downloaded;
        check->Complete();
    });
    return check;
}

std::shared_ptr<ContentDownload> AddressableManager::DownLoadNotUser(
    const std::string& reference, std::function<void(float)> onProgress,
    std::function<void(const ContentDownload&)> onComplete) {
    auto download = std::make_shared<ContentDownload>();
    if (onProgress) onProgress(0);
    const bool ok = game::Scripted() && game::Scripted()->downloadSucceeds;
    engine::LaterFrame::Post(engine::Runtime::Current(), [download, ok, reference, onProgress, onComplete] {
        if (ok && onProgress) onProgress(1);
        download->succeeded = ok;
        if (!ok) download->error = "no event content for " + reference;
        download->SetProgress(1);
        download->Complete();
        if (onComplete) onComplete(*download);
    });
    return download;
}

std::shared_ptr<MapCreation> AddressableManager::DownLoadMap(const std::string&) {
    auto creation = std::make_shared<MapCreation>();
    const std::string path = game::Scripted() ? game::Scripted()->mapTemplate : std::string();
    engine::LaterFrame::Post(engine::Runtime::Current(), [creation, path] {
        if (!path.empty()) {
            if (auto t = engine::Resources::Load<engine::Template>(path))
                creation->map = engine::Ref<engine::GameObject>(engine::Instantiate(t));
        }
        creation->Complete();
    });
    return creation;
}

ENGINE_COMPONENT(AddressableManager)

}  // namespace game
