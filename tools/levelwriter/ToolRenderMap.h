#pragma once
// Builds a new level layout from random picks of existing episode layouts: up to 25 active hidden
// objects of each, copied under a new root "Level" with their local placement.
//
//   ToolRenderMap tool;
//   tool.epx.emplace_back(); tool.epx.back().Load("LevelLayouts/Map1level1");
//   engine::Random::InitState(seed);
//   tool.RenderNewMap();              // tool.level: the new layout template
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Transform.h"
#include "tools/levelwriter/LayoutTree.h"

namespace game {

class ToolRenderMap {
public:
    static constexpr size_t kPicksPerEpisode = 25;

    std::vector<LayoutTree> epx;                       // the episode roots to pick from
    std::vector<engine::Ref<engine::Transform>> Item;  // the objects picked
    engine::OrderedJson level;                         // the new layout: {"name": "Level", ..., "children"}

    // Picks in the order of engine::Random: each object takes a fresh number and they are sorted by it.
    void RenderNewMap();
    // Writes `level` to a file (folders made), indented; false with an error line.
    bool Save(const std::string& file) const;

private:
    std::vector<size_t> pickedFrom_;  // for each entry of Item, its index in epx
};

}  // namespace game
