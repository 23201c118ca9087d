#pragma once
// The item bar of the level screen. For now: the episode's found record (a new one, sized to the find
// list, when the episode has none yet) and the flight target of a found object, the bottom middle of the
// main camera's view, where the bar will stand.
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/SingletonComponent.h"

namespace game {

// The copy that wakes last is the instance; Get() also finds an unregistered active one.
class ItemBarController
    : public engine::SingletonComponent<ItemBarController,
                                        engine::SingletonPolicy{.firstUse = engine::FirstUse::FindActive}> {
public:
    // World position of the bar cell listing name.
    engine::Vec3 GetPositionItem(const std::string& name) const;
    // Gives the spawner a record for this episode when it has none (map 0 or episode 0), with one count
    // per find-list entry.
    void InsertScrollerItem();

protected:
    void Start() override;
};

}  // namespace game
