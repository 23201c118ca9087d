#include "rewards/PendingGrant.h"

#include <algorithm>
#include <vector>

#include "core/DataManager.h"
#include "rewards/RewardHelper.h"

namespace game {

namespace {
// Held strongly: a grant whose holder went first still reaches the record at the next save.
std::vector<std::shared_ptr<PendingGrant>>& Registry() {
    static std::vector<std::shared_ptr<PendingGrant>> held;
    return held;
}

void Prune() {
    std::erase_if(Registry(), [](const std::shared_ptr<PendingGrant>& g) { return g->credited(); });
}

void ConnectSaveHook() {
    static engine::Connection saving = DataManager::OnSaving.Connect([] { PendingGrant::CreditAll(); });
}
}  // namespace

std::shared_ptr<PendingGrant> PendingGrant::Hold(const Gift& gift) {
    ConnectSaveHook();
    Prune();
    auto g = std::make_shared<PendingGrant>(gift);
    Registry().push_back(g);
    return g;
}

void PendingGrant::CreditAll() {
    // A copy: crediting may reach code that holds new grants.
    std::vector<std::shared_ptr<PendingGrant>> held = Registry();
    for (const auto& g : held) g->Credit();
    Prune();
}

int PendingGrant::PendingAmount(TypesGit kind) {
    int n = 0;
    for (const auto& g : Registry())
        if (!g->credited() && g->gift().type == kind) n += g->gift().numberOff;
    return n;
}

bool PendingGrant::Credit() {
    if (credited_) return false;
    if (!RewardHelper::AddToRecord(gift_.type, gift_.numberOff)) return false;
    credited_ = true;
    return true;
}

}  // namespace game
