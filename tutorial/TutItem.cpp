/*
 * Defines the signal that all TutItem objects share and registers the component.
 */
#include "tutorial/TutItem.h"

#include "engine/data/ComponentRegistry.h"

namespace game {

engine::Signal<> TutItem::onItemPicked;

}  // namespace game

ENGINE_COMPONENT(game::TutItem)
