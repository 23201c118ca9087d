#pragma once
// The item bar of the level screen. For now only the flight target of a found object: the bottom middle
// of the main camera's view, where the bar will stand.
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"

namespace game {

class ItemBarController : public engine::Component {
public:
    static engine::Ref<ItemBarController> instance;

    // World position of the bar cell listing name.
    engine::Vec3 GetPositionItem(const std::string& name) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
