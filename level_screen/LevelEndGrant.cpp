/*
 * Books a reward straight into the live save record, with Grant opening the claim popup before it
 * hands over to Add.
 */
#include "level_screen/LevelEndGrant.h"

#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/PopupController.h"
#include "engine/runtime/Log.h"

namespace game {

void LevelEndGrant::Grant(TypesGit type, int amount) {
    if (auto controller = PopupController::Instance()) controller->ShowPopup(PopupName::PopupClaim, false, 0);
    engine::Log::Error("not found 'PopupGetGift': the reward goes into the record directly");
    Add(type, amount);
}

bool LevelEndGrant::Add(TypesGit type, int amount) {
    auto& dm = DataManager::instance;
    if (!dm || !dm->gameData) {
        engine::Log::Warning("LevelEndGrant: no save record, so the reward is lost");
        return false;
    }
    GameData& data = *dm->gameData;
    switch (type) {
        case TypesGit::LightBulb:
            data.hintNum += amount;
            break;
        case TypesGit::Magnet:
            data.magNum += amount;
            break;
        case TypesGit::MagnifyingGlass:
            // The MagnifyingGlass kind is the compass booster, whose count is compassNum.
            data.compassNum += amount;
            break;
        case TypesGit::Coin:
            data.coin += amount;
            break;
        case TypesGit::key:
            // Keys are set as a total, not a difference: 3 held plus 2 calls SetKey(5).
            dm->SetKey(dm->Key() + amount);
            break;
        default:
            // Other kinds still return true, as the result tells only whether a record was held.
            break;
    }
    return true;
}

}  // namespace game
