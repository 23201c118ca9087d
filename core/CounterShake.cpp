/*
 * Shows a value on a label and shakes its scale, first killing the tween on that transform so two
 * never drive it at once.
 */
#include "core/CounterShake.h"

#include "engine/runtime/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace game {

void CounterShake::Run(engine::Text& text, const std::string& value) const {
    text.text = value;
    engine::Transform& t = text.transform();
    engine::Tween::Kill(t);
    // The callback runs later, so it holds a Ref and checks it in case the label is gone.
    engine::Ref<engine::Transform> ref(t);
    const float settle = settleSeconds;
    auto back = [ref, settle] {
        if (ref) engine::Tween::Scale(*ref, 1.0f, settle).SetEase(engine::Ease::OutBounce);
    };
    auto shake = engine::Tween::ShakeScale(t, seconds, strength, vibrato, randomness, fadeOut);
    if (settleWhenStopped)
        shake.OnKill(back);
    else
        shake.OnComplete(back);
}

}  // namespace game
