#pragma once
// The sorting-layer table: "Default" plus the content's names ("Settings/SortingLayers.json"), in
// draw order. A name nobody declared joins at the end, with a warning, so it still draws on top. The table
// belongs to the current runtime's content; without a runtime there is just "Default".
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class SortingLayers {
public:
    static constexpr const char* kDefault = "Default";

    // Index of a layer in draw order; an unknown name is appended (one warning line).
    static int IndexOf(const std::string& name);
    static std::string NameOf(int index);
    static std::vector<std::string> Names();
    // Replaces the table; "Default" goes first unless the list places it. Needs a runtime (an error line).
    static void Set(const std::vector<std::string>& names);
    // Reads {"layers": ["Background", ...]} (or a bare list) from a file; false, with an error line, when
    // the file is there but unusable. A missing file leaves just "Default".
    static bool LoadFile(const std::string& path);
    // "<contentRoot>/Settings/SortingLayers.json" when present.
    static bool LoadFromContent(const std::string& contentRoot);
    // Bumped on every change, so cached indices notice.
    static uint64_t version();

    // A name's index remembered until the name or the table changes (one per renderer or group, so it
    // serves one runtime's table).
    class Lookup {
    public:
        int Get(const std::string& name) {
            if (version_ != version() || name != name_) {
                index_ = IndexOf(name);
                name_ = name;
                version_ = version();
            }
            return index_;
        }

    private:
        std::string name_;
        uint64_t version_ = 0;
        int index_ = 0;
    };
};

}  // namespace engine
