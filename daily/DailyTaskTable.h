#pragma once
// The two task tables: the fixed tasks every day gets and the pool two more are drawn from. Entries
// give the kind, the target and the coins; state and progress start at Unfinished and 0 whatever the
// file says.
#include <vector>

#include "core/DailyTaskData.h"
#include "engine/data/DataAsset.h"

namespace game {

class DailyTaskTable : public engine::DataAsset {
public:
    std::vector<DailyTaskData> taskDefaul;  // in the order they are listed
    std::vector<DailyTaskData> taskRandom;

    void Fields(engine::Fields& f) override;

protected:
    void OnLoaded() override;
};

}  // namespace game
