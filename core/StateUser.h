#pragma once
// The player's segment. Saved as its number: 0 is the zero value, new records hold 1, the country
// lookup writes 1 or 2.
namespace game {

enum class StateUser { None = 0, Normal = 1, NineCountry = 2 };

}  // namespace game
