// artgen [--out DIR] [--packages DIR]: draws and synthesises the game's placeholder pictures and sounds
// into DIR (default: the repository's content/), and the maps' playable content: object pictures, map
// pictures and templates, episode layouts and their find lists; the events' packages go to their own
// folder (default: packages/events beside the content folder). Same inputs, same bytes.
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "engine/ui/FontLibrary.h"
#include "tools/artgen/BoosterArt.h"
#include "tools/artgen/DailyTaskArt.h"
#include "tools/artgen/EventArt.h"
#include "tools/artgen/EventPlayArt.h"
#include "tools/artgen/EventsMenuArt.h"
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
#include "tools/artgen/WheelArt.h"

namespace {
constexpr const char* kUsage =
    "usage: artgen [--out DIR] [--packages DIR]\n"
    "  writes pictures, sounds, map templates, level layouts and find lists into --out (default content/)\n"
    "  and the event packages into --packages (default packages/events beside the --out folder);\n"
    "  then write the level files and the packages' manifests with:\n"
    "    levelwriter --content DIR --all LevelLayouts\n"
    "    levelwriter --content DIR --manifests PACKAGES\n";
}  // namespace

// Options, folders and fonts are all checked before the first picture is drawn. The exit code is 2
// for a bad command line, 1 when a folder, a font or a written file fails, and 0 on success or
// after --help.
int main(int argc, char** argv) {
    std::string root = HO_DEFAULT_CONTENT, packages;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 || std::strcmp(argv[i], "--packages") == 0) {
            // An option's value is the next argument, so an option in last place has none. When an
            // option is repeated, the last value wins.
            if (i + 1 == argc) {
                std::cerr << "artgen: " << argv[i] << " needs a folder\n" << kUsage;
                return 2;
            }
            (std::strcmp(argv[i], "--out") == 0 ? root : packages) = argv[i + 1];
            // Steps over the value, or the next round would read the folder as an unknown option.
            ++i;
        } else if (std::strcmp(argv[i], "--help") == 0) {
            std::cout << kUsage;
            return 0;
        } else {
            std::cerr << "artgen: unknown option " << argv[i] << "\n" << kUsage;
            return 2;
        }
    }
    // An empty value counts as not given. The default is derived only after the loop, so it
    // follows --out wherever that stands among the arguments.
    if (packages.empty()) {
        std::filesystem::path content = std::filesystem::path(root).lexically_normal();
        // A path ending in a slash has no filename, and its parent is just the same folder without
        // the slash. Without this step "game/content/" would give "game/content/packages/events"
        // instead of "game/packages/events".
        if (!content.has_filename()) content = content.parent_path();  // "content/"
        packages = (content.parent_path() / "packages" / "events").string();
    }
    for (const std::string& folder : {root, packages}) {
        std::error_code ec;
        // The return value is false for a folder that already exists, so it is ignored; the error
        // code and the is_directory test decide instead.
        std::filesystem::create_directories(folder, ec);
        if (ec || !std::filesystem::is_directory(folder)) {
            std::cerr << "artgen: cannot use " << folder << " as the output folder"
                      << (ec ? ": " + ec.message() : std::string(": not a folder")) << "\n";
            return 1;
        }
    }
    using engine::FontLibrary;
    std::string emojiFont = FontLibrary::Find(FontLibrary::kEmojiFamily);
    std::string letterFont = FontLibrary::Find(FontLibrary::kDefaultFamily, "Bold");
    if (emojiFont.empty() || letterFont.empty()) {
        // When both fonts are missing, only the emoji font is named.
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
    artgen::WriteWheelArt(out);
    // The map is empty here and goes to WriteItemArt first, then to WriteLevelLayouts and
    // WriteEventArt. Keep that order: the later two calls take the sizes as they stand after the
    // item pictures.
    std::map<std::string, artgen::PictureSize> itemSizes;
    artgen::WriteItemArt(out, glyphs, itemSizes);
    artgen::WriteMapArt(out, glyphs);
    artgen::WriteMenuArt(out, glyphs);
    artgen::WriteEventsMenuArt(out, glyphs);
    artgen::WriteEventPlayArt(out);
    artgen::WriteDailyTaskArt(out, glyphs);
    artgen::WriteLevelLayouts(out, glyphs, itemSizes);
    // A second Output rooted at the packages folder keeps its own counts. WriteEventArt gets both,
    // as it also takes the content folder's Output.
    artgen::Output packageOut(packages);
    artgen::WriteEventArt(out, packageOut, glyphs, itemSizes);
    // Failures are looked at once, after all the writers have run, so an exit code of 1 can still
    // leave many good files in both folders.
    if (out.failed() + packageOut.failed() > 0) {
        std::cerr << "artgen: " << out.failed() + packageOut.failed() << " files could not be written under "
                  << root << " and " << packages << "\n";
        return 1;
    }
    std::cout << "artgen: wrote " << out.written() << " files under " << root << " and "
              << packageOut.written() << " under " << packages << "\n";
    return 0;
}
