#pragma once
// Brings the fish already placed in a map picture to life: each gets a Fish with its own turn speed
// and a TeleportBoudery over the manager's swimming area.
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"

namespace game {

class Boundery;
class ListFishdVariable;

class SpawnFishManager : public engine::Component {
public:
    engine::Ref<ListFishdVariable> fishs;                     // not used
    std::vector<engine::Ref<engine::GameObject>> fishPrefab;  // the fish objects of the picture
    float fishCount = 0;                                      // not used
    engine::Ref<game::Boundery> Boundery;

    void Fields(engine::Fields& f) override;

protected:
    void Start() override;
};

}  // namespace game
