#pragma once
// How one kind of daily task looks in the panel: its icon and its name, shown as written.
#include <string>

#include "core/TypeTask.h"
#include "engine/data/DataAsset.h"
#include "engine/render/Sprite.h"

namespace game {

class TaskScriptable : public engine::DataAsset {
public:
    TypeTask typeTask = TypeTask::UerSpin3Time;
    engine::Ref<engine::Sprite> taskImage;
    std::string taskName;
    engine::Ref<engine::Sprite> imgReward;  // not shown

    void Fields(engine::Fields& f) override;
};

}  // namespace game
