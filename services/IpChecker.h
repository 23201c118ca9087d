#pragma once
// The country lookup: once per run, at creation, a GET of the "ipLookup" endpoint answered by a JSON
// object with "ip" and "country". The first two-letter country an install gets decides the player's
// segment (stateUser of the save record), saved at once together with its once-per-install marker.
#include <string>
#include <vector>

#include "engine/net/Http.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/SingletonComponent.h"

namespace game {

// The copy made last is the instance.
class IpChecker : public engine::SingletonComponent<IpChecker> {
public:
    static constexpr double kTimeout = 10;                       // seconds of real time
    static constexpr const char* kDecidedKey = "CheckTypeUser";  // preference, 1 once decided
    static inline const std::vector<std::string> a = {"US", "GB", "AU", "NZ", "JP",
                                                      "KR", "DK", "CH", "NL"};  // segment 2

    std::string apiURL;                 // empty: the "ipLookup" endpoint
    static inline std::string country;  // the country code of the last reply

    // Sets the segment of the live record (2 for the nine codes, exact case; else 1), saves the record
    // and then marks the install as decided. Without a live record nothing is decided.
    void CheckTypeUser(const std::string& nation);

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;

private:
    void OnReply(const engine::HttpResponse& reply);
};

}  // namespace game
