/*
 * Switches a tween's end value between absolute and relative through its node, with a warning when
 * it has started or its kind refuses.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/runtime/Log.h"

namespace engine {

TweenHandle& TweenHandle::SetRelative(bool relative) {
    return Do([&](auto& n) {
        if (n.started()) {
            Log::Warning("Tween: SetRelative on ", n.Describe(), " after it started does nothing");
        } else if (!n.SetRelative(relative)) {
            Log::Warning("Tween: ", n.Describe(), " has no relative form");
        }
    });
}

}  // namespace engine
