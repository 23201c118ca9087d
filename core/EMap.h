#pragma once
// The maps a find-list asset may name.
namespace game {

enum class EMap { Map1 = 0, Map2, Map3, Map4, Map5, Map6, Map7, Map8, Map9, Map10 };

}  // namespace game
