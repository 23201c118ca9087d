#pragma once
// A small content folder for the level tests, written per test.
#include <string>

#include "level/AllItemSaveData.h"
#include "support/Files.h"
#include "support/TempFolder.h"
#include "support/game/LevelObjects.h"

namespace level_tests {

// Scenes "A" (0), "B" (1, the menu's index) and "C" (2); map 1's picture; map 3's bundle without it.
inline std::string WriteLevelContent(const engine_tests::TempFolder& dir) {
    engine_tests::WriteText(dir / "Scenes/BuildSettings.json", R"({"scenes": ["A", "B", "C"]})");
    for (const char* s : {"A", "B", "C"})
        engine_tests::WriteText(dir / ("Scenes/" + std::string(s) + ".json"),
                                "{\"name\": \"" + std::string(s) + "\", \"objects\": []}");
    engine_tests::WriteText(dir / "StreamingAssets/map1/Map1.json", R"({"name": "Map1", "components": []})");
    engine_tests::WriteText(dir / "StreamingAssets/map3/Other.json",
                            R"({"name": "Other", "components": []})");
    engine_tests::WriteText(dir / "Fx/Click.json", R"({"name": "Click", "components": []})");
    for (int m = 1; m <= 3; ++m) {  // empty episodes, so the loader has nothing to complain of
        const std::string name = "Map" + std::to_string(m) + "level1";
        engine_tests::WriteText(dir / ("JsonDataLevel/Map/" + name + ".json"),
                                game::AllItemSaveData().ToJson().dump());
        engine_tests::WriteText(dir / ("ItemInteractable/" + name + ".json"),
                                "{\"name\": \"" + name + "\", \"components\": []}");
    }
    return dir.path();
}

}  // namespace level_tests
