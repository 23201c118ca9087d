#pragma once
// A text file of the content folder (".json" or ".txt"), read as it is.
#include <string>

#include "engine/data/Asset.h"

namespace engine {

class TextAsset : public Asset {
public:
    using ResourceBase = TextAsset;
    std::string text;
};

}  // namespace engine
