#pragma once
// The card of a time-limited event map: "Database/EventCellData/Normal/TimeLimitEvent<n>" up to 7,
// "Database/EventCellData/BlackAndWhile/TimeLimitEvent<n>" from 8 on.
#include <string>

#include "core/TypeEventTimeLimit.h"
#include "engine/data/DataAsset.h"
#include "engine/render/Sprite.h"

namespace game {

class MapCellEventTimeLimitDataSO : public engine::DataAsset {
public:
    int mapIndex = 0;
    TypeEventTimeLimit typeEventTimeLimit = TypeEventTimeLimit::Normal;  // the number decides, not this
    std::string mapName;
    std::string description;
    std::string winConditionText;
    engine::Ref<engine::Sprite> eventIcon;
    engine::Ref<engine::Sprite> mapIcon;
    int timeLimitBySecond = 180;  // the event's countdown

    void Fields(engine::Fields& f) override;
};

}  // namespace game
