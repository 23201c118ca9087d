/*
 * Fetches event packages into a local cache, checks them against their manifest and builds the
 * event map from the cached copy. A download runs as two cooperating routines: Download walks the
 * manifest and decides what to store, Fetch moves one resource and handles retries, and they share
 * a Job and a Transfer through shared pointers. The cached manifest acts as the commit mark: it is
 * deleted before package files change and put back after the last one is in place. The cache check
 * and the map loader both go through CachedPackage, which parses that manifest with the same rules
 * as a download and hashes the files again. A scripted answer, when set, is looked at first in the
 * three public requests and replaces the network and cache work.
 */
#include "events/AddressableManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <utility>

#include "engine/data/AssetBundle.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/DataFolder.h"
#include "engine/data/Fields.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/net/Endpoints.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Sha256.h"
#include "engine/runtime/LaterFrame.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

namespace game {

namespace fs = std::filesystem;

namespace {

// Report clamps to this, so a package with its last byte in place shows 0.99 until the manifest is
// stored and Download itself sends the 1.
constexpr float kLastStepBelowEnd = 0.99f;  // progress before the last check: 1 means done and verified
constexpr double kRequestSeconds = 3600;    // whole-request cap in real time; the stall cut-off acts first

// A function-local static, so it is built on first use whatever the order of static
// initialisation. It is empty in normal running, and the public requests branch on whether it
// holds a value.
std::optional<AddressableManager::Scripted>& Scripted() {
    static std::optional<AddressableManager::Scripted> scripted;
    return scripted;
}

// One manifest entry. ParseManifest vets the name, size and digest before an entry gets into a
// Manifest, so later code joins the name to a folder path without testing it again.
struct PackageFile {
    std::string name;
    size_t size = 0;
    std::string sha256;
};

// Exists only as the result of a successful ParseManifest: 1 to kMaxFiles entries, unique names,
// and a total within the package cap. The total can still be 0 when the listed files are empty,
// which Report allows for.
struct Manifest {
    std::vector<PackageFile> files;
    size_t total = 0;  // bytes of every file
};

// True for an empty string as well, so the caller tests the length of 64 alongside it.
bool IsLowerHex(const std::string& s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// "Event3" -> 3; 0 for anything else.
int EventNumberOf(const std::string& reference) {
    constexpr std::string_view kPrefix = "Event";
    // At most four characters may follow the prefix, which bounds the number at 9999 and keeps the
    // int arithmetic below from overflowing. "Event" alone is refused too.
    if (reference.size() <= kPrefix.size() || reference.size() > kPrefix.size() + 4 ||
        reference.compare(0, kPrefix.size(), kPrefix) != 0)
        return 0;
    int n = 0;
    for (char c : reference.substr(kPrefix.size())) {
        if (c < '0' || c > '9') return 0;
        // For "Event12", n goes 0, 1, then 1 * 10 + 2 = 12.
        n = n * 10 + (c - '0');
    }
    return n;
}

// The manifest of reference's package, or none with why set.
std::optional<Manifest> ParseManifest(const std::string& text, const std::string& reference,
                                      std::string& why) {
    // The size and nesting limits apply while parsing, before any of the content is looked at,
    // since the text may come straight from the network.
    engine::Json::Result read =
        engine::Json::Parse(text, reference + "/" + AddressableManager::kManifest,
                            {.maxBytes = AddressableManager::kMaxManifestBytes, .maxDepth = 8});
    if (!read.ok) {
        why = read.error;
        return std::nullopt;
    }
    const engine::OrderedJson& j = read.value;
    auto refuse = [&](std::string reason) {
        why = reference + " manifest: " + std::move(reason);
        return std::nullopt;
    };
    if (!j.is_object() || !j.contains("files") || !j["files"].is_array()) return refuse("no file list");
    // Ties the manifest to the folder it was fetched from: under "Event3" it must carry "event": 3
    // as an integer. A package published under the wrong reference is refused here, before its
    // files are fetched.
    if (!j.contains("event") || !j["event"].is_number_integer() ||
        j["event"].get<long long>() != EventNumberOf(reference))
        return refuse("not the package of " + reference);
    const auto& list = j["files"];
    if (list.empty() || list.size() > size_t(AddressableManager::kMaxFiles))
        return refuse("holds " + std::to_string(list.size()) + " files (1 to " +
                      std::to_string(AddressableManager::kMaxFiles) + ")");
    Manifest m;
    std::set<std::string> names;
    for (const auto& entry : list) {
        // The size must be an unsigned JSON number, so a negative or fractional one is refused
        // here instead of turning into a huge size_t below.
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            !entry.contains("size") || !entry["size"].is_number_unsigned() || !entry.contains("sha256") ||
            !entry["sha256"].is_string())
            return refuse("an entry without name, size and sha256");
        PackageFile f{entry["name"].get<std::string>(), entry["size"].get<size_t>(),
                      entry["sha256"].get<std::string>()};
        // The name becomes part of a local path and of the request address, so it must stay a
        // single plain component. The manifest's own name is barred because that file is the
        // commit mark and is written separately, last.
        if (!AddressableManager::IsSafeName(f.name) || f.name == AddressableManager::kManifest)
            return refuse("unsafe file name '" + f.name.substr(0, 80) + "'");
        // Two entries with one name would overwrite each other in the flat folder, and at least
        // one of two differing digests could then not match.
        if (!names.insert(f.name).second) return refuse("'" + f.name + "' listed twice");
        if (f.size > AddressableManager::kMaxFileBytes)
            return refuse("'" + f.name + "' is over the file cap");
        // The digest is later compared as plain text, so one spelling is accepted: 64 lower-case
        // hex digits.
        if (f.sha256.size() != 64 || !IsLowerHex(f.sha256)) return refuse("'" + f.name + "' has no SHA-256");
        m.total += f.size;
        // Checked after each addition, so the sum can't run away: with 16 MiB per file and a 64
        // MiB cap it peaks below 80 MiB before the refusal. Four files of exactly 16 MiB still
        // pass; one more byte does not.
        if (m.total > AddressableManager::kMaxPackageBytes) return refuse("over the package cap");
        m.files.push_back(std::move(f));
    }
    // CreateMap asks the bundle for an asset named after the reference, so a package without that
    // template could be stored but would give no map.
    if (!names.count(reference + ".json")) return refuse("no map template " + reference + ".json");
    return m;
}

// The cheap size test comes first, so a file of the wrong length is rejected without hashing it. A
// missing file, a directory or a failed query counts as no match, not as an error.
bool FileMatches(const fs::path& file, const PackageFile& listed) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) != listed.size || ec) return false;
    std::optional<std::string> sha = engine::Sha256HexOfFile(file.string());
    return sha && *sha == listed.sha256;
}

// The whole file when it is a regular file of at most cap bytes.
std::optional<std::string> ReadCapped(const fs::path& file, size_t cap, std::string& why) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        why = "no file " + file.string();
        return std::nullopt;
    }
    // The size is checked before reading, so an oversized file is not pulled into memory.
    if (fs::file_size(file, ec) > cap || ec) {
        why = file.filename().string() + " is over " + std::to_string(cap) + " bytes";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        why = "cannot read " + file.string();
        return std::nullopt;
    }
    return bytes;
}

// The cached package's manifest when the package is whole and every file checks out.
std::optional<Manifest> CachedPackage(const std::string& reference) {
    // An empty folder means the reference is not a plain name or there is no data folder; either
    // way nothing can be cached.
    const std::string folder = AddressableManager::CacheFolder(reference);
    if (folder.empty()) return std::nullopt;
    std::string why;
    auto text = ReadCapped(fs::path(folder) / AddressableManager::kManifest,
                           AddressableManager::kMaxManifestBytes, why);
    if (!text) return std::nullopt;
    auto manifest = ParseManifest(*text, reference, why);
    if (!manifest) return std::nullopt;
    // Hashes the listed files on each call and remembers no verdict, so a file changed or cut
    // short since the last check is noticed. The cost grows with the package, and the work is done
    // before the call returns.
    for (const PackageFile& f : manifest->files)
        if (!FileMatches(fs::path(folder) / f.name, f)) return std::nullopt;
    return manifest;
}

// Where packages come from: an http(s) address, or a folder for "file:".
struct Source {
    bool local = false;
    std::string base;  // no trailing '/'
};

std::optional<Source> SourceFromSettings(std::string& why) {
    std::string address = engine::Endpoints::Load().Get(AddressableManager::kEndpoint);
    while (!address.empty() && address.back() == '/') address.pop_back();
    // Trailing slashes were dropped because Fetch joins the parts with its own '/'. An address
    // made of slashes alone therefore also ends up as not set.
    if (address.empty()) {
        why = "no event content address is set";
        return std::nullopt;
    }
    if (address.rfind("file:", 0) == 0) {
        std::string path = address.substr(5);
        if (path.rfind("//", 0) == 0) path = path.substr(2);  // file:///abs/path
        fs::path folder(path);
        if (folder.is_relative()) {
            fs::path root = fs::absolute(fs::path(engine::Resources::Root())).lexically_normal();
            // A trailing separator would make parent_path() strip just the separator:
            // "/opt/game/data/" becomes "/opt/game/data" here, so the next line reaches
            // "/opt/game" and "file:events" resolves to "/opt/game/events".
            if (!root.has_filename()) root = root.parent_path();
            folder = root.parent_path() / folder;
        }
        return Source{true, folder.lexically_normal().string()};
    }
    if (address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0) return Source{false, address};
    why = "the event content address is neither http(s) nor file:";
    return std::nullopt;
}

// Renames over the target; false with why set.
bool MoveInto(const fs::path& from, const fs::path& to, std::string& why) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) why = "cannot store " + to.filename().string() + ": " + ec.message();
    return !ec;
}

bool WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Closed explicitly so that a failure while flushing the last bytes shows in the stream state
    // the return value is taken from.
    out.close();
    return bool(out);
}

// IsSafeName refuses a leading dot, so this name can't collide with a listed file. It lies in the
// same folder as the final one, so the rename does not have to cross file systems.
fs::path TemporaryName(const fs::path& folder, const std::string& name) {
    return folder / ("." + name + ".part");  // hidden: listings skip it
}

// Files of the folder the manifest does not list: left-overs of an older package or a broken try.
void RemoveUnlisted(const fs::path& folder, const Manifest& m) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        bool listed =
            name == AddressableManager::kManifest ||
            std::any_of(m.files.begin(), m.files.end(), [&](const PackageFile& f) { return f.name == name; });
        // Uses remove_all because a left-over may be a directory, though packages are flat. Errors
        // are dropped: CachedPackage looks at listed files, so a stray that can't be deleted does
        // not spoil the package.
        if (!listed) fs::remove_all(entry.path(), ec);
    }
}

}  // namespace

// One DownLoadNotUser call.
struct AddressableManager::Job {
    std::string reference;
    std::function<void(float)> onProgress;
    std::function<void(const ContentDownload&)> onComplete;
    std::shared_ptr<ContentDownload> download;
    // Filled in by Download once the settings and the folder name have been accepted; Fetch reads
    // the source, so it must not run before that.
    Source source;
    fs::path folder;
    Manifest manifest;
    size_t bytesDone = 0;  // of files already in place
    float reported = 0;
    // Doubles as the state of the download: while it is empty the file loop goes on, the first
    // text stops it, and the final outcome is whether it stayed empty.
    std::string error;

    // Never backwards, and short of 1 until the package is whole.
    void Report(size_t bytesNow) {
        // With 10 MiB of 40 MiB in place this gives 0.25. A package of empty files has a total of
        // 0 and stays at 0 instead of dividing by it.
        float f = manifest.total ? float(double(bytesNow) / double(manifest.total)) : 0;
        f = std::min(f, kLastStepBelowEnd);
        // A retry starts its byte count over, so the fraction can fall; those values are swallowed
        // until the count passes the last one reported.
        if (f <= reported) return;
        reported = f;
        download->SetProgress(f);
        if (onProgress) onProgress(f);
    }
};

// One fetch of one resource: the manifest into memory, or a package file to its temporary name.
struct AddressableManager::Transfer {
    std::string name;  // in the package folder
    // The manifest's cap or the file's listed size. Fetch hands it to the local read and to the
    // HTTP request alike.
    size_t maxBytes = 0;
    fs::path target;  // empty: into body
    // Set by the response callback, or directly by the local branch; Fetch waits on it frame by
    // frame and clears it before each try.
    bool done = false;
    bool ok = false;
    bool mayPass = false;  // worth another try
    std::string error;
    std::string body;
    // Kept here so that Fetch can ask for the bytes received while the transfer runs.
    engine::HttpRequest request;

    // Also when the fetch stopped without a word (an exception inside it).
    std::string Failure() const { return error.empty() ? name + ": fetch stopped" : error; }
};

// The strings are the keys the settings go by in the data, so changing one also means changing the
// scenes that set it.
void AddressableManager::Fields(engine::Fields& f) {
    f("stallSeconds", stallSeconds);
    f("retries", retries);
    f("retryDelay", retryDelay);
}

void AddressableManager::Script(std::optional<Scripted> scripted) {
    // The qualification matters: inside the class, plain Scripted names the nested struct, not the
    // function holding the override. Passing an empty optional brings back the real behaviour.
    game::Scripted() = std::move(scripted);
}

// "Event3.json" passes, while "a/b", ".hidden" and "a..b" do not. The ASCII ranges are spelled out
// so that the answer does not depend on the locale. References go through this test too, by way of
// CacheFolder.
bool AddressableManager::IsSafeName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '.' || name.find("..") != name.npos)
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.';
    });
}

std::string AddressableManager::CacheFolder(const std::string& reference) {
    if (!IsSafeName(reference) || engine::DataFolder().empty()) return {};
    return (fs::path(engine::DataFolder()) / kCacheFolder / reference).string();
}

std::string AddressableManager::ContentPath(const std::string& reference) {
    // Does not check the reference itself; CreateMap calls it after CachedPackage has accepted the
    // same reference.
    return std::string(kCacheFolder) + "/" + reference;
}

std::shared_ptr<ContentCheck> AddressableManager::IsAssetDownloaded(const std::string& reference) {
    auto check = std::make_shared<ContentCheck>();
    std::optional<bool> scripted;
    // The scripted answer is taken now, not in the later frame, so changing the script after the
    // call does not alter a request already made.
    if (game::Scripted()) scripted = game::Scripted()->downloaded;
    engine::LaterFrame::Post(engine::Runtime::Current(), [check, scripted, reference] {
        try {
            check->downloaded = scripted ? *scripted : CachedPackage(reference).has_value();
        } catch (const std::exception& e) {
            engine::Log::Error("AddressableManager: checking ", reference, ": ", e.what());
        }
        // Outside the try block, so a waiting caller is released even if the check threw;
        // downloaded then keeps its initial false.
        check->Complete();
    });
    return check;
}

std::shared_ptr<ContentDownload> AddressableManager::DownLoadNotUser(
    const std::string& reference, std::function<void(float)> onProgress,
    std::function<void(const ContentDownload&)> onComplete) {
    auto download = std::make_shared<ContentDownload>();
    // This first report comes inside the call, before the operation is returned; the outcome
    // follows in a later frame.
    if (onProgress) onProgress(0);
    if (game::Scripted()) {
        const bool ok = game::Scripted()->downloadSucceeds;
        engine::LaterFrame::Post(engine::Runtime::Current(),
                                 [download, ok, reference, onProgress, onComplete] {
                                     if (ok && onProgress) onProgress(1);
                                     download->succeeded = ok;
                                     if (!ok) download->error = "no event content for " + reference;
                                     download->SetProgress(1);
                                     download->Complete();
                                     if (onComplete) onComplete(*download);
                                 });
        return download;
    }
    // The routine and its fetches share the job, so the callbacks and progress state live as long
    // as the work does, even if the caller drops the returned operation.
    auto job = std::make_shared<Job>();
    job->reference = reference;
    job->onProgress = std::move(onProgress);
    job->onComplete = std::move(onComplete);
    job->download = download;
    StartRoutine(Download(job));
    return download;
}

engine::Routine AddressableManager::Download(std::shared_ptr<Job> job) {
    co_await engine::NextFrame();  // the outcome never arrives inside the call
    // An exception in this block, including one from onProgress called directly here, turns into
    // an error text, so the reporting after the block still runs.
    try {
        std::string why;
        const std::string folder = CacheFolder(job->reference);
        auto source = SourceFromSettings(why);
        if (folder.empty()) {
            job->error = "no cache folder for '" + job->reference.substr(0, 80) + "'";
        } else if (!source) {
            job->error = why;
        } else {
            job->source = *source;
            job->folder = folder;
            auto manifestFetch = std::make_shared<Transfer>();
            manifestFetch->name = kManifest;
            manifestFetch->maxBytes = kMaxManifestBytes;
            // The manifest comes first and stays in memory: the text is needed again at the end,
            // when it is stored exactly as received.
            co_await Fetch(job, manifestFetch);
            std::optional<Manifest> manifest;
            if (!manifestFetch->ok)
                job->error = manifestFetch->Failure();
            else if (!(manifest = ParseManifest(manifestFetch->body, job->reference, why)))
                job->error = why;
            std::error_code ec;
            if (manifest) {
                job->manifest = *manifest;
                fs::create_directories(job->folder, ec);
                // From here on the folder does not count as a package. If the run is interrupted
                // between files, the missing manifest makes CachedPackage say no, although the
                // finished files stay for the next try.
                fs::remove(job->folder / kManifest, ec);  // not whole again until the end
            }
            for (size_t i = 0; manifest && job->error.empty() && i < job->manifest.files.size(); ++i) {
                const PackageFile file = job->manifest.files[i];
                const fs::path target = job->folder / file.name;
                // A file that already matches is kept and its size still counts as done, so a
                // repeated download or an update fetches just what is missing or changed.
                if (!FileMatches(target, file)) {
                    auto fetch = std::make_shared<Transfer>();
                    fetch->name = file.name;
                    // The listed size is the cap for this fetch; a file that comes out shorter is
                    // caught by the size check below.
                    fetch->maxBytes = file.size;
                    fetch->target = TemporaryName(job->folder, file.name);
                    co_await Fetch(job, fetch);
                    std::optional<std::string> sha;
                    if (!fetch->ok)
                        job->error = fetch->Failure();
                    else if (fs::file_size(fetch->target, ec) != file.size || ec)
                        job->error = file.name + ": not the listed size";
                    else if (!(sha = engine::Sha256HexOfFile(fetch->target.string())) || *sha != file.sha256)
                        job->error = file.name + ": checksum mismatch";
                    else
                        MoveInto(fetch->target, target, job->error);
                    // After a successful rename there is nothing left under this name and the call
                    // does nothing; after a failure it clears away the rejected bytes.
                    fs::remove(fetch->target, ec);
                }
                job->bytesDone += file.size;
                job->Report(job->bytesDone);
            }
            if (manifest && job->error.empty()) {
                // The manifest takes the same detour through a temporary name, so a half-written
                // one is never found under the real name. Old files are removed after it is in
                // place, when the new package is already complete.
                const fs::path temporary = TemporaryName(job->folder, kManifest);
                if (!WriteFile(temporary, manifestFetch->body))
                    job->error = "cannot write the manifest";
                else if (MoveInto(temporary, job->folder / kManifest, job->error))
                    RemoveUnlisted(job->folder, job->manifest);
            }
        }
    } catch (const std::exception& e) {
        job->error = std::string("download stopped: ") + e.what();
    }
    // The result fields are set before Complete and onComplete, so whoever is notified can read
    // the outcome at once. A failure leaves the progress where it stopped.
    ContentDownload& download = *job->download;
    download.succeeded = job->error.empty();
    download.error = job->error;
    if (download.succeeded) {
        download.SetProgress(1);
        if (job->onProgress) job->onProgress(1);
    } else {
        engine::Log::Warning("AddressableManager: ", job->reference, " not downloaded: ", job->error);
    }
    download.Complete();
    if (job->onComplete) job->onComplete(download);
}

// Tries a few times when a failure may pass (no connection, a stall, a cut, a server error).
engine::Routine AddressableManager::Fetch(std::shared_ptr<Job> job, std::shared_ptr<Transfer> t) {
    float delay = retryDelay;
    // With retries = 2 and retryDelay = 0.5 there are up to three tries, with waits of 0.5 s and 1
    // s between them.
    for (int attempt = 0;; ++attempt) {
        // The same Transfer serves every try, so the flags, error and body of the last one must go
        // first; a stale done would end the wait below at once.
        t->done = t->ok = t->mayPass = false;
        t->error.clear();
        t->body.clear();
        const std::string where = job->source.base + "/" + job->reference + "/" + t->name;
        // A local source is read in one go without waiting a frame. It still writes to the
        // temporary name, so Download applies the same size and digest checks as to a network
        // file. mayPass stays false, so a failure here is final.
        if (job->source.local) {
            std::string why;
            auto bytes = ReadCapped(where, t->maxBytes, why);
            if (!bytes)
                t->error = why;
            else if (t->target.empty())
                t->body = std::move(*bytes);
            else if (!WriteFile(t->target, *bytes))
                t->error = "cannot write " + t->target.string();
            t->ok = t->error.empty();
            t->done = true;
        } else {
            engine::HttpOptions options;
            options.timeout = kRequestSeconds;
            options.maxBytes = t->maxBytes;
            // Empty for the manifest, whose response is then taken from the body in the callback.
            options.bodyFile = t->target.string();
            options.stallSeconds = stallSeconds;
            // The transfer owns the request, so the callback points back weakly: a strong pointer
            // could keep the two alive through each other. If the transfer is gone when the
            // response arrives, the callback returns without touching anything.
            std::weak_ptr<Transfer> weak = t;
            t->request = engine::HttpClient::Current().Get(
                engine::Ref<engine::Object>(&gameObject()), where, options,
                [weak](const engine::HttpResponse& r) {
                    auto t = weak.lock();
                    if (!t) return;
                    t->done = true;
                    t->ok = r.ok();
                    t->body = r.body;
                    if (r.error != engine::HttpError::None)
                        t->error = t->name + ": " + engine::HttpErrorName(r.error) + " (" + r.errorText + ")";
                    else if (!r.ok())
                        t->error = t->name + ": HTTP status " + std::to_string(r.status);
                    // Connection trouble and server errors are worth another try, other statuses
                    // are not: a 503 is fetched again, a 404 ends the fetch.
                    t->mayPass = r.error == engine::HttpError::Unreachable ||
                                 r.error == engine::HttpError::TimedOut ||
                                 r.error == engine::HttpError::Failed ||
                                 (r.error == engine::HttpError::None && r.status >= 500);
                });
            while (!t->done) {
                // The manifest has no target and is left out, since the total to measure against
                // is not known until it is parsed.
                if (!t->target.empty()) job->Report(job->bytesDone + t->request.received());
                co_await engine::NextFrame();
            }
        }
        if (t->ok || !t->mayPass || attempt >= retries) co_return;
        engine::Log::Warning("AddressableManager: ", t->error, "; trying again in ", delay, " s");
        co_await engine::WaitRealtime(delay);
        delay *= 2;
    }
}

// Despite its name this does not use the network: it builds from what is already cached, so
// DownLoadNotUser must have succeeded for the reference before.
std::shared_ptr<MapCreation> AddressableManager::DownLoadMap(const std::string& reference) {
    auto creation = std::make_shared<MapCreation>();
    if (game::Scripted()) {
        const std::string path = game::Scripted()->mapTemplate;
        engine::LaterFrame::Post(engine::Runtime::Current(), [creation, path] {
            if (!path.empty()) {
                if (auto t = engine::Resources::Load<engine::Template>(path))
                    creation->map = engine::Ref<engine::GameObject>(engine::Instantiate(t));
            }
            creation->Complete();
        });
        return creation;
    }
    StartRoutine(CreateMap(creation, reference));
    return creation;
}

// Nothing, without a line, when the cached package is missing or does not check out.
engine::Routine AddressableManager::CreateMap(std::shared_ptr<MapCreation> creation, std::string reference) {
    co_await engine::NextFrame();
    try {
        std::shared_ptr<engine::AssetBundleCreateRequest> opening;
        // The order matters: the files are verified before the folder is mounted and opened. A
        // failure at this or a later step leaves the next pointer null, so the rest is skipped and
        // the map stays empty.
        if (CachedPackage(reference) &&
            engine::Resources::Mount(ContentPath(reference), CacheFolder(reference)))
            opening = engine::AssetBundle::LoadFromFileAsync(ContentPath(reference));
        if (opening) co_await engine::WaitFor(opening);
        std::shared_ptr<engine::AssetBundleRequest> loading;
        if (opening && opening->assetBundle) loading = opening->assetBundle->LoadAssetAsync(reference);
        if (loading) {
            co_await engine::WaitFor(loading);
            // The bundle is let go before the instance is made; from here on the asset is reached
            // through the finished request.
            opening->assetBundle->Unload(false);
            if (loading->asset)
                creation->map = engine::Ref<engine::GameObject>(engine::Instantiate(loading->asset));
        }
    } catch (const std::exception& e) {
        engine::Log::Error("Tải thất bại: ", e.what(), " ");
    }
    // Reached after success, a skipped step or a caught exception alike, so a waiter tells failure
    // by the empty map.
    creation->Complete();
}

ENGINE_COMPONENT(AddressableManager)

}  // namespace game
