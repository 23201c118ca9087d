/*
 * Reads a .json or .txt resource whole into a TextAsset, through a loader registered while the
 * program's static objects are initialised.
 */
#include "engine/data/TextAsset.h"

#include <fstream>
#include <sstream>

#include "engine/data/Resources.h"
#include "engine/runtime/Log.h"

namespace engine {

namespace {
std::unique_ptr<TextAsset> LoadText(const ResourceFile& file) {
    // Binary mode keeps line endings as they are in the file.
    std::ifstream in(file.file, std::ios::binary);
    if (!in) {
        Log::Error("Resources: cannot read ", file.path, file.extension);
        return nullptr;
    }
    std::ostringstream s;
    s << in.rdbuf();
    auto asset = std::make_unique<TextAsset>();
    asset->text = s.str();
    return asset;
}

const bool registered = Resources::RegisterLoader<TextAsset>({".json", ".txt"}, LoadText);
}  // namespace

}  // namespace engine
