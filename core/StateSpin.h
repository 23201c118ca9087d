#pragma once
// Which of the wheel's two reward sets is in use. Saved as its number.
namespace game {

enum class StateSpin { SpinNormal = 0, SpinVip = 1 };

}  // namespace game
