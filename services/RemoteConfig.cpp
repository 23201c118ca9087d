/*
 * Fills static tuning values in two stages: built-in numbers and two random draws first, then
 * whatever a single HTTP reply overrides. Awake starts both on the first holder; the reply comes
 * through FetchComplete, which hands a parsed JSON object to GetData. Each key is read on its own,
 * so a missing or ill-typed one leaves its field alone while the others still apply. Code that
 * reads a value before the reply gets the first-stage one.
 */
#include "services/RemoteConfig.h"

#include <climits>
#include <cmath>
#include <ctime>

#include "engine/data/ComponentRegistry.h"
#include "engine/net/Endpoints.h"
#include "engine/net/HttpClient.h"
#include "engine/net/LogSnippet.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"

namespace game {

namespace {

// The value under key; none when the reply does not set it.
const engine::OrderedJson* Value(const engine::OrderedJson& reply, const char* key) {
    // A key set to JSON null is still found, so its reader warns about the kind; an absent key
    // gives nullptr and is passed over silently.
    auto it = reply.find(key);
    return it == reply.end() ? nullptr : &*it;
}

void WrongKind(const char* key, const engine::OrderedJson& value, const char* wanted) {
    engine::Log::Warning("RemoteConfig: \"", key, "\" is ", engine::LogSnippet(engine::Json::Describe(value)),
                         ", not ", wanted, "; the current value stays");
}

void ReadDuration(const engine::OrderedJson& reply, const char* key, float& field) {
    const engine::OrderedJson* v = Value(reply, key);
    if (!v) return;
    if (!v->is_number() || !std::isfinite(v->get<double>())) return WrongKind(key, *v, "a number");
    field = std::max(0.0f, v->get<float>());
}

void ReadWhole(const engine::OrderedJson& reply, const char* key, int& field) {
    const engine::OrderedJson* v = Value(reply, key);
    if (!v) return;
    // The range is tested on the double, which holds every int exactly, before the narrowing:
    // 3000000000 is refused instead of wrapping. 20.0 is refused too, since the parser keeps it as
    // a floating-point number.
    if (!v->is_number_integer() || v->get<double>() < INT_MIN || v->get<double>() > INT_MAX)
        return WrongKind(key, *v, "a whole number");
    field = v->get<int>();
}

void ReadSwitch(const engine::OrderedJson& reply, const char* key, bool& field) {
    const engine::OrderedJson* v = Value(reply, key);
    if (!v) return;
    if (!v->is_boolean()) return WrongKind(key, *v, "true or false");
    field = v->get<bool>();
}

std::string Now() {
    std::time_t t = std::time(nullptr);
    char text[32] = "";
    // Formatted in UTC, so the logged time does not depend on the device's time zone.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", std::gmtime(&t));
    return text;
}

}  // namespace

void RemoteConfig::RestoreBuiltIn() {
    forceAdsCountdown = 90;
    ZPT_level_Show_Collapse = 100;
    isShowAds = true;
    countDown_15s_interstitial_admob = 20;
    countDown_show_popupNotif = 0;
    index_ads_move = 0;
}

void RemoteConfig::SetDefaultValue() {
    // A draw of 53 gives true and 54 gives false, so 54 of the 100 possible results switch it on.
    isHideBoosterAds = engine::Random::Range(0, 100) < kHideBoosterAdsBelow;
    ShowFullAds = engine::Random::Range(0, 100) < kShowFullAdsBelow;
}

void RemoteConfig::Awake() {
    SingletonComponent::Awake();
    if (IsDuplicate()) return;  // one holder a run: the first draws and fetches
    // Static fields outlast any one holder, so they are reset before the draws. The fetch goes
    // last because its reply may replace a drawn switch.
    RestoreBuiltIn();
    SetDefaultValue();
    LoadRemoteConfig();
}

void RemoteConfig::LoadRemoteConfig() {
    if (engine::Endpoints::Load().Get("remoteConfig").empty()) {
        engine::Log::Error(
            "RemoteConfig: the remote-configuration service's dependencies are unresolved: "
            "no address");
        return;
    }
    FetchDataAsync();
}

void RemoteConfig::FetchDataAsync() {
    engine::Ref<RemoteConfig> self(this);
    engine::HttpOptions options;
    options.timeout = kFetchTimeout;
    engine::HttpClient::Current().Get(engine::Ref<engine::Object>(&gameObject()),
                                      engine::Endpoints::Load().Get("remoteConfig"), options,
                                      [self](const engine::HttpResponse& reply) {
                                          if (self) self->FetchComplete(reply);
                                      });
}

void RemoteConfig::FetchComplete(const engine::HttpResponse& reply) {
    // Cancellation is sorted out first, so it is not logged as a failed fetch.
    if (reply.error == engine::HttpError::Cancelled) {
        engine::Log::Info("Fetch canceled.");
        return;
    }
    // Filled only for a good reply. The tests below look at the reply first, so this default
    // result is not reported as a parse error.
    engine::Json::Result parsed;
    if (reply.ok()) parsed = engine::Json::Parse(reply.body, "remote configuration reply");
    if (!reply.ok() || !parsed.ok || !parsed.value.is_object()) {
        engine::Log::Info("Fetch encountered an error.");
        std::string why = !reply.ok()  ? (reply.error == engine::HttpError::None
                                              ? "HTTP status " + std::to_string(reply.status)
                                              : reply.errorText)
                          : !parsed.ok ? parsed.error
                                       : "the reply is not a JSON object";
        engine::Log::Warning("Fetch failed for unknown reason: ", engine::LogSnippet(why));
        return;
    }
    engine::Log::Info("Fetch completed successfully!");
    engine::Log::Info("Remote data loaded and ready (last fetch time ", Now(), ").");
    GetData(parsed.value);
}

void RemoteConfig::GetData(const engine::OrderedJson& reply) {
    // index_ads_move is not among the keys read here, so a reply leaves it at its built-in value.
    ReadDuration(reply, "forceAdsCountdown", forceAdsCountdown);
    engine::Log::Info("forceAdsCountdown :", forceAdsCountdown);
    ReadWhole(reply, "ZPT_level_Show_Collapse", ZPT_level_Show_Collapse);
    ReadSwitch(reply, "isShowAds", isShowAds);
    ReadSwitch(reply, "HideBoosterAds", isHideBoosterAds);
    ReadSwitch(reply, "ShowFullads", ShowFullAds);
    ReadDuration(reply, "countDown_15s_interstitial_admob", countDown_15s_interstitial_admob);
    ReadDuration(reply, "countDown_show_popupNotif", countDown_show_popupNotif);
}

ENGINE_COMPONENT(RemoteConfig)

}  // namespace game
