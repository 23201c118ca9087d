#pragma once
// A shared list of fish; kept for the map data that names it, nothing reads it.
#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/runtime/Object.h"

namespace game {

class Fish;

class ListFishdVariable : public engine::DataAsset {
public:
    std::vector<engine::Ref<Fish>> fishsMovents;

    void Fields(engine::Fields& f) override;
};

}  // namespace game
