/*
 * Reads a font's family and style from data, then resolves them to a file path.
 */
#include "engine/ui/Font.h"

#include "engine/data/Fields.h"
#include "engine/runtime/Log.h"
#include "engine/ui/FontLibrary.h"

namespace engine {

void Font::Fields(engine::Fields& f) {
    f("family", family);
    f("style", style);
}

void Font::OnLoaded() {
    file_ = FontLibrary::Find(family, style);
    if (!file_.empty()) return;
    // An empty family also ends up here, since Find returns an empty path for it.
    Log::Error("Font '", path(), "': no font of family '", family, "' on this machine; text uses '",
               FontLibrary::kDefaultFamily, "'");
    // May still be empty when no font is installed; FontLibrary::Get then returns null.
    file_ = FontLibrary::DefaultFile();
}

ENGINE_ASSET(Font)

}  // namespace engine
