#pragma once
// The content folder: assets loaded by resource path, cached for the life of the runtime. The folder and
// the cache belong to the current runtime's ContentService; without a runtime nothing loads (an error line).
//
//   Ref<Template> popup = Resources::Load<Template>("PopupUi/PopupShop");   // content/PopupUi/PopupShop.json
//   auto levels = Resources::LoadAll<DataAsset>("JsonDataLevel");         // Level1, Level2, ..., Level10
//
// Each asset type has a loader for its extensions; modules add theirs with RegisterLoader from a static
// initialiser. A type may name the loader it shares with its relatives (data assets) through a member
// `using ResourceBase = ...;`. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/runtime/Object.h"

namespace engine {

// Where a resource path's files lie: the folder serving it (the content root or a mount) and the path's
// rest below that folder ("" for the folder itself).
struct ResourceLocation {
    std::string base;
    std::string relative;
    std::string mountedAt;  // the mount's content path; empty for the content root

    // The resource path of a file path relative to base: "Deco/Tree" -> "EventContent/Event3/Deco/Tree".
    std::string PathOf(const std::string& belowBase) const {
        return mountedAt.empty() ? belowBase : mountedAt + "/" + belowBase;
    }
};

struct ResourceFile {
    std::string path;       // resource path without extension, e.g. "PopupUi/PopupShop"
    std::string file;       // the file on disk
    std::string extension;  // e.g. ".json"
};

namespace detail {
template <class T>
struct ResourceBaseOf {
    using type = T;
};
template <class T>
requires requires {
    typename T::ResourceBase;
}
struct ResourceBaseOf<T> {
    using type = typename T::ResourceBase;
};
}  // namespace detail

class Resources {
public:
    using Loader = std::function<std::unique_ptr<Object>(const ResourceFile&)>;

    // Changing the root unloads everything.
    static void SetRoot(const std::string& dir);
    static const std::string& Root();

    // Serves the content path `at` ("EventContent/Event3") from a folder on disk: paths below it load
    // from that folder's files, which stay inside it. Replaces a mount at the same path and unloads the
    // assets cached below it. False, with an error line, when `at` is not a safe path.
    static bool Mount(const std::string& at, const std::string& folder);
    static void Unmount(const std::string& at);
    // For a safe path: the longest mount it lies in, else the content root.
    static ResourceLocation Locate(std::string_view path);

    // None when the path is refused, no file exists or the loader fails (the latter two with an error line
    // from the loader only). The path may carry one of the type's extensions.
    template <class T>
    static Ref<T> Load(const std::string& path) {
        Object* o = LoadUntyped(typeid(typename detail::ResourceBaseOf<T>::type), path);
        T* t = dynamic_cast<T*>(o);
        if (o && !t) WrongType(path, typeid(*o), typeid(T));
        return Ref<T>(t);
    }

    // Every asset of type T in folder and below ("" is the whole content folder), ordered by file name with
    // digit runs compared as numbers, then by path.
    template <class T>
    static std::vector<Ref<T>> LoadAll(const std::string& folder) {
        std::vector<Ref<T>> out;
        for (Object* o : LoadAllUntyped(typeid(typename detail::ResourceBaseOf<T>::type), folder))
            if (T* t = dynamic_cast<T*>(o)) out.emplace_back(t);
        return out;
    }

    template <class T, class F>
    static bool RegisterLoader(std::vector<std::string> extensions, F load) {
        return RegisterUntyped(typeid(T), std::move(extensions),
                               [load](const ResourceFile& f) -> std::unique_ptr<Object> { return load(f); });
    }

    // Destroys every cached asset: handles to them test false. For tests and shutdown.
    static void UnloadAll();
    // Destroys one cached asset (handles to it test false); the next Load reads its file again.
    static void Unload(const Object* asset);
    // The resource path an asset was loaded from, or empty.
    static std::string PathOf(const Object* asset);

    // True when path names something inside the content folder: relative, '/'-separated, no '..', '.',
    // empty parts, backslashes, colons or control characters. why gets the reason otherwise.
    static bool IsSafePath(std::string_view path, std::string* why = nullptr);
    // folder + "/" + name, refusing (none, with an error line) a name that is not one plain part.
    static std::optional<std::string> Join(std::string_view folder, std::string_view name);
    // Natural order: "Level2" < "Level10"; digit runs compare as numbers.
    static bool NaturalLess(std::string_view a, std::string_view b);

private:
    static bool RegisterUntyped(std::type_index type, std::vector<std::string> extensions, Loader load);
    static void WrongType(const std::string& path, const std::type_info& is, const std::type_info& wanted);
    static Object* LoadUntyped(std::type_index type, const std::string& path);
    static std::vector<Object*> LoadAllUntyped(std::type_index type, const std::string& folder);
};

}  // namespace engine
