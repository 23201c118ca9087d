#pragma once
// New objects from templates and copies of live objects, attached and awake when the call returns (if
// active under an active parent). The new root is named "<name>(Clone)".
//
//   GameObject* popup = Instantiate(Resources::Load<Template>("PopupUi/PopupShop"), canvas);
//   GameObject* coin = Instantiate(coinTemplate, Vec3{1, 2, 0}, Quat{}, board);
//   GameObject* copy = Instantiate(*item, item->transform().parent());
#include <concepts>

#include "engine/data/Template.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Math.h"

namespace engine {

// Under parent (or at the root of the active scene). With worldPositionStays the template's position,
// rotation and scale are world values; without, they are local to the parent.
GameObject* Instantiate(const Template& tpl, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const Ref<Template>& tpl, Transform* parent = nullptr,
                        bool worldPositionStays = false);
// At a world position and rotation; the scale stays the template's.
GameObject* Instantiate(const Template& tpl, Vec3 position, Quat rotation, Transform* parent = nullptr);
GameObject* Instantiate(const Ref<Template>& tpl, Vec3 position, Quat rotation, Transform* parent = nullptr);

// A copy of a live object and its children through their fields; references inside the copied tree point
// into the copy, others stay as they are. Without a parent the copy takes the original's world position
// and rotation; under a parent it keeps the original's local values, or its world ones with
// worldPositionStays.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject* Instantiate(const GameObject& original, Vec3 position, Quat rotation,
                        Transform* parent = nullptr);

// A copy of a component's object; returns the copy's matching component.
Component* InstantiateComponent(const Component& original, Transform* parent, bool worldPositionStays);
template <class T>
requires std::derived_from<T, Component> T* Instantiate(const T& original, Transform* parent = nullptr,
                                                        bool worldPositionStays = false) {
    return dynamic_cast<T*>(InstantiateComponent(original, parent, worldPositionStays));
}

}  // namespace engine
