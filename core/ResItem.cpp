/*
 * Finds a coin template by the name in its JSON, without building the object.
 */
#include "core/ResItem.h"

#include <exception>

#include "engine/data/Fields.h"
#include "engine/runtime/Log.h"

namespace game {

namespace {
// The name the template's root object gets when it is built.
std::string RootName(const engine::Template& tpl) {
    const engine::OrderedJson& j = tpl.json();
    // The type tests come before the read, so a missing or non-text name falls back to
    // "GameObject" instead of throwing.
    if (j.is_object() && j.contains("name") && j["name"].is_string()) return j["name"].get<std::string>();
    return "GameObject";
}
}  // namespace

void ResItem::Fields(engine::Fields& f) {
    f("item", item);
    f("key", key);
    f("coins", coins);
}

// Empty entries are skipped, and with duplicate names the earlier one wins. An exception during
// the search is logged and gives none, like a name that is not found.
engine::Ref<engine::Template> ResItem::FinCoinByName(std::string_view nameCoin) const {
    try {
        for (const auto& coin : coins)
            if (coin && RootName(*coin) == nameCoin) return coin;
    } catch (const std::exception& e) {
        engine::Log::Error("not found", e.what());
    }
    return {};
}

}  // namespace game

ENGINE_ASSET(game::ResItem)
