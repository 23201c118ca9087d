#pragma once
// One reward: a kind and its amount. Reward lists are ordered lists of these.
#include <vector>

#include "core/TypesGit.h"

namespace engine {
class Fields;
}

namespace game {

class Gift {
public:
    TypesGit type = TypesGit::Coin;
    int numberOff = 0;

    Gift() = default;
    Gift(TypesGit type, int numberOff) : type(type), numberOff(numberOff) {}

    bool operator==(const Gift&) const = default;

    // In templates: {"type": 3, "numberOff": 50}.
    void Fields(engine::Fields& f);
};

using GiftList = std::vector<Gift>;

}  // namespace game
