/*
 * Builds a name-to-clip map from a JSON object through Parse, which is registered as the JSON
 * loader for this type; lookups then read that map.
 */
#include "engine/anim/SkeletonData.h"

#include "engine/data/JsonLoader.h"
#include "engine/runtime/Log.h"

namespace engine {

namespace {
[[maybe_unused]] const bool registered = RegisterJsonLoader<SkeletonData>(SkeletonData::Parse);
}  // namespace

AnimationClip* SkeletonData::FindAnimation(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second.get();
}

std::vector<std::string> SkeletonData::animationNames() const {
    std::vector<std::string> out;
    // The map is sorted, so names come out in key order, not file order.
    for (auto& [name, clip] : animations_) out.push_back(name);
    return out;
}

void SkeletonData::AddAnimation(const std::string& name, std::unique_ptr<AnimationClip> clip) {
    // A null clip leaves any existing entry alone; a non-null one destroys the clip it replaces,
    // ending pointers FindAnimation gave out.
    if (clip) animations_[name] = std::move(clip);
}

std::unique_ptr<SkeletonData> SkeletonData::Parse(const nlohmann::ordered_json& j,
                                                  const std::string& source) {
    if (!j.is_object()) {
        Log::Error(source, ": skeleton data is a JSON object");
        return nullptr;
    }
    auto data = std::make_unique<SkeletonData>();
    data->source = source;
    // The contains test must come first: const operator[] requires an existing key. Failure here
    // yields empty data, not null.
    if (!j.contains("animations") || !j["animations"].is_object()) {
        Log::Error(source, ": animations: expected an object of named animations");
        return data;
    }
    for (auto& [name, value] : j["animations"].items())
        data->AddAnimation(name, AnimationClip::Parse(value, source + ": animations." + name));
    return data;
}

}  // namespace engine
