#pragma once
// A reward already paid for (coins spent, video watched) whose burst is still on its way. It goes into
// the live record exactly once: at its arrival, when its popup goes, or just before the next save,
// whichever comes first, so a save in between or a kill after the save loses nothing.
#include <memory>

#include "core/TypesGit.h"
#include "rewards/Gift.h"

namespace game {

class PendingGrant {
public:
    // Registered until it is credited, so it reaches the record even when its holder goes first.
    static std::shared_ptr<PendingGrant> Hold(const Gift& gift);
    // Credits every grant still pending (the save hook).
    static void CreditAll();
    // The amount of kind held and not yet credited.
    static int PendingAmount(TypesGit kind);

    const Gift& gift() const { return gift_; }
    bool credited() const { return credited_; }
    // Into the record now; false when it already was or no record is held (it then stays pending).
    bool Credit();

    explicit PendingGrant(const Gift& gift) : gift_(gift) {}

private:
    Gift gift_;
    bool credited_ = false;
};

}  // namespace game
