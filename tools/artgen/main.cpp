// artgen [--out DIR]: draws and synthesises the game's placeholder pictures and sounds into DIR
// (default: the repository's content/), and the maps' playable content: object pictures, map pictures and
// templates, episode layouts and their find lists. Same inputs, same bytes.
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "engine/ui/FontLibrary.h"
#include "tools/artgen/BoosterArt.h"
#include "tools/artgen/DailyTaskArt.h"
#include "tools/artgen/Glyphs.h"
#include "tools/artgen/InterfaceArt.h"
#include "tools/artgen/ItemArt.h"
#include "tools/artgen/LevelEndArt.h"
#include "tools/artgen/LevelLayouts.h"
#include "tools/artgen/LevelScreenArt.h"
#include "tools/artgen/LoadingArt.h"
#include "tools/artgen/LoadingBackgrounds.h"
#include "tools/artgen/MapArt.h"
#include "tools/artgen/MenuArt.h"
#include "tools/artgen/Output.h"
#include "tools/artgen/RewardArt.h"
#include "tools/artgen/SettingsArt.h"
#include "tools/artgen/SoundArt.h"
#include "tools/artgen/TutorialArt.h"

namespace {
constexpr const char* kUsage =
    "usage: artgen [--out DIR]\n"
    "  writes pictures, sounds, map templates, level layouts and find lists into DIR (default content/);\n"
    "  then write the level files with: levelwriter --content DIR --all LevelLayouts\n";
}  // namespace

int main(int argc, char** argv) {
    std::string root = HO_DEFAULT_CONTENT;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0) {
            if (i + 1 == argc) {
                std::cerr << "artgen: --out needs a folder\n" << kUsage;
                return 2;
            }
            root = argv[++i];
        } else if (std::strcmp(argv[i], "--help") == 0) {
            std::cout << kUsage;
            return 0;
        } else {
            std::cerr << "artgen: unknown option " << argv[i] << "\n" << kUsage;
            return 2;
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(root, ec);
    if (ec || !std::filesystem::is_directory(root)) {
        std::cerr << "artgen: cannot use " << root << " as the output folder"
                  << (ec ? ": " + ec.message() : std::string(": not a folder")) << "\n";
        return 1;
    }
    using engine::FontLibrary;
    std::string emojiFont = FontLibrary::Find(FontLibrary::kEmojiFamily);
    std::string letterFont = FontLibrary::Find(FontLibrary::kDefaultFamily, "Bold");
    if (emojiFont.empty() || letterFont.empty()) {
        std::cerr << "artgen: no '"
                  << (emojiFont.empty() ? FontLibrary::kEmojiFamily : FontLibrary::kDefaultFamily)
                  << "' font on this machine\n";
        return 1;
    }
    artgen::Glyphs glyphs(emojiFont, letterFont);
    if (!glyphs.ok()) {
        std::cerr << "artgen: cannot open font " << glyphs.error() << "\n";
        return 1;
    }
    artgen::Output out(root);
    artgen::WriteInterfaceArt(out, glyphs);
    artgen::WriteBoosterArt(out);
    artgen::WriteLevelEndArt(out);
    artgen::WriteLoadingBackgrounds(out, glyphs);
    artgen::WriteLoadingArt(out, glyphs);
    artgen::WriteLevelScreenArt(out);
    artgen::WriteSettingsArt(out, glyphs);
    artgen::WriteSoundArt(out);
    artgen::WriteRewardArt(out, glyphs);
    artgen::WriteTutorialArt(out, glyphs);
    std::map<std::string, artgen::PictureSize> itemSizes;
    artgen::WriteItemArt(out, glyphs, itemSizes);
    artgen::WriteMapArt(out, glyphs);
    artgen::WriteMenuArt(out, glyphs);
    artgen::WriteDailyTaskArt(out, glyphs);
    artgen::WriteLevelLayouts(out, glyphs, itemSizes);
    if (out.failed() > 0) {
        std::cerr << "artgen: " << out.failed() << " files could not be written under " << root << "\n";
        return 1;
    }
    std::cout << "artgen: wrote " << out.written() << " files under " << root << "\n";
    return 0;
}
