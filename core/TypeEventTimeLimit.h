#pragma once
// Kind of a time-limited event map. The folder of its card follows from its number, not from this.
namespace game {

enum class TypeEventTimeLimit { Normal = 0, BlackAndWhite = 1 };

}  // namespace game
