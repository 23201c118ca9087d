#pragma once
// An empty service kept across scene loads; at quit it clears its registration and goes.
#include "core/PersistentSingleton.h"

namespace game {

class PersistentSystem : public PersistentSingleton<PersistentSystem> {
protected:
    void OnApplicationQuit() override;
};

}  // namespace game
