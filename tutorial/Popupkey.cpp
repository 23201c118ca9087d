/*
 * Connects the close button, when one is assigned, to Hide and keeps that connection in closed_.
 */
#include "tutorial/Popupkey.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"

namespace game {

void Popupkey::Fields(engine::Fields& f) {
    Popup::Fields(f);
    f("close", close);
}

void Popupkey::Start() {
    if (close) closed_ = close->onClick.Connect([this] { Hide(); });
}

}  // namespace game

ENGINE_COMPONENT(game::Popupkey)
