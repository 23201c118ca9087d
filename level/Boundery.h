#pragma once
// The swimming area of a map's fish (world units): only bot.x (the half width) and the heights of bot
// and top are used.
#include "engine/data/DataAsset.h"
#include "engine/runtime/Math.h"

namespace game {

class Boundery : public engine::DataAsset {
public:
    engine::Vec3 top{-20, 29, 0};
    engine::Vec3 bot{20, -29, 0};

    engine::Vec3 Top() const { return top; }
    engine::Vec3 Bot() const { return bot; }

    void Fields(engine::Fields& f) override;
};

}  // namespace game
