/*
 * Draws random objects from the loaded layouts into a fresh layout document, and saves that
 * document to disk. A run first collects the picks, noting beside each the layout it came from,
 * then copies them under a new root. Layouts must be loaded and the random generator seeded
 * beforehand; saving writes whatever the last run left in level.
 */
#include "tools/levelwriter/ToolRenderMap.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "level/Item.h"

namespace game {

void ToolRenderMap::RenderNewMap() {
    Item.clear();
    pickedFrom_.clear();
    for (size_t e = 0; e < epx.size(); ++e) {
        if (!epx[e].root()) continue;
        std::vector<std::pair<float, engine::Transform*>> order;
        // The member Item hides the class of the same name here, hence game::Item.
        for (game::Item* item : LayoutTree::Find<game::Item>(*epx[e].root(), false))
            order.emplace_back(engine::Random::Value(), &item->gameObject().transform());
        // Only the random numbers are compared, so equal ones keep the order of the search and
        // pointer values, which vary between runs, never decide.
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        if (order.size() > kPicksPerEpisode) order.resize(kPicksPerEpisode);
        for (auto& [key, t] : order) {
            Item.emplace_back(t);
            pickedFrom_.push_back(e);
        }
    }
    level = engine::OrderedJson::object();
    level["name"] = "Level";
    level["transform"] = engine::OrderedJson::object();
    LayoutTree::SetPlacement(level, {0, 0, 0}, {0, 0, 0}, {1, 1, 1});
    level["children"] = engine::OrderedJson::array();
    for (size_t i = 0; i < Item.size(); ++i) {
        // Skipping by index keeps Item and pickedFrom_ in step.
        if (!Item[i]) continue;
        const engine::Transform& t = *Item[i];
        engine::OrderedJson copy = epx[pickedFrom_[i]].CopyOf(t.gameObject());
        LayoutTree::SetPlacement(copy, t.localPosition(), t.localEulerAngles(), t.localScale());
        level["children"].push_back(std::move(copy));
    }
}

bool ToolRenderMap::Save(const std::string& file) const {
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(file).parent_path();
    // A bare name such as "a.json" has an empty parent, for which there is no folder to make.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (ec) {
        engine::Log::Error("ToolRenderMap: cannot make the folder ", parent.string(), ": ", ec.message());
        return false;
    }
    if (!engine::Json::WriteFile(file, level, 2)) return false;
    engine::Log::Info("✅ JSON saved at: ", file);
    return true;
}

}  // namespace game
