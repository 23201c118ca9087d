/*
 * Keeps an object's selected state in step with TouchSystem's list of selected objects and raises
 * the signals for each change. Fingers reach Select and Deselect through TouchSystem, the game
 * through SelectSelf and DeselectSelf. The object's own signal comes before the system-wide one.
 */
#include "engine/touch/TouchSelectable.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/MethodRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/touch/TouchSystem.h"

namespace engine {

ENGINE_COMPONENT(TouchSelectable)
ENGINE_METHOD(TouchSelectable, SelectSelf)
ENGINE_METHOD(TouchSelectable, DeselectSelf)

void TouchSelectable::Select(int finger, bool self) {
    // A second select is ignored, so the first holder keeps the object.
    if (selected_) return;
    selected_ = true;
    selfSelected_ = self;
    finger_ = self ? -1 : finger;
    TouchSystem& ts = TouchSystem::Get();
    ts.selected_.emplace_back(this);
    // A handler may destroy this object; keep then tests false and no member is touched
    // afterwards.
    Ref<TouchSelectable> keep(this);
    onSelected.Emit();
    if (keep) ts.onAnySelected.Emit(*this);
}

void TouchSelectable::Deselect() {
    if (!selected_) return;
    TouchSystem& ts = TouchSystem::Get();
    Ref<TouchSelectable> keep(this);
    // Leaving the list before the signals means handlers already see a selectedCount without this
    // object. Dead entries are swept out too.
    std::erase_if(ts.selected_, [&](const Ref<TouchSelectable>& r) { return !r || r.get() == this; });
    selected_ = false;
    onDeselected.Emit();
    if (keep) ts.onAnyDeselected.Emit(*this);
    // Cleared only after both signals, so handlers can still ask which finger held the object or
    // whether it was self-selected.
    if (keep) {
        selfSelected_ = false;
        finger_ = -1;
    }
}

void TouchSelectable::SelectSelf() {
    Select(-1, true);
}
void TouchSelectable::DeselectSelf() {
    Deselect();
}

void TouchSelectable::OnDisable() {
    // A selectable that goes away while held just drops out of the selection, silently.
    if (!selected_) return;
    if (Runtime* rt = Runtime::TryCurrent())
        if (auto* ts = rt->FindService<TouchSystem>())
            std::erase_if(ts->selected_,
                          [&](const Ref<TouchSelectable>& r) { return !r || r.get() == this; });
    selected_ = selfSelected_ = false;
    finger_ = -1;
}

}  // namespace engine
