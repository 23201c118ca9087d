#include "daily/TaskScriptable.h"

#include "engine/data/Fields.h"

namespace game {

void TaskScriptable::Fields(engine::Fields& f) {
    f("typeTask", typeTask);  // a name or a number
    f("taskImage", taskImage);
    f("taskName", taskName);
    f("imgReward", imgReward);
}

}  // namespace game

ENGINE_ASSET(game::TaskScriptable)
