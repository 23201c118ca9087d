/*
 * Maps a reward kind to its picture, its burst or its count in the save record. The lookups depend
 * only on the ResManager passed in, while AddToRecord reaches the live record through DataManager.
 * A new kind needs a case in all three switches, or it shows as coins and credits nothing.
 */
#include "rewards/RewardHelper.h"

#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/ResManager.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "level_screen/ItemCompass.h"
#include "rewards/RedGift.h"

namespace game {

engine::Ref<engine::Sprite> RewardHelper::ChangeTypeGiftToSprite(TypesGit type, const ResManager& res) {
    const RedGift* art = res.resources.get();
    // Without the art asset the result is an empty reference, which the caller has to expect; the
    // coin fallback needs the asset too.
    if (!art) return {};
    switch (type) {
        case TypesGit::LightBulb:
            return art->sprite_Hint;
        case TypesGit::Magnet:
            return art->sprite_Magnet;
        case TypesGit::MagnifyingGlass:
            return art->sprite_Compass;
        case TypesGit::key:
            return art->sprite_Key;
        default:
            return art->sprite_Coin;
    }
}

engine::Ref<engine::Template> RewardHelper::GetPaticleBoosterByTypeGift(TypesGit type,
                                                                        const ResManager& res) {
    const RedGift* art = res.resources.get();
    if (!art) return {};
    switch (type) {
        case TypesGit::LightBulb:
            return art->lightBulbUIPop;
        case TypesGit::Magnet:
            return art->magnetUIPop;
        case TypesGit::MagnifyingGlass:
            return art->magnifyingGlassUIPop;
        case TypesGit::key:
            return art->keyUIPop;
        default:
            return art->coinUIPop;
    }
}

TypesGit RewardHelper::RandomType() {
    static constexpr TypesGit kDraw[] = {TypesGit::MagnifyingGlass, TypesGit::LightBulb, TypesGit::Magnet,
                                         TypesGit::Coin};
    // The upper bound is exclusive, so the index runs from 0 to 3; it must change together with
    // the length of kDraw. Keys are not in the draw.
    return kDraw[engine::Random::Range(0, 4)];
}

bool RewardHelper::AddToRecord(TypesGit type, int amount) {
    auto& dm = DataManager::instance;
    // Nothing has been changed at this point, so after false the same amount can be offered again.
    if (!dm || !dm->gameData) {
        engine::Log::Warning("Reward: no save record, so the reward waits");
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
            data.compassNum += amount;
            ItemCompass::updateTextItemCompass();  // none in the menu
            break;
        case TypesGit::Coin:
            data.coin += amount;
            break;
        case TypesGit::key:
            // With 3 keys held and an amount of 2 this calls SetKey(5): the setter takes the new
            // total, not the difference.
            dm->SetKey(dm->Key() + amount);
            break;
        // An unlisted kind still ends in true, so the caller sees it as done rather than waiting.
        default:
            break;
    }
    return true;
}

}  // namespace game
