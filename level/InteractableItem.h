#pragma once
// A container (layer "Interactable") that hides objects until tapped; its tap animation's events release
// them one by one, each flying from the spawn point to its destination. A self-container is itself a
// hidden object (it also carries an Item) and becomes findable after its tap.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Transform.h"
#include "level/ItemData.h"

namespace game {

class Item;

class InteractableItem : public engine::Component {
public:
    int id = -1;  // level-file id, set by the loader
    engine::Ref<engine::GameObject> hintCircle;
    bool isHinted = false;
    engine::Ref<engine::Animator> itemAnimator;  // int "itemCount", bool "itemTap"
    bool hasTapAnimation = true;
    engine::Ref<engine::GameObject> items;    // the holder whose children are the hidden objects
    std::vector<engine::Ref<Item>> itemList;  // not yet released, in child order
    engine::Ref<engine::Transform> itemSpawnPoint;
    std::vector<engine::Ref<engine::Transform>> itemDestination;  // entry k belongs to itemList entry k
    bool isTapping = false;
    bool isSelf = false;
    float timeDelay = 0;  // seconds of real time before a self-container becomes findable after its tap
    static const std::string ItemCount;  // the animator's int parameter: hidden objects not yet released

    // At load: pairs the hidden objects with the file's entries by position and drops those found.
    // A record with fewer entries than hidden objects is an error line: the container stays unregistered.
    void ContainItemInit(const std::vector<ItemData>& itemDatas);
    // The hidden objects ContainItemInit pairs with entries: its own Item, else every Item under items.
    size_t HeldItemCount() const;
    // Sets "itemCount" to the holder's child count; whether it is not zero.
    bool ContainItem();
    void TapOnItem();

    // Called by the tap animation's events.
    void InitItem();
    void InitItemNoMove();
    void TurnOffTapAnim();
    void OnItemTapAnimEnd();

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    struct Release {
        engine::Ref<Item> item;
        bool hasDestination = false;
        engine::Ref<engine::Transform> destination;
    };
    // Takes the first entries of itemList and itemDestination.
    Release TakeFirst();
    void Fly(const engine::Ref<Item>& item, engine::Transform& to);
    static void JoinSpawned(Item& item);
    engine::Routine EnableItem();
    engine::Routine CheckItemAvailAndAnim();
};

}  // namespace game
