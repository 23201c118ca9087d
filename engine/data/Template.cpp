/*
 * Loads .json resources as templates: a file that does not parse, or whose top level is not an
 * object, gives an error line and null. The loader registers itself during static initialization,
 * through the constant below.
 */
#include "engine/data/Template.h"

#include "engine/data/Resources.h"
#include "engine/runtime/Log.h"

namespace engine {

namespace {
std::unique_ptr<Template> LoadTemplate(const ResourceFile& file) {
    std::string source = file.path + file.extension;
    Json::Result read = Json::ReadFile(file.file, source);
    if (!read.ok) {
        Log::Error(read.error);
        return nullptr;
    }
    if (!read.value.is_object()) {
        Log::Error(source, ": a template is a JSON object, got ", Json::Describe(read.value));
        return nullptr;
    }
    return std::make_unique<Template>(std::move(read.value), source);
}

[[maybe_unused]] const bool registered = Resources::RegisterLoader<Template>({".json"}, LoadTemplate);
}  // namespace

}  // namespace engine
