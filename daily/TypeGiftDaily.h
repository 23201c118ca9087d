#pragma once
// A calendar cell's kind, set in the scene: a vip cell pays three times as much.
namespace game {

enum class TypeGiftDaily { normal = 0, vip = 1 };

}  // namespace game
