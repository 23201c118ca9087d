#pragma once
// A font as a content asset, named by family so that content never holds a machine's file path:
//
//   {"type": "Font", "family": "DejaVu Sans"}                    // content/Fonts/Regular.json
//   {"type": "Font", "family": "DejaVu Sans", "style": "Bold"}
//
// The family is looked up once, when the asset loads, through the system's font configuration. A family
// the system does not have is one error line, and the text falls back to the default font.
#include <string>

#include "engine/data/DataAsset.h"

namespace engine {

class Font : public DataAsset {
public:
    std::string family;
    std::string style;  // the face nearest to it ("Bold", "Oblique"); the regular face when empty

    void Fields(engine::Fields& f) override;
    // The font file to draw with: the family's, or the default font's when it was not found.
    const std::string& file() const { return file_; }

protected:
    void OnLoaded() override;

private:
    std::string file_;
};

}  // namespace engine
