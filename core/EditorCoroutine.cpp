/*
 * Calls the step function once per Updatee until it returns false; an empty one is skipped, since
 * calling it would throw.
 */
#include "core/EditorCoroutine.h"

#include <utility>

namespace game {

EditorCoroutine EditorCoroutine::Startt(std::function<bool()> routine) {
    return EditorCoroutine(std::move(routine));
}

EditorCoroutine::EditorCoroutine(std::function<bool()> routine) : routine(std::move(routine)) {}

void EditorCoroutine::Updatee() {
    if (finished_ || !routine) return;
    finished_ = !routine();
}

}  // namespace game
