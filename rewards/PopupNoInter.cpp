/*
 * Finds the no-connection popup on demand, keeps it for later calls and lets its continue button
 * hide it; while none is found, Get returns an empty reference and the next call searches again.
 */
#include "rewards/PopupNoInter.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/Runtime.h"

namespace game {

void PopupNoInter::Fields(engine::Fields& f) {
    Popup::Fields(f);
    f("btnContinue", btnContinue);
}

engine::Ref<PopupNoInter> PopupNoInter::Get() {
    if (instance) return instance;
    auto found = engine::FindObjectsOfType<PopupNoInter>(true);
    if (!found.empty()) instance = engine::Ref<PopupNoInter>(found.front());
    return instance;
}

void PopupNoInter::Start() {
    if (btnContinue) continueClick_ = btnContinue->onClick.Connect([this] { Hide(); });
}

ENGINE_COMPONENT(PopupNoInter)

}  // namespace game
