#pragma once
// The reward popups on the game's own content, over the level end's services; the claim popup's
// timeline and the record's counts as the tests read them.
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "level_screen/LevelEndTest.h"
#include "rewards/PopupGetGift.h"

namespace reward_tests {

// Seconds of the claim popup's fly-in (fade and rise, the hold, the drop).
constexpr double kFlyIn = 0.5 + 0.7 + 0.5;
// Enough for a burst to reach its counter.
constexpr double kFlight = 0.9;

class RewardTest : public level_end_tests::LevelEndTest {
protected:
    // Light bulbs, magnets, compasses, coins, keys of the live record.
    std::vector<int> Counts() {
        auto& r = Record();
        return {r.hintNum, r.magNum, r.compassNum, r.coin, r.key};
    }
    // The same in the stored record.
    std::vector<int> StoredCounts() {
        auto stored = game::DataManager::instance->DataHandler().Load();
        if (!stored) return {};
        return {stored->hintNum, stored->magNum, stored->compassNum, stored->coin, stored->key};
    }
    static std::vector<int> Plus(std::vector<int> counts, int index, int amount) {
        counts[size_t(index)] += amount;
        return counts;
    }
    int ErrorLines(const std::string& text) { return Lines(engine::LogLevel::Error, text); }
};

}  // namespace reward_tests
