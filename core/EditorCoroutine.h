#pragma once
// A routine stepped by hand, as the authoring tools did outside the frame loop. Nothing in the game
// starts one.
#include <functional>

namespace game {

class EditorCoroutine {
public:
    // One step per call; false once the routine has nothing left to do.
    std::function<bool()> routine;

    static EditorCoroutine Startt(std::function<bool()> routine);
    explicit EditorCoroutine(std::function<bool()> routine);

    // Do nothing in the game: the tools hooked these into their own update loop.
    void Startt() {}
    void Stopp() {}
    // Advances the routine by one step; nothing once it has finished.
    void Updatee();

private:
    bool finished_ = false;
};

}  // namespace game
