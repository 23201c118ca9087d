#pragma once
// What a map card shows: open, closed, open once downloaded (never set: every map ships), or the card of
// a map still to come.
namespace game {

enum class StateCell { Unlock = 0, Lock = 1, UnlockNeedDowLoad = 2, ComingSoon = 3 };

}  // namespace game
