#pragma once
// A data asset without fields; nothing uses it.
#include "engine/data/DataAsset.h"

namespace game {

class MapDataRefefrence : public engine::DataAsset {};

}  // namespace game
