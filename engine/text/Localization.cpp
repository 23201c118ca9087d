/*
 * Loads a list of locales in a frame after Initialize, tracks the selected one and looks up text
 * in string tables read on first use. Complete reads the list, selects the first entry, then
 * completes the operation and emits localeChanged, as SelectLocale does on a change. TableFor
 * remembers tables by name and locale code, failures included. On a miss FindString returns
 * nothing, while GetString falls back to text that can be shown.
 */
#include "engine/text/Localization.h"

#include <algorithm>

#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "engine/runtime/Log.h"

namespace engine {

namespace {
// Gives selectedLocale something to refer to while no locale is selected.
const Locale kNoLocale;

// A locale code becomes a file name in TableFor, so dots, slashes and spaces are left out.
bool IsCodeChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}
}  // namespace

Localization::Localization(Runtime& runtime) : runtime_(runtime) {}

Localization::~Localization() {
    // The system's lambda holds this, so it must not outlive the object. Zero means none is
    // registered.
    if (system_) runtime_.RemoveSystem(system_);
}

Localization* Localization::TryGet() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? &runtime->Service<Localization>() : nullptr;
}

bool Localization::IsSafeName(const std::string& name) {
    // Dots are accepted within a name, so these two folder names are refused whole: "UI.Main"
    // passes, while "../UI" fails on its slash.
    if (name.empty() || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return IsCodeChar(c) || c == ' ' || c == '.'; });
}

AsyncOp Localization::Initialize() {
    return Initialize(Resources::Root() + "/Localization");
}

AsyncOp Localization::Initialize(const std::string& folder) {
    // A repeated call gets the same operation, finished or not, and its folder is ignored.
    if (operation_) return operation_;
    folder_ = folder;
    operation_ = std::make_shared<AsyncOperation>();
    startFrame_ = runtime_.timing().frame;
    system_ = runtime_.AddSystem(Phase::MainThreadQueue, [this] {
        // Started in frame 10, this completes in frame 11 at the earliest, so the caller has the
        // operation in hand before it finishes.
        if (runtime_.timing().frame > startFrame_) Complete();
    });
    return operation_;
}

void Localization::Complete() {
    runtime_.RemoveSystem(system_);
    // Zeroed so the destructor does not remove the system a second time.
    system_ = 0;
    ReadLocales();
    // Set before the operation completes and the signal goes out, so listeners can already look up
    // strings. With no locales it is -1 and the signal carries kNoLocale.
    selected_ = locales_.empty() ? -1 : 0;
    operation_->Complete();
    localeChanged.Emit(selectedLocale());
}

void Localization::ReadLocales() {
    std::string path = folder_ + "/Locales.json";
    Json::Result read = Json::ReadFile(path);
    if (read.missing) {
        Log::Error("Localization: cannot read ", path, "; no locales");
        return;
    }
    if (!read.ok) {
        Log::Error("Localization: ", read.error, "; no locales");
        return;
    }
    const OrderedJson& j = read.value;
    if (!j.is_object() || !j.contains("locales") || !j["locales"].is_array()) {
        Log::Error("Localization: ", path, ": expected {\"locales\": [{\"code\": ..., \"name\": ...}]}");
        return;
    }
    const auto& list = j["locales"];
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& e = list[i];
        std::string code =
            e.is_object() && e.contains("code") && e["code"].is_string() ? e["code"].get<std::string>() : "";
        bool safe = !code.empty() && std::all_of(code.begin(), code.end(), IsCodeChar);
        bool duplicate =
            std::any_of(locales_.begin(), locales_.end(), [&](const Locale& l) { return l.code == code; });
        // A skipped entry takes no index: codes en, en, de give en at 0 and de at 1.
        if (!safe || duplicate) {
            Log::Error("Localization: ", path, ": locales[", i, "] ",
                       duplicate ? "repeats a code" : "has no valid code", "; skipped");
            continue;
        }
        // The code serves as the name unless the entry has a string name.
        Locale locale{code, code};
        if (e.contains("name") && e["name"].is_string()) locale.name = e["name"].get<std::string>();
        locales_.push_back(std::move(locale));
    }
}

const Locale& Localization::selectedLocale() const {
    return selected_ >= 0 ? locales_[size_t(selected_)] : kNoLocale;
}

bool Localization::SelectLocale(int index) {
    if (!isInitialized()) {
        Log::Warning("Localization: locale ", index, " selected before initialisation; ignored");
        return false;
    }
    if (index < 0 || index >= int(locales_.size())) {
        Log::Warning("Localization: no locale at ", index, " (", locales_.size(),
                     " locales); selection kept");
        return false;
    }
    // Choosing the current locale again succeeds without emitting localeChanged.
    if (index == selected_) return true;
    selected_ = index;
    localeChanged.Emit(locales_[size_t(index)]);
    return true;
}

bool Localization::SelectLocale(const std::string& code) {
    // The index overload does the switch, so its checks and signal apply here too. Before
    // initialisation the list is empty and no code matches.
    for (size_t i = 0; i < locales_.size(); ++i)
        if (locales_[i].code == code) return SelectLocale(int(i));
    Log::Warning("Localization: no locale '", code, "'; selection kept");
    return false;
}

const StringTable* Localization::TableFor(const std::string& table) {
    if (selected_ < 0) return nullptr;
    const std::string& code = locales_[size_t(selected_)].code;
    auto id = std::make_pair(table, code);
    if (auto it = tables_.find(id); it != tables_.end()) return it->second.get();
    // A failed table is not read again for this code, which also keeps its error to one log line.
    // Another locale gets its own attempt.
    if (missingTables_.count(id)) return nullptr;
    if (!IsSafeName(table)) {
        missingTables_.insert(id);
        Log::Error("Localization: refused table name '", table, "'");
        return nullptr;
    }
    std::string why;
    std::unique_ptr<StringTable> read = StringTable::Read(folder_ + "/" + table + "/" + code + ".json", &why);
    if (!read) {
        missingTables_.insert(id);
        Log::Error("Localization: string table '", table, "' for '", code, "': ", why, "; keys show");
        return nullptr;
    }
    return tables_.emplace(id, std::move(read)).first->second.get();
}

// Unlike GetString, this logs nothing for a missing key, so a caller can probe for one.
std::optional<std::string> Localization::FindString(const std::string& table, const std::string& key) {
    const StringTable* t = TableFor(table);
    const std::string* text = t ? t->Find(key) : nullptr;
    if (!text) return std::nullopt;
    return *text;
}

std::string Localization::GetString(const std::string& table, const std::string& key) {
    // Before initialisation the result is empty, so raw keys do not appear while loading;
    // afterwards, with no locales, the key itself shows.
    if (selected_ < 0) return isInitialized() ? key : std::string();
    const StringTable* t = TableFor(table);
    if (!t) return key;
    if (const std::string* text = t->Find(key)) return *text;
    const std::string& code = locales_[size_t(selected_)].code;
    // The insertion succeeds only the first time, so a text fetched repeatedly warns once per
    // table, code and key.
    if (missingKeys_.emplace(table, code, key).second)
        Log::Warning("Localization: no '", key, "' in table '", table, "' for '", code, "'");
    return key;
}

}  // namespace engine
