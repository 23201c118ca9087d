/*
 * Opens a content folder as a bundle and loads a template from it once its pictures are warm.
 * Opening only lists the .png files; a load decodes them all on workers, then Upload hands the
 * textures to the renderer over several frames, and Finish loads the sprites and the template and
 * completes the request. The callbacks between these stages hold the bundle weakly, so if it is
 * dropped midway the request still completes, with no asset. Unload clears open_, which the later
 * stages test before they touch the bundle's lists.
 */
#include "engine/data/AssetBundle.h"

#include <algorithm>
#include <filesystem>

#include "engine/data/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The folder's place on disk when it is a safe content path that stays inside the root once links are
// followed; why gets the reason otherwise.
// A mounted folder counts as its own root.
std::optional<fs::path> BundleDir(const std::string& folder, std::string& why) {
    if (!Resources::IsSafePath(folder, &why)) return std::nullopt;
    const ResourceLocation at = Resources::Locate(folder);
    fs::path dir = fs::path(at.base) / at.relative;
    std::error_code ec;
    fs::path root = fs::weakly_canonical(fs::path(at.base), ec);
    fs::path real = fs::weakly_canonical(dir, ec);
    fs::path rel = real.lexically_relative(root);
    // The test is on the resolved paths: under root /c, /c/maps/a gives "maps/a" and passes, while
    // a link to /d gives "../d" and is refused for its first part. An empty result means no
    // relative path exists.
    if (ec || rel.empty() || *rel.begin() == "..") {
        why = "it leads outside the content folder";
        return std::nullopt;
    }
    return dir;
}

// Resource paths of the pictures below folder, hidden files and folders skipped, in name order.
std::vector<std::string> Pictures(const std::string& folder) {
    const ResourceLocation at = Resources::Locate(folder);
    const fs::path dir = fs::path(at.base) / at.relative;
    std::vector<std::string> out;
    std::error_code ec;
    fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
    // Stepping with ec reports a failure there instead of throwing, so an unreadable or missing
    // folder yields the pictures found so far, perhaps none.
    for (; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (!name.empty() && name.front() == '.') {
            // Skipping the entry alone would still walk into a hidden folder; this keeps the
            // iterator from descending.
            if (it->is_directory(ec)) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file(ec) || it->path().extension() != ".png") continue;
        std::string rel = at.PathOf(it->path().lexically_relative(fs::path(at.base)).generic_string());
        // The extension test above matched exactly ".png", so cutting four characters is right:
        // "map1/Tile0.png" becomes "map1/Tile0".
        out.push_back(rel.substr(0, rel.size() - 4));
    }
    std::sort(out.begin(), out.end(),
              [](const std::string& a, const std::string& b) { return Resources::NaturalLess(a, b); });
    return out;
}

// The file the sprite loader reads for a resource path, so the texture cache key is the same.
std::string PictureFile(const std::string& path) {
    const ResourceLocation at = Resources::Locate(path);
    return (fs::path(at.base) / (at.relative + ".png")).string();
}

// Completes op at the next queue phase; false without a runtime (then it completes at once).
bool CompleteLater(const std::shared_ptr<AsyncOperation>& op) {
    Runtime* rt = Runtime::TryCurrent();
    if (!rt) {
        op->Complete();
        return false;
    }
    // The queued closure owns op, so the request completes even if the caller has dropped it.
    rt->mainThreadQueue().Post([op] { op->Complete(); });
    return true;
}

}  // namespace

AssetBundle::AssetBundle(std::string folder, std::vector<std::string> pictures)
    : folder_(std::move(folder)), pictures_(std::move(pictures)) {}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& folderIn) {
    auto request = std::make_shared<AssetBundleCreateRequest>();
    std::string folder = folderIn;
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    std::string why;
    std::error_code ec;
    if (auto dir = BundleDir(folder, why)) {
        // The bundle must be owned by a shared_ptr, since loads take weak_from_this. A bundle
        // folder without pictures is valid.
        if (fs::is_directory(*dir, ec))
            request->assetBundle = std::make_shared<AssetBundle>(folder, Pictures(folder));
        else
            Log::Warning("AssetBundle: no bundle folder '", folder, "' under the content root");
    } else {
        Log::Error("AssetBundle: refused folder '", folderIn, "': ", why);
    }
    if (!CompleteLater(request)) Log::Error("AssetBundle: opening '", folderIn, "' needs a runtime");
    return request;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(const std::string& name) {
    auto request = std::make_shared<AssetBundleRequest>();
    // A closed bundle still returns a request that completes, so a waiting caller goes on and
    // finds no asset.
    if (!open_) {
        Log::Error("AssetBundle: '", folder_, "' is unloaded; cannot load '", name, "'");
        CompleteLater(request);
        return request;
    }
    if (!Runtime::TryCurrent()) {
        Log::Error("AssetBundle: loading '", name, "' from '", folder_, "' needs a runtime");
        request->Complete();
        return request;
    }
    // Every picture decodes on the workers; the last one to arrive loads the sprites and the template.
    auto remaining = std::make_shared<size_t>(pictures_.size());
    std::weak_ptr<AssetBundle> self = weak_from_this();
    size_t count = pictures_.size();
    for (const std::string& picture : pictures_) {
        auto decode = Texture::LoadAsync(PictureFile(picture));
        decoded_.push_back(decode);
        std::weak_ptr<TextureRequest> weakDecode = decode;  // a strong one would keep itself alive
        decode->OnCompleted([request, remaining, count, self, name, picture, weakDecode] {
            auto bundle = self.lock();
            auto done = weakDecode.lock();
            // Finish skips the pictures noted here, so a failed decode is not tried again through
            // the sprite loader.
            if (bundle && done && !done->texture) bundle->failed_.push_back(picture);
            // The extra one in the divisor leaves room for upload and template: three pictures
            // report 1/4, 2/4 and 3/4 as they arrive.
            request->SetProgress(float(count - --*remaining) / float(count + 1));
            if (*remaining > 0) return;
            if (bundle)
                bundle->Upload(request, name, 0);
            else
                request->Complete();
        });
    }
    // With no pictures no decode callback would ever run, and the request would never complete
    // without this post.
    if (pictures_.empty()) {
        Runtime::Current().mainThreadQueue().Post([request, self, name] {
            if (auto bundle = self.lock())
                bundle->Finish(request, name);
            else
                request->Complete();
        });
    }
    return request;
}

void AssetBundle::Upload(const std::shared_ptr<AssetBundleRequest>& request, const std::string& name,
                         size_t next) {
    auto* render = Runtime::Current().FindService<RenderSystem>();
    SDL_Renderer* renderer = render ? render->renderer() : nullptr;
    long pixels = 0;
    // open_ is tested on each pass because Unload empties decoded_ between frames. Without a
    // renderer the loop is skipped and Finish follows directly.
    for (; open_ && renderer && next < decoded_.size(); ++next) {
        const std::shared_ptr<Texture>& picture = decoded_[next]->texture;
        // A repeated load appends the same pictures to decoded_ again; those already uploaded cost
        // nothing from the budget.
        if (!picture || picture->uploadedTo(renderer)) continue;
        // Two pictures of 1024 x 1024 make 2,097,152 pixels, over the 2,000,000 allowed, so the
        // second waits. The pixels > 0 test lets a picture larger than the whole budget go up
        // alone; otherwise it would be put off forever.
        if (pixels > 0 && pixels + long(picture->width()) * picture->height() > kUploadPixelsPerFrame) {
            std::weak_ptr<AssetBundle> self = weak_from_this();
            Runtime::Current().mainThreadQueue().Post([self, request, name, next] {
                if (auto bundle = self.lock())
                    bundle->Upload(request, name, next);
                else
                    request->Complete();
            });
            return;
        }
        pixels += long(picture->width()) * picture->height();
        picture->GpuTile(renderer, 0);  // every tile of the picture goes up
    }
    Finish(request, name);
}

void AssetBundle::Finish(const std::shared_ptr<AssetBundleRequest>& request, const std::string& name) {
    if (!open_) {
        Log::Warning("AssetBundle: '", folder_, "' was unloaded before '", name, "' loaded");
        request->Complete();
        return;
    }
    for (const std::string& picture : pictures_)
        if (std::find(failed_.begin(), failed_.end(), picture) == failed_.end())
            if (Ref<Sprite> sprite = Resources::Load<Sprite>(picture))
                loaded_.push_back(Ref<Object>(sprite.get()));
    // If Join gives no path for the name, asset stays none and the request still completes below.
    if (auto path = Resources::Join(folder_, name)) {
        request->asset = Resources::Load<Template>(*path);
        if (request->asset)
            loaded_.push_back(Ref<Object>(request->asset.get()));
        else
            Log::Warning("AssetBundle: no template '", name, "' in '", folder_, "'");
    }
    request->Complete();
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    // Loads still in progress see this at their next stage and complete without an asset.
    open_ = false;
    decoded_.clear();
    // Repeated loads can list one asset twice; once it is destroyed, its other handle tests false
    // and is skipped.
    if (unloadAllLoadedObjects)
        for (const Ref<Object>& asset : loaded_)
            if (asset) Resources::Unload(asset.get());
    loaded_.clear();
}

}  // namespace engine
