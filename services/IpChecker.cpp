/*
 * Looks up the player's country when the component is created and turns it into a segment of the
 * save record. Awake sends the request, OnReply checks the answer and publishes the country, and
 * CheckTypeUser writes the segment and then the marker. A failure on the way is logged and leaves
 * the marker unset, so a later run tries again. Once the marker exists, a reply still refreshes
 * the country but leaves the segment alone.
 */
#include "services/IpChecker.h"

#include <algorithm>

#include "core/DataHandler.h"
#include "core/DataManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/Json.h"
#include "engine/data/Preferences.h"
#include "engine/net/Endpoints.h"
#include "engine/net/HttpClient.h"
#include "engine/net/LogSnippet.h"
#include "engine/net/Reachability.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"

namespace game {

namespace {

bool IsTwoLetters(const std::string& code) {
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    // The size test comes first, so neither index reads past the text. Case is not checked: "us"
    // passes here and then matches none of the upper-case codes.
    return code.size() == 2 && letter(code[0]) && letter(code[1]);
}

// A text member of the reply; anything else reads as empty.
std::string TextOf(const engine::OrderedJson& reply, const char* key) {
    auto it = reply.find(key);
    return it != reply.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string Describe(const engine::HttpResponse& reply) {
    // A transport error brings its own text; without one the status is the reason, such as "HTTP
    // status 404".
    if (reply.error != engine::HttpError::None) return reply.errorText;
    return "HTTP status " + std::to_string(reply.status);
}

}  // namespace

void IpChecker::Fields(engine::Fields& f) {
    f("apiURL", apiURL);
}

void IpChecker::Awake() {
    SingletonComponent::Awake();
    // A value already in the field wins; the endpoint fills in only an empty one.
    if (apiURL.empty()) apiURL = engine::Endpoints::Load().Get("ipLookup");
    if (!engine::Reachability::IsReachable(apiURL)) {
        engine::Log::Error("No internet connection");
        return;
    }
    // The reply can come after this component is gone, so the callback tests the handle before it
    // calls OnReply.
    engine::Ref<IpChecker> self(this);
    engine::HttpOptions options;
    options.timeout = kTimeout;
    engine::HttpClient::Current().Get(engine::Ref<engine::Object>(&gameObject()), apiURL, options,
                                      [self](const engine::HttpResponse& reply) {
                                          if (self) self->OnReply(reply);
                                      });
}

void IpChecker::OnReply(const engine::HttpResponse& reply) {
    if (!reply.ok()) {
        engine::Log::Error("Error getting IP info: ", engine::LogSnippet(Describe(reply)));
        return;
    }
    engine::Json::Result parsed = engine::Json::Parse(reply.body, "IP lookup reply");
    // Valid JSON that is an array or a bare text is refused too, because TextOf looks members up
    // by key.
    if (!parsed.ok || !parsed.value.is_object()) {
        engine::Log::Error("Error getting IP info: ",
                           engine::LogSnippet(parsed.ok ? "the reply is not a JSON object" : parsed.error));
        return;
    }
    std::string ip = TextOf(parsed.value, "ip");
    country = TextOf(parsed.value, "country");
    engine::Log::Info("IP: ", engine::LogSnippet(ip));
    engine::Log::Info("Country: ", engine::LogSnippet(country));
    if (engine::Preferences::Default().HasKey(kDecidedKey)) return;
    if (!IsTwoLetters(country)) {
        engine::Log::Warning("IP lookup: no two-letter country in the reply (", engine::LogSnippet(country),
                             "); the segment is decided on a later run");
        return;
    }
    CheckTypeUser(country);
}

void IpChecker::CheckTypeUser(const std::string& nation) {
    engine::Ref<DataManager> data = DataManager::instance;
    if (!data || !data->gameData) {
        engine::Log::Warning("IP lookup: no save record, so the segment is decided on a later run");
        return;
    }
    // The whole text must match: "US" gives NineCountry, while "FR" and "us" give Normal.
    bool nine = std::find(a.begin(), a.end(), nation) != a.end();
    data->gameData->stateUser = nine ? StateUser::NineCountry : StateUser::Normal;
    // The record first: a run that ends between the two writes decides again, never loses the segment.
    if (data->dataPersistenceObjects.empty())
        data->DataHandler().Save(*data->gameData);  // nothing holds a private copy to collect
    else
        data->SaveGame();
    engine::Preferences::Default().SetInt(kDecidedKey, 1);
}

ENGINE_COMPONENT(IpChecker)

}  // namespace game
