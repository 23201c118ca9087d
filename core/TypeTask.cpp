#include "core/TypeTask.h"

#include "engine/data/EnumNames.h"

// Names for content; the save record writes the numbers.
ENGINE_ENUM(game::TypeTask, {"UerSpin3Time", game::TypeTask::UerSpin3Time},
            {"ClaimDailyReward", game::TypeTask::ClaimDailyReward},
            {"Finish1Episode", game::TypeTask::Finish1Episode}, {"Finish1Map", game::TypeTask::Finish1Map},
            {"User5Booster", game::TypeTask::User5Booster},
            {"Collect20MiniCoins", game::TypeTask::Collect20MiniCoins},
            {"Collect10StaskCoins", game::TypeTask::Collect10StaskCoins},
            {"Complete1Event", game::TypeTask::Complete1Event},
            {"User2BoosterInEvent", game::TypeTask::User2BoosterInEvent},
            {"Finish2Map", game::TypeTask::Finish2Map},
            {"PlayGame10Minute", game::TypeTask::PlayGame10Minute},
            {"PlayGame20Minute", game::TypeTask::PlayGame20Minute},
            {"Found300Items", game::TypeTask::Found300Items})
