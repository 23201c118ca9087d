#pragma once
// A bundle of assets: a folder under the content root ("StreamingAssets/map1") holding templates and
// their pictures. Loading an asset first decodes every picture of the folder on worker threads, so the
// template's sprites then load from the warm cache without stalling a frame.
//
//   auto open = AssetBundle::LoadFromFileAsync("StreamingAssets/map1");
//   co_await WaitFor(open);                         // open->assetBundle: null when refused or missing
//   auto map = open->assetBundle->LoadAssetAsync("Map1");
//   co_await WaitFor(map);                          // map->asset: the template "StreamingAssets/map1/Map1"
//   Instantiate(map->asset);
//   open->assetBundle->Unload(false);               // loaded assets stay usable
//
// Both requests complete in the main-thread-queue phase of a later frame, never inside the call. With a
// renderer, the decoded pictures are handed to it a few per frame before the template loads, so no single
// frame pays for uploading a large picture.
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Template.h"
#include "engine/render/Texture.h"
#include "engine/runtime/AsyncOperation.h"
#include "engine/runtime/Object.h"

namespace engine {

class AssetBundle;

class AssetBundleCreateRequest : public AsyncOperation {
public:
    std::shared_ptr<AssetBundle> assetBundle;  // null when the folder is refused or missing
};

class AssetBundleRequest : public AsyncOperation {
public:
    Ref<Template> asset;  // none when the bundle holds no such template
};

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    // folder: a content path; "..", absolute paths and folders leading outside the content root are refused
    // with an error line, a missing folder with a warning line.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& folder);

    // Decodes the bundle's pictures (*.png, the folder and below), loads their sprites, then the template
    // "<folder>/<name>". A plain name only; none, with a line, after Unload or when missing.
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& name);

    // Closes the bundle: no further loads. With true, the templates and sprites loaded from it are
    // destroyed too (handles to them test false); with false they stay usable.
    void Unload(bool unloadAllLoadedObjects);

    const std::string& folder() const { return folder_; }
    bool isLoaded() const { return open_; }
    // Resource paths of the bundle's pictures, e.g. "StreamingAssets/map1/Tile0", in name order.
    const std::vector<std::string>& pictures() const { return pictures_; }

    explicit AssetBundle(std::string folder, std::vector<std::string> pictures);

    // Picture pixels handed to the renderer per frame while a load uploads (at least one picture a frame).
    static constexpr long kUploadPixelsPerFrame = 2'000'000;

private:
    // Uploads pictures from the next one on within the frame's budget, then goes on in the next frame;
    // Finish once all are up.
    void Upload(const std::shared_ptr<AssetBundleRequest>& request, const std::string& name, size_t next);
    void Finish(const std::shared_ptr<AssetBundleRequest>& request, const std::string& name);

    std::string folder_;
    std::vector<std::string> pictures_;
    bool open_ = true;
    std::vector<std::shared_ptr<TextureRequest>> decoded_;  // hold the pictures in the cache while open
    std::vector<Ref<Object>> loaded_;                       // sprites and templates, for Unload(true)
    std::vector<std::string> failed_;                       // pictures that did not decode (one line each)
};

}  // namespace engine
