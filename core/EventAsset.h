#pragma once
// References to an event map's downloadable objects. Nothing reads it yet.
#include <string>

#include "engine/data/DataAsset.h"

namespace game {

class EventAsset : public engine::DataAsset {
public:
    // Addresses of downloadable content.
    std::string map;
    std::string level;

    void Fields(engine::Fields& f) override;
};

}  // namespace game
