#pragma once
// Base of everything loaded from the content folder; lives in the resource cache for the life of the app.
#include <string>

#include "engine/runtime/Object.h"

namespace engine {

class Asset : public Object {
public:
    // Resource path without extension ("PopupUi/PopupShop"); empty for assets made in code.
    const std::string& path() const { return path_; }
    // Last part of the path ("PopupShop").
    std::string name() const;

private:
    friend class Resources;
    friend class DataAsset;  // sets the path before OnLoaded, for its error lines
    std::string path_;
};

}  // namespace engine
