/*
 * Registers a loader that turns parsed JSON into a Template; a value that is not an object is
 * logged with its source and gives null instead.
 */
#include "engine/data/Template.h"

#include "engine/data/JsonLoader.h"
#include "engine/runtime/Log.h"

namespace engine {

namespace {
std::unique_ptr<Template> MakeTemplate(OrderedJson&& value, const std::string& source) {
    if (!value.is_object()) {
        Log::Error(source, ": a template is a JSON object, got ", Json::Describe(value));
        return nullptr;
    }
    return std::make_unique<Template>(std::move(value), source);
}

[[maybe_unused]] const bool registered = RegisterJsonLoader<Template>(MakeTemplate);
}  // namespace

}  // namespace engine
