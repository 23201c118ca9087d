#include "engine/render/Texture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

// Sets up, on the calling thread, what SDL initialises lazily and without a lock: the PNG decoder and
// the CPU feature table. A worker that computed the table while the main thread read it half-built
// left SDL believing the CPU had no SSE2, and every later sound conversion failed.
void PrepareSdlForWorkers() {
    IMG_Init(IMG_INIT_PNG);
    (void)SDL_HasSSE2();
    (void)SDL_SIMDGetAlignment();
}

// Never freed: textures held by static assets may outlive every other static at exit.
struct Registry {
    std::mutex mutex;
    std::unordered_map<std::string, std::weak_ptr<Texture>> byPath;
    std::vector<Texture*> live;
    int decoded = 0;
};
Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}

// Tiles of at most kMaxTileSize along one side; neighbours overlap by one pixel each way.
std::vector<std::pair<int, int>> Spans(int length, int& stride) {
    std::vector<std::pair<int, int>> out;  // inner start, inner end
    if (length <= Texture::kMaxTileSize) {
        out.emplace_back(0, length);
        stride = length;
        return out;
    }
    stride = Texture::kMaxTileSize - 2;
    for (int s = 0; s < length; s += stride) out.emplace_back(s, std::min(length, s + stride));
    return out;
}

std::string CacheKey(const std::string& path) {
    return std::filesystem::path(path).lexically_normal().string();
}

std::shared_ptr<Texture> Cached(const std::string& key) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    if (auto it = r.byPath.find(key); it != r.byPath.end()) return it->second.lock();
    return nullptr;
}

constexpr size_t kMaxLoadThreads = 8;  // LoadMany's threads, the caller's included

// IMG_Load and the conversion touch no renderer, so they are safe on any thread. Null, with the reason
// in why, when the file cannot be read.
SDL_Surface* DecodeRgba(const std::string& key, std::string& why) {
    SDL_Surface* raw = IMG_Load(key.c_str());
    if (!raw) {
        why = std::string("cannot load '") + key + "': " + IMG_GetError();
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!rgba) why = std::string("cannot convert '") + key + "': " + SDL_GetError();
    return rgba;
}

// Decoded pixels on their way to the main thread; freed if the runtime goes before they arrive.
struct Pixels {
    SDL_Surface* surface = nullptr;
    ~Pixels() { SDL_FreeSurface(surface); }
};
using PixelsPtr = std::shared_ptr<Pixels>;  // shared: it rides in a copyable queue callback

}  // namespace

// The runtime's decode workers: a few threads taking files from a queue and posting the pixels to the
// main-thread queue. Requests waiting for a file are kept here and touched on the main thread only.
class TextureDecoder : public RuntimeService {
public:
    // The PNG decoder is set up here, on the main thread, so no two workers race to do it.
    explicit TextureDecoder(Runtime& runtime) : runtime_(runtime) { PrepareSdlForWorkers(); }
    ~TextureDecoder() override {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
            jobs_.clear();  // not started: dropped
        }
        wake_.notify_all();
        for (std::thread& t : workers_) t.join();
    }

    void Request(const std::shared_ptr<TextureRequest>& request) {
        auto& waiting = waiting_[request->path];
        waiting.push_back(request);
        if (waiting.size() > 1) return;  // that file is being decoded already
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(request->path);
            ++unfinished_;
            if (workers_.size() < WorkerCount() && workers_.size() < jobs_.size() + busy_)
                workers_.emplace_back([this] { Work(); });
        }
        wake_.notify_one();
    }

    void WaitIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return unfinished_ == 0; });
    }

    // Main thread, queue phase.
    void Arrive(const std::string& key, const PixelsPtr& pixels, const std::string& why) {
        std::shared_ptr<Texture> tex;
        if (pixels->surface)
            tex = Texture::Adopt(std::exchange(pixels->surface, nullptr), key);
        else
            Log::Error("Texture: ", why);
        auto it = waiting_.find(key);
        if (it == waiting_.end()) return;
        auto requests = std::move(it->second);
        waiting_.erase(it);
        for (auto& r : requests) {
            r->texture = tex;
            r->Complete();
        }
    }

private:
    static size_t WorkerCount() {
        unsigned n = std::thread::hardware_concurrency();
        return std::clamp<size_t>(n > 1 ? n - 1 : 1, 1, kMaxLoadThreads);
    }

    void Work() {
        Decode();
        SDL_TLSCleanup();  // SDL keeps its error text per thread and frees it only for its own threads
    }

    void Decode() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            if (stop_) return;
            std::string key = std::move(jobs_.front());
            jobs_.pop_front();
            ++busy_;
            lock.unlock();
            std::string why;
            auto pixels = std::make_shared<Pixels>();
            pixels->surface = DecodeRgba(key, why);
            lock.lock();
            --busy_;
            if (!stop_) {
                Runtime* rt = &runtime_;
                runtime_.mainThreadQueue().Post([rt, key, pixels, why] {
                    if (auto* d = rt->FindService<TextureDecoder>()) d->Arrive(key, pixels, why);
                });
            }
            if (--unfinished_ == 0) idle_.notify_all();
        }
    }

    Runtime& runtime_;
    std::unordered_map<std::string, std::vector<std::shared_ptr<TextureRequest>>> waiting_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::string> jobs_;
    std::vector<std::thread> workers_;
    size_t busy_ = 0, unfinished_ = 0;
    bool stop_ = false;
};

Texture::Texture(SDL_Surface* rgba, std::string name)
    : surface_(rgba), name_(std::move(name)), width_(rgba->w), height_(rgba->h) {
    int sx = 0, sy = 0;
    auto cols = Spans(width_, sx);
    auto rows = Spans(height_, sy);
    for (auto [y0, y1] : rows)
        for (auto [x0, x1] : cols) {
            Tile t;
            t.inner = {x0, y0, x1 - x0, y1 - y0};
            int ax0 = std::max(0, x0 - 1), ay0 = std::max(0, y0 - 1);
            int ax1 = std::min(width_, x1 + 1), ay1 = std::min(height_, y1 + 1);
            if (cols.size() == 1) ax0 = 0, ax1 = width_;
            if (rows.size() == 1) ay0 = 0, ay1 = height_;
            t.area = {ax0, ay0, ax1 - ax0, ay1 - ay0};
            tiles_.push_back(t);
        }
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.live.push_back(this);
}

Texture::~Texture() {
    ReleaseGpu();
    SDL_FreeSurface(surface_);
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.live.erase(std::remove(r.live.begin(), r.live.end(), this), r.live.end());
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    std::string key = CacheKey(path);
    if (auto shared = Cached(key)) return shared;
    std::string why;
    SDL_Surface* rgba = DecodeRgba(key, why);
    if (!rgba) {
        Log::Error("Texture: ", why);
        return nullptr;
    }
    return Adopt(rgba, key);
}

std::vector<std::shared_ptr<Texture>> Texture::LoadMany(const std::vector<std::string>& paths) {
    std::vector<std::shared_ptr<Texture>> out(paths.size());
    std::vector<std::string> keys;  // distinct files not cached yet
    for (size_t i = 0; i < paths.size(); ++i) {
        std::string key = CacheKey(paths[i]);
        out[i] = Cached(key);
        if (!out[i] && std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(std::move(key));
    }
    std::vector<SDL_Surface*> decoded(keys.size(), nullptr);
    std::vector<std::string> why(keys.size());
    std::atomic<size_t> next{0};
    auto decodeAll = [&] {
        for (size_t k; (k = next.fetch_add(1)) < keys.size();) decoded[k] = DecodeRgba(keys[k], why[k]);
    };
    PrepareSdlForWorkers();  // here, so no two threads race to set SDL up
    const size_t threads =
        std::min({keys.size(), kMaxLoadThreads, size_t(std::max(1u, std::thread::hardware_concurrency()))});
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; ++t)
        pool.emplace_back([&decodeAll] {
            decodeAll();
            SDL_TLSCleanup();  // SDL frees its per-thread error text only for its own threads
        });
    decodeAll();  // the calling thread takes its share
    for (std::thread& t : pool) t.join();
    std::unordered_map<std::string, std::shared_ptr<Texture>> adopted;
    for (size_t k = 0; k < keys.size(); ++k)
        if (decoded[k]) adopted[keys[k]] = Adopt(decoded[k], keys[k]);
    for (size_t i = 0; i < paths.size(); ++i)
        if (!out[i])
            if (auto it = adopted.find(CacheKey(paths[i])); it != adopted.end()) out[i] = it->second;
    return out;
}

std::shared_ptr<Texture> Texture::Adopt(SDL_Surface* rgba, const std::string& key) {
    if (auto shared = Cached(key)) {
        SDL_FreeSurface(rgba);  // loaded meanwhile: keep the one in use
        return shared;
    }
    std::shared_ptr<Texture> tex(new Texture(rgba, key));
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    ++r.decoded;
    for (auto it = r.byPath.begin(); it != r.byPath.end();)
        it = it->second.expired() ? r.byPath.erase(it) : ++it;
    r.byPath[key] = tex;
    return tex;
}

std::shared_ptr<TextureRequest> Texture::LoadAsync(const std::string& path) {
    auto request = std::make_shared<TextureRequest>();
    request->path = CacheKey(path);
    Runtime* rt = Runtime::TryCurrent();
    if (!rt) {
        Log::Error("Texture: decoding '", request->path, "' needs a runtime");
        request->Complete();
        return request;
    }
    if (auto cached = Cached(request->path)) {
        request->texture = cached;  // held from now on; completes at the next queue phase all the same
        rt->mainThreadQueue().Post([request] { request->Complete(); });
        return request;
    }
    rt->Service<TextureDecoder>().Request(request);
    return request;
}

void Texture::WaitForDecodes() {
    if (Runtime* rt = Runtime::TryCurrent())
        if (auto* d = rt->FindService<TextureDecoder>()) d->WaitIdle();
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, const std::string& name) {
    if (!surface) {
        Log::Error("Texture: no surface for '", name, "'");
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        Log::Error("Texture: cannot convert '", name, "': ", SDL_GetError());
        return nullptr;
    }
    return std::shared_ptr<Texture>(new Texture(rgba, name));
}

int Texture::filesDecoded() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.decoded;
}

uint8_t Texture::AlphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    auto* row = static_cast<const uint8_t*>(surface_->pixels) + size_t(y) * size_t(surface_->pitch);
    return row[size_t(x) * 4 + 3];
}

bool Texture::Upload(SDL_Renderer* renderer) {
    ReleaseGpu();
    gpuOwner_ = renderer;
    // Smooth scaling on a GPU; SDL's software stretch is slow at it, and headless pictures stay crisp.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    SDL_ScaleMode scale = info.flags & SDL_RENDERER_SOFTWARE ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    for (const Tile& t : tiles_) {
        SDL_Texture* tex =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.area.w, t.area.h);
        if (!tex) {
            Log::Error("Texture: cannot upload '", name_, "' (", t.area.w, "x", t.area.h,
                       "): ", SDL_GetError());
            ReleaseGpu();
            gpuOwner_ = renderer;  // don't retry every frame
            return false;
        }
        auto* src = static_cast<const uint8_t*>(surface_->pixels) +
                    size_t(t.area.y) * size_t(surface_->pitch) + size_t(t.area.x) * 4;
        SDL_UpdateTexture(tex, nullptr, src, surface_->pitch);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, scale);
        gpu_.push_back(tex);
    }
    return true;
}

SDL_Texture* Texture::GpuTile(SDL_Renderer* renderer, size_t tile) {
    if (!renderer || tile >= tiles_.size()) return nullptr;
    if (gpuOwner_ != renderer && !Upload(renderer)) return nullptr;
    return tile < gpu_.size() ? gpu_[tile] : nullptr;
}

void Texture::ReleaseGpu() {
    for (SDL_Texture* t : gpu_) SDL_DestroyTexture(t);
    gpu_.clear();
    gpuOwner_ = nullptr;
}

void Texture::ReleaseAll(SDL_Renderer* renderer) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    for (Texture* t : r.live)
        if (t->gpuOwner_ == renderer) t->ReleaseGpu();
}

}  // namespace engine
