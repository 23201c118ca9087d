#pragma once
// Mounting the game's content folder on a runtime.
#include <string>

namespace engine {

class Runtime;

// Points the resource folder at contentRoot, reads the build's scene list
// ("Scenes/BuildSettings.json": {"scenes": ["SceneA", ...]}) and installs the builder that makes
// scenes from their templates under "Scenes/". False, with an error line, when the list is unreadable.
bool MountContent(Runtime& runtime, const std::string& contentRoot);

}  // namespace engine
