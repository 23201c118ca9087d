/*
 * Turns resource paths into live objects: a path is checked, mapped to the longest mount or else
 * the content root, matched to a file by the loader's extensions, then loaded and cached. Root,
 * mounts and cache sit in the runtime's ContentService, while the loader table is one static map
 * for the whole program. The service's assets (by type and path) and paths (by object) mirror each
 * other, so code here that drops an asset updates both. Loading a folder lists its files and sends
 * each path through the single load, which gives it the same checks and the same cache.
 */
#include "engine/data/Resources.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/data/Asset.h"
#include "engine/data/ContentService.h"
#include "engine/data/TypeLabel.h"
#include "engine/runtime/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The order of extensions matters: a path given without one takes the first extension whose file
// exists.
struct LoaderEntry {
    std::vector<std::string> extensions;
    Resources::Loader load;
};

// Loaders by asset type: a registry filled by static initialisers.
std::map<std::type_index, LoaderEntry>& Loaders() {
    // A function-local static is built on first use, so a static initialiser in another source
    // file can register a loader before this file's own statics are set up.
    static std::map<std::type_index, LoaderEntry> loaders;
    return loaders;
}

// The current runtime's content, with an error line naming what wanted it when there is no runtime.
ContentService* ContentFor(std::string_view what, std::string_view path) {
    ContentService* content = ContentService::Current();
    if (!content) Log::Error("Resources: no runtime to ", what, " '", path, "' in");
    return content;
}

// The strict size test leaves at least one character before the tail, so a bare ".json" does not
// count as a file with that extension and a stem cut by it is never empty.
bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() > tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// The file stays inside the content folder once symbolic links are followed.
bool InsideRoot(const fs::path& file, const std::string& contentRoot) {
    // Both sides are resolved before comparing, because the content folder may itself be reached
    // through a link. With a root of /data/content, a link to /data/other/x gives "../other/x",
    // whose first part is "..", and is refused. A path that cannot be resolved counts as outside.
    std::error_code ec;
    fs::path root = fs::weakly_canonical(fs::path(contentRoot), ec);
    if (ec) return false;
    fs::path real = fs::weakly_canonical(file, ec);
    if (ec) return false;
    fs::path rel = real.lexically_relative(root);
    return !rel.empty() && *rel.begin() != "..";
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Needs a '/' right after the folder, so "PopupUi/Shop" is below "PopupUi" but "PopupUiOld" is
// not.
bool IsBelow(std::string_view path, std::string_view folder) {
    return path == folder || (path.size() > folder.size() && path.substr(0, folder.size()) == folder &&
                              path[folder.size()] == '/');
}

// Unloads the cached assets at or below a content path: a mount changes what they read.
void UnloadBelow(ContentService& content, const std::string& at) {
    // Holds the assets until the function returns, so their destructors run when both maps are
    // consistent and no iterator is in use.
    std::vector<std::unique_ptr<Object>> gone;  // out first, as in UnloadAll
    for (auto it = content.assets.begin(); it != content.assets.end();) {
        if (!IsBelow(it->first.second, at)) {
            ++it;
            continue;
        }
        // Must come before the move below: afterwards the map's pointer is null and the entry in
        // paths could no longer be found.
        content.paths.erase(it->second.get());
        gone.push_back(std::move(it->second));
        it = content.assets.erase(it);
    }
}

std::string LastPart(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void Resources::SetRoot(const std::string& dir) {
    ContentService* content = ContentFor("mount", dir);
    // Setting the same root again keeps the cache, so handles stay good.
    if (!content || dir == content->root) return;
    content->UnloadAll();
    content->root = dir;
}

const std::string& Resources::Root() {
    // Gives the returned reference something to refer to when there is no runtime.
    static const std::string none;
    ContentService* content = ContentService::Current();
    return content ? content->root : none;
}

bool Resources::Mount(const std::string& atIn, const std::string& folder) {
    std::string at = atIn;
    while (!at.empty() && at.back() == '/') at.pop_back();
    std::string why;
    if (!IsSafePath(at, &why)) {
        Log::Error("Resources: refused mount at '", atIn, "': ", why);
        return false;
    }
    ContentService* content = ContentFor("mount", at);
    if (!content) return false;
    // Assets cached under this path came from whatever served it before; left in place, they would
    // be returned instead of the new folder's files.
    UnloadBelow(*content, at);
    content->mounts[at] = folder;
    return true;
}

void Resources::Unmount(const std::string& at) {
    ContentService* content = ContentService::Find();
    if (!content || !content->mounts.erase(at)) return;
    UnloadBelow(*content, at);
}

// Picks the most specific mount, so mounts may nest. With mounts at "EventContent" and
// "EventContent/Event3", the path "EventContent/Event3/Deco" takes the second (19 characters), and
// the rest from position 20 is "Deco". The path of the mount itself leaves an empty rest.
ResourceLocation Resources::Locate(std::string_view path) {
    ContentService* content = ContentService::Current();
    if (!content) return {};
    const std::string* longest = nullptr;
    for (const auto& [at, folder] : content->mounts)
        if (IsBelow(path, at) && (!longest || at.size() > longest->size())) longest = &at;
    if (!longest) return {content->root, std::string(path), ""};
    std::string_view rest = path.size() > longest->size() ? path.substr(longest->size() + 1) : "";
    return {content->mounts.at(*longest), std::string(rest), *longest};
}

// A second registration for the same type replaces the first. The result is always true, which
// lets a static flag be initialised with the call.
bool Resources::RegisterUntyped(std::type_index type, std::vector<std::string> extensions, Loader load) {
    Loaders()[type] = LoaderEntry{std::move(extensions), std::move(load)};
    return true;
}

void Resources::UnloadAll() {
    if (ContentService* content = ContentService::Find()) content->UnloadAll();
}

void Resources::Unload(const Object* asset) {
    ContentService* content = ContentService::Find();
    if (!content) return;
    auto& assets = content->assets;
    // A linear search by address, since the map is ordered by type and path. The pointer is
    // compared and not followed.
    for (auto it = assets.begin(); it != assets.end(); ++it)
        if (it->second.get() == asset) {
            std::unique_ptr<Object> gone = std::move(it->second);  // out first, as in UnloadAll
            assets.erase(it);
            content->paths.erase(asset);
            return;
        }
}

std::string Resources::PathOf(const Object* asset) {
    ContentService* content = ContentService::Find();
    if (!content) return {};
    auto it = content->paths.find(asset);
    return it == content->paths.end() ? std::string() : it->second;
}

// Works on the text alone and does not touch the disk, so links are left to InsideRoot.
bool Resources::IsSafePath(std::string_view path, std::string* why) {
    auto refuse = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (path.empty()) return refuse("empty path");
    for (char c : path) {
        // The cast keeps UTF-8 bytes from 0x80 up out of this test; as a signed char they would be
        // negative and refused.
        if (static_cast<unsigned char>(c) < 0x20) return refuse("control character");
        if (c == '\\') return refuse("backslash");
        if (c == ':') return refuse("colon");
    }
    if (path.front() == '/') return refuse("absolute path");
    size_t start = 0;
    // The bound includes path.size() so that a trailing slash is caught: for "a/" the second round
    // starts at 2, the size, finds an empty part and refuses it.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part =
            path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        if (part.empty()) return refuse("empty part");
        if (part == "..") return refuse("'..' leaves the content folder");
        if (part == ".") return refuse("'.' part");
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<std::string> Resources::Join(std::string_view folder, std::string_view name) {
    while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
    std::string why;
    // IsSafePath alone would accept "a/b", so the separator is tested first; the short circuit
    // then leaves why unset, and the next line fills it in.
    bool plain = !name.empty() && name.find('/') == name.npos && IsSafePath(name, &why);
    if (name.find('/') != name.npos) why = "separator in a name";
    std::string joined = folder.empty() ? std::string(name) : std::string(folder) + "/" + std::string(name);
    // Checks the whole as well, because the folder comes from the caller and may hold a bad part
    // of its own.
    if (plain && !IsSafePath(joined, &why)) plain = false;
    if (!plain) {
        Log::Error("Resources: refused name '", name, "' under '", folder,
                   "': ", why.empty() ? "empty name" : why);
        return std::nullopt;
    }
    return joined;
}

// Walks both texts together, comparing digit runs as numbers and the rest byte by byte. For
// "Level2" and "Level10" the runs are "2" and "10", and the shorter run is the smaller number, so
// Level2 comes first. Runs are never converted to integers, so long ones cannot overflow.
bool Resources::NaturalLess(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            size_t ie = i, je = j;
            while (ie < a.size() && IsDigit(a[ie])) ++ie;
            while (je < b.size() && IsDigit(b[je])) ++je;
            // The last digit is always kept, so "000" becomes "0" and not an empty run.
            size_t iz = i, jz = j;  // skip leading zeros
            while (iz + 1 < ie && a[iz] == '0') ++iz;
            while (jz + 1 < je && b[jz] == '0') ++jz;
            std::string_view na = a.substr(iz, ie - iz), nb = b.substr(jz, je - jz);
            if (na.size() != nb.size()) return na.size() < nb.size();
            if (na != nb) return na < nb;
            i = ie;
            j = je;
            continue;
        }
        if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
        ++i;
        ++j;
    }
    if ((a.size() - i) != (b.size() - j)) return (a.size() - i) < (b.size() - j);
    return a < b;  // equal as numbers ("a01", "a1"): a fixed order all the same
}

void Resources::WrongType(const std::string& path, const std::type_info& is, const std::type_info& wanted) {
    Log::Error("Resources: '", path, "' is a ", TypeLabel(is), ", not a ", TypeLabel(wanted));
}

// Returns the cached object or loads it; the cache keeps ownership. A missing file gives null
// without an error line, and failures are not cached, so a later call looks at the disk again.
Object* Resources::LoadUntyped(std::type_index type, const std::string& path) {
    auto loader = Loaders().find(type);
    if (loader == Loaders().end()) {
        Log::Error("Resources: no loader for ", TypeLabel(type.name()), " ('", path, "')");
        return nullptr;
    }
    std::string why;
    if (!IsSafePath(path, &why)) {
        Log::Error("Resources: refused path '", path, "': ", why);
        return nullptr;
    }
    std::string stem = path;
    std::vector<std::string> extensions = loader->second.extensions;
    // An extension in the path is cut off and becomes the one tried: "PopupUi/PopupShop.json"
    // gives the stem "PopupUi/PopupShop" and {".json"}. Both spellings therefore share one cache
    // entry.
    for (const std::string& ext : loader->second.extensions)
        if (EndsWith(path, ext)) {
            stem = path.substr(0, path.size() - ext.size());
            extensions = {ext};
            break;
        }
    ContentService* content = ContentFor("load", path);
    if (!content) return nullptr;
    ContentService& s = *content;
    ContentService::AssetKey key{type, stem};
    if (auto it = s.assets.find(key); it != s.assets.end()) return it->second.get();
    // A loader may load other assets and so come back here. An asset is not cached until its
    // loader returns, so without this set a cycle of references would recurse without end.
    if (s.loading.count(key)) {
        Log::Error("Resources: '", stem, "' refers to itself while loading");
        return nullptr;
    }
    const ResourceLocation at = Locate(stem);
    for (const std::string& ext : extensions) {
        fs::path file = fs::path(at.base) / (at.relative + ext);
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) continue;
        // IsSafePath has checked the text, but a link inside the folder can still lead out. The
        // test is against at.base, so a mounted file is held to its mount's folder.
        if (!InsideRoot(file, at.base)) {
            Log::Error("Resources: refused path '", stem, ext, "': it leads outside the content folder");
            return nullptr;
        }
        s.loading.insert(key);
        std::unique_ptr<Object> obj = loader->second.load(ResourceFile{stem, file.string(), ext});
        s.loading.erase(key);
        // The first file found decides: when its loader fails, the other extensions are not tried.
        if (!obj) return nullptr;
        if (auto* asset = dynamic_cast<Asset*>(obj.get())) asset->path_ = stem;
        // Taken before the move below, which leaves obj empty.
        Object* raw = obj.get();
        s.paths[raw] = stem;
        s.assets[key] = std::move(obj);
        return raw;
    }
    return nullptr;
}

std::vector<Object*> Resources::LoadAllUntyped(std::type_index type, const std::string& folderIn) {
    std::vector<Object*> out;
    auto loader = Loaders().find(type);
    if (loader == Loaders().end()) return out;
    std::string folder = folderIn;
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    std::string why;
    if (!folder.empty() && !IsSafePath(folder, &why)) {
        Log::Error("Resources: refused folder '", folderIn, "': ", why);
        return out;
    }
    ContentService* content = ContentFor("list", folderIn);
    if (!content) return out;
    const ContentService& s = *content;
    // An empty folder means the content root; it is handled here because IsSafePath refuses an
    // empty path and Locate expects a safe one.
    const ResourceLocation at = folder.empty() ? ResourceLocation{s.root, "", ""} : Locate(folder);
    fs::path dir = at.relative.empty() ? fs::path(at.base) : fs::path(at.base) / at.relative;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    std::vector<std::string> found;
    fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        // Dot files are skipped, and dot folders are not entered.
        if (!name.empty() && name.front() == '.') {
            if (it->is_directory(ec)) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file(ec)) continue;
        for (const std::string& ext : loader->second.extensions) {
            if (!EndsWith(name, ext)) continue;
            // The listing is relative to the base on disk, so the mount's path goes back in front:
            // "Deco/Tree.json" under a mount at "EventContent/Event3" becomes
            // "EventContent/Event3/Deco/Tree", a path LoadUntyped can locate again.
            std::string rel = at.PathOf(it->path().lexically_relative(fs::path(at.base)).generic_string());
            found.push_back(rel.substr(0, rel.size() - ext.size()));
            break;
        }
    }
    // A stem with two matching extensions is found twice. Sorting puts the copies side by side,
    // which std::unique needs to drop them.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    // File names decide before folders, so "B/Level2" comes before "A/Level10"; equal names fall
    // back to the full path.
    std::sort(found.begin(), found.end(), [](const std::string& a, const std::string& b) {
        std::string na = LastPart(a), nb = LastPart(b);
        if (na != nb) return NaturalLess(na, nb);
        return NaturalLess(a, b);
    });
    for (const std::string& path : found)
        if (Object* o = LoadUntyped(type, path)) out.push_back(o);
    return out;
}

}  // namespace engine
