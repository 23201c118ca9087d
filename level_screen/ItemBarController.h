#pragma once
// The item bar of the level screen. For now: the episode's found record (a new one, sized to the find
// list, when the episode has none yet) and the flight target of a found object, the bottom middle of the
// main camera's view, where the bar will stand.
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
    // Gives the spawner a record for this episode when it has none (map 0 or episode 0), with one count
    // per find-list entry.
    void InsertScrollerItem();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
