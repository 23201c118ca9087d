#pragma once
// The whole game from its first scene, on the shipped content: a first start goes into the level.
#include <functional>

#include "core/LoadSceneManager.h"
#include "support/TestApp.h"

namespace engine_tests {

struct FirstStart {
    static constexpr int kMostFrames = 40 * 60;  // 40 s of game time

    TestApp app{HO_CONTENT_DIR};

    // Frames until done() or the bound; done() at the end.
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < kMostFrames && !done(); ++i) app.RunFrames(1);
        return done();
    }
    // The first scene, then frames until the level scene is in and its loading screen has gone.
    bool IntoTheLevel() {
        if (!app.LoadFirstScene()) return false;
        return RunUntil([this] {
            auto loader = game::LoadSceneManager::Instance();
            return app.runtime().GetSceneByBuildIndex(game::LoadSceneManager::kScenePlay) && loader &&
                   !loader->IsChangingScene();
        });
    }
};

}  // namespace engine_tests
