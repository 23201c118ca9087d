#pragma once
// The game's languages: an ordered list of locales, the selected one, and string tables per locale.
//
//   <folder>/Locales.json             {"locales": [{"code": "en", "name": "English"}, ...]}
//   <folder>/<table>/<code>.json      {"key": "text with {0} placeholders", ...}
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/runtime/AsyncOperation.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Signal.h"
#include "engine/text/StringTable.h"

namespace engine {

struct Locale {
    std::string code;  // names the table files: letters, digits, '-' and '_'
    std::string name;  // as the language menu shows it
    bool operator==(const Locale&) const = default;
};

class Localization : public RuntimeService {
public:
    explicit Localization(Runtime& runtime);
    ~Localization() override;

    static Localization& Get() { return Runtime::Current().Service<Localization>(); }
    static Localization* TryGet();

    // Reads the locale list from `folder` in the main-thread-queue phase of a later frame, selects the
    // first locale and completes; never inside the call. Later calls return the same operation.
    AsyncOp Initialize(const std::string& folder);
    // The content folder's "Localization" (see Resources::Root).
    AsyncOp Initialize();
    // Null before Initialize.
    const AsyncOp& initialization() const { return operation_; }
    bool isInitialized() const { return operation_ && operation_->isDone(); }

    const std::vector<Locale>& locales() const { return locales_; }
    // -1 before initialisation or when there are no locales.
    int selectedIndex() const { return selected_; }
    // An empty locale when none is selected.
    const Locale& selectedLocale() const;
    // False (one warning) before initialisation or for an unknown locale; the selection stays.
    bool SelectLocale(int index);
    bool SelectLocale(const std::string& code);

    // Fires when initialisation completes (with the first locale, or an empty one when there are none)
    // and at every change; handlers refresh their texts.
    Signal<const Locale&> localeChanged;

    // The text of key in table for the selected locale. A missing table or key gives the key, with
    // one line per table and per key. Empty before initialisation.
    std::string GetString(const std::string& table, const std::string& key);
    // The same without fallback or log line.
    std::optional<std::string> FindString(const std::string& table, const std::string& key);

    // Safe in a file name: letters, digits, ' ', '-', '_' and '.', but never "." or "..".
    static bool IsSafeName(const std::string& name);

private:
    void Complete();
    void ReadLocales();
    const StringTable* TableFor(const std::string& table);

    Runtime& runtime_;  // the owner of this service
    std::string folder_;
    AsyncOp operation_;
    long startFrame_ = 0;
    int system_ = 0;
    std::vector<Locale> locales_;
    int selected_ = -1;
    std::map<std::pair<std::string, std::string>, std::unique_ptr<StringTable>>
        tables_;  // by (table, locale)
    std::set<std::pair<std::string, std::string>> missingTables_;
    std::set<std::tuple<std::string, std::string, std::string>> missingKeys_;
};

}  // namespace engine
