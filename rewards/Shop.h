#pragma once
// The shop panel as the templates name it.
#include "rewards/UIShop.h"

namespace game {

class Shop : public UIShop {};

}  // namespace game
