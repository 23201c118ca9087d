#pragma once
// Templates of the level objects, held by ResManager.
#include <string_view>
#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/data/Template.h"

namespace game {

class ResItem : public engine::DataAsset {
public:
    engine::Ref<engine::Template> item;  // a hidden object
    engine::Ref<engine::Template> key;
    std::vector<engine::Ref<engine::Template>> coins;

    // The first coin template whose object is named nameCoin; none when no template matches.
    engine::Ref<engine::Template> FinCoinByName(std::string_view nameCoin) const;

    void Fields(engine::Fields& f) override;
};

}  // namespace game
