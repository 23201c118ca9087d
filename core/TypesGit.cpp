#include "core/TypesGit.h"

#include "engine/data/EnumNames.h"

// Names for content; the save record writes the numbers.
ENGINE_ENUM(game::TypesGit, {"LightBulb", game::TypesGit::LightBulb}, {"Magnet", game::TypesGit::Magnet},
            {"MagnifyingGlass", game::TypesGit::MagnifyingGlass}, {"Coin", game::TypesGit::Coin},
            {"SpecialGift1", game::TypesGit::SpecialGift1}, {"SpecialGift2", game::TypesGit::SpecialGift2},
            {"SpecialGift3", game::TypesGit::SpecialGift3}, {"key", game::TypesGit::key})
