#pragma once
// A reference to a localised text (table and key) with its arguments for {0}, {1} ... placeholders.
// Handlers hear the text whenever it is produced: at subscription, after each locale change and on
// RefreshString. Copies keep the reference and the arguments, not the handlers.
#include <charconv>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/runtime/Signal.h"

namespace engine {

class Fields;

class LocalizedString {
public:
    using Handler = std::function<void(const std::string&)>;

    LocalizedString();
    LocalizedString(std::string table, std::string key);
    LocalizedString(const LocalizedString& other);
    LocalizedString& operator=(const LocalizedString& other);
    // Handlers move along; the moved-from string is empty.
    LocalizedString(LocalizedString&& other);
    LocalizedString& operator=(LocalizedString&& other);
    ~LocalizedString();

    const std::string& table() const { return state_->table; }
    const std::string& key() const { return state_->key; }
    void SetReference(std::string table, std::string key);
    bool IsEmpty() const { return state_->key.empty(); }

    // Texts, integers and floats (in their shortest form: 30 reads "30", 2.5 reads "2.5").
    template <class... A>
    void SetArguments(const A&... args) {
        state_->arguments = {ToArgument(args)...};
    }
    void SetArgumentList(std::vector<std::string> arguments) { state_->arguments = std::move(arguments); }
    const std::vector<std::string>& arguments() const { return state_->arguments; }

    // The formatted text for the selected locale; the key when it is missing; empty before the
    // localisation has initialised.
    std::string GetLocalizedString() const;

    // The handler gets the text at once (when it can be made), then at every change.
    [[nodiscard]] Connection Subscribe(Handler handler);
    // Produces the text again for every handler, e.g. after the arguments changed.
    void RefreshString();
    bool HasHandlers() const { return !state_->changed.Empty(); }

    // In templates and data: {"table": "Interface", "key": "Chapter", "arguments": ["1"]}.
    void Fields(engine::Fields& f);

    // "{0} of {1}" with {"3", "5"} -> "3 of 5"; "{{" and "}}" are braces. A placeholder without an
    // argument stays as written and is named in `problem`.
    static std::string Format(std::string_view pattern, const std::vector<std::string>& arguments,
                              std::string* problem = nullptr);

    template <class T>
    static std::string ToArgument(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::is_arithmetic_v<T>) {
            char buffer[64];
            auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
            return std::string(buffer, result.ptr);
        } else {
            return std::string(value);
        }
    }

private:
    struct State {
        std::string table, key;
        std::vector<std::string> arguments;
        Signal<const std::string&> changed;
        Connection localeChanged;
        bool warned = false;
    };
    static std::string Produce(State& state);
    static void Emit(State& state);

    std::unique_ptr<State> state_;  // on the heap: the locale handler keeps its address across moves
};

}  // namespace engine
