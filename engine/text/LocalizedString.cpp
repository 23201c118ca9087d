/*
 * Keeps the reference, arguments and handlers in one heap state and turns them into text on
 * demand: Produce fetches the pattern from the localisation, and Format fills in the arguments. A
 * locale change or a refresh runs Emit, which sends the new text to the handlers. Every string has
 * a state, even after a move, because the methods use it unchecked.
 */
#include "engine/text/LocalizedString.h"

#include <utility>

#include "engine/data/Fields.h"
#include "engine/runtime/Log.h"
#include "engine/text/Localization.h"

namespace engine {

LocalizedString::LocalizedString() : state_(std::make_unique<State>()) {}

LocalizedString::LocalizedString(std::string table, std::string key) : LocalizedString() {
    state_->table = std::move(table);
    state_->key = std::move(key);
}

LocalizedString::LocalizedString(const LocalizedString& other) : LocalizedString() {
    *this = other;
}

LocalizedString& LocalizedString::operator=(const LocalizedString& other) {
    if (this == &other) return *this;
    if (!state_) state_ = std::make_unique<State>();
    // Only the data is copied into the existing state, so handlers already subscribed here stay
    // connected; they hear the new text at the next refresh or locale change.
    state_->table = other.state_->table;
    state_->key = other.state_->key;
    state_->arguments = other.state_->arguments;
    state_->warned = false;
    return *this;
}

LocalizedString::LocalizedString(LocalizedString&& other)
    : state_(std::exchange(other.state_, std::make_unique<State>())) {}

LocalizedString& LocalizedString::operator=(LocalizedString&& other) {
    // Handlers of the replaced state go with it, and the source gets a fresh state to stay usable.
    if (this != &other) state_ = std::exchange(other.state_, std::make_unique<State>());
    return *this;
}

LocalizedString::~LocalizedString() = default;

void LocalizedString::SetReference(std::string table, std::string key) {
    state_->table = std::move(table);
    state_->key = std::move(key);
    state_->warned = false;
}

void LocalizedString::Fields(engine::Fields& f) {
    f("table", state_->table);
    f("key", state_->key);
    f("arguments", state_->arguments);
    if (f.reading()) state_->warned = false;
}

std::string LocalizedString::Format(std::string_view pattern, const std::vector<std::string>& arguments,
                                    std::string* problem) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // A doubled brace is consumed as a pair, so "{{0}}" comes out as "{0}" and is not taken
        // for a placeholder.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            size_t close = pattern.find('}', i);
            std::string_view inside =
                close == std::string_view::npos ? "" : pattern.substr(i + 1, close - i - 1);
            size_t index = 0;
            auto [end, err] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
            // The number must fill the braces: "{1x}" fails because parsing stops before the x,
            // and "{2}" fails with two arguments.
            if (!inside.empty() && err == std::errc() && end == inside.data() + inside.size() &&
                index < arguments.size()) {
                out += arguments[index];
                i = close;
                continue;
            }
            // Only the first problem is kept. The brace is then copied like any other character
            // and the scan goes on behind it, which leaves the placeholder as written.
            if (problem && problem->empty())
                *problem = "'{" + std::string(inside) + "}' has no argument (" +
                           std::to_string(arguments.size()) + " given)";
        }
        out += c;
    }
    return out;
}

std::string LocalizedString::Produce(State& state) {
    Localization* localization = Localization::TryGet();
    if (!localization || !localization->isInitialized() || state.key.empty()) return std::string();
    std::string problem;
    std::string text = Format(localization->GetString(state.table, state.key), state.arguments, &problem);
    // Warns once per state, until the reference is set, assigned or read from data again.
    if (!problem.empty() && !state.warned) {
        state.warned = true;
        Log::Warning("LocalizedString: '", state.key, "' of table '", state.table, "': ", problem);
    }
    return text;
}

std::string LocalizedString::GetLocalizedString() const {
    return Produce(*state_);
}

void LocalizedString::Emit(State& state) {
    Localization* localization = Localization::TryGet();
    // Handlers hear nothing before initialisation, so they keep their present text instead of
    // getting an empty one.
    if (!localization || !localization->isInitialized()) return;
    state.changed.Emit(Produce(state));
}

Connection LocalizedString::Subscribe(Handler handler) {
    State& state = *state_;
    // One locale connection serves all handlers of this string. It captures the state's address
    // and not `this`, which may change in a move.
    if (!state.localeChanged.Connected()) {
        if (Localization* localization = Localization::TryGet())
            state.localeChanged =
                localization->localeChanged.Connect([s = &state](const Locale&) { Emit(*s); });
    }
    Connection c = state.changed.Connect(handler);
    Localization* localization = Localization::TryGet();
    // Calls the new handler directly, so those already subscribed don't get the same text again.
    if (localization && localization->isInitialized()) handler(Produce(state));
    return c;
}

void LocalizedString::RefreshString() {
    Emit(*state_);
}

}  // namespace engine
