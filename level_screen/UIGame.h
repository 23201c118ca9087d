#pragma once
// The level screen, reached through its static instance. For now it only answers the start-up's call.
#include <functional>

#include "engine/data/Template.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"
#include "engine/ui/Image.h"

namespace game {

class UIGame : public engine::Component {
public:
    static engine::Ref<UIGame> instance;

    engine::Ref<engine::Image> imgKey;  // the key counter's icon: where collected keys fly

    // Starts the tutorial the current episode calls for; none yet.
    void CheckTut();

    // A copy of particle (none: an empty object) flies from positionStart (world) to attractorTarget's
    // world position in 0.6 s, then actionComplete runs and the copy is destroyed. The copy is handed
    // back so the caller can tie to it what must happen even if the flight is cut short.
    engine::Ref<engine::GameObject> RunParticleCoin(engine::Transform& attractorTarget,
                                                    engine::Vec3 positionStart,
                                                    const engine::Ref<engine::Template>& particle,
                                                    std::function<void()> actionComplete);

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;
};

}  // namespace game
