/*
 * Takes an asset's name from its path; a path without a slash is the name itself.
 */
#include "engine/data/Asset.h"

namespace engine {

std::string Asset::name() const {
    size_t slash = path_.rfind('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

}  // namespace engine
