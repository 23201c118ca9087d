#pragma once
// The key tutorial, right after the container tutorial: the camera flies to the level's first key on
// the map, the highlight closes on it, the player's tap collects it, and the key popup opens. It blocks
// no input: the map, the drag and the level screen's buttons stay with the player.
#include "level/Key.h"
#include "tutorial/Tut.h"

namespace game {

class TutKey : public Tut {
public:
    static constexpr float kOpenSeconds = 0.5f;

    void ZoomToKey();
    void ActiveLog();
    void OnClick();
    void OutTut() override;

protected:
    void OnEnable() override {}
    void FirstStart() override;

private:
    engine::Ref<Key> key_;
};

}  // namespace game
