#pragma once
// Progress of a daily task. Saved as its number.
namespace game {

enum class StateDailyTask { Unfinished = 0, Completed = 1, Received = 2 };

}  // namespace game
