#include "rewards/Gift.h"

#include "engine/data/Fields.h"

namespace game {

void Gift::Fields(engine::Fields& f) {
    f("type", type);  // a kind's name or number
    f("numberOff", numberOff);
}

}  // namespace game
