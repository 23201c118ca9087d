// The placeholder art and sound generator, run as a content author runs it: into a folder, twice.
#include <SDL2/SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/Files.h"
#include "support/TempFolder.h"

// The tool is given this as it is, so it runs in the test's own environment.
extern char** environ;

namespace {

using engine_tests::ReadText;

namespace fs = std::filesystem;
using engine_tests::TempFolder;

// Starts the tool with its error output going to errPath; 0 when it could not start.
pid_t StartArtgen(std::vector<std::string> args, const std::string& errPath) {
    // The program's path goes in as argv[0]. This must come before the pointers are taken, since
    // an insert moves the strings.
    args.insert(args.begin(), HO_ARTGEN_EXE);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    // Truncated at each start, so a reused errPath holds the last run's lines alone. Two runs at
    // once need a file each.
    posix_spawn_file_actions_addopen(&files, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, HO_ARTGEN_EXE, &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (rc != 0) {
        ADD_FAILURE() << "cannot start " << HO_ARTGEN_EXE << ": " << std::strerror(rc);
        // The failure is already recorded; ExitCode turns this 0 into -1, which no finished
        // program gives.
        return 0;
    }
    return pid;
}

// Waits for the tool to end and reaps it, so call it once for each pid started.
int ExitCode(pid_t pid) {
    // waitpid reads a pid of 0 as "any child in this process group", which could take the exit
    // status of another run.
    if (pid == 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    // A tool ended by signal 11 gives 139, which cannot pass for the 0, 1 or 2 expected here.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Every file under root by its path relative to root, with its bytes.
std::map<std::string, std::string> Tree(const std::string& root) {
    // Keys are relative so that the trees of two different roots can be compared path by path. A
    // root that does not exist makes the iterator throw, which fails the test.
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) files[fs::relative(e.path(), root).string()] = ReadText(e.path().string());
    return files;
}

// PNG's byte order: 00 00 04 38 is 1080. The casts to uint8_t keep a byte of 0x80 or more from
// being sign-extended over the others. The caller makes sure that four bytes are there.
uint32_t Big32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 |
           uint32_t(uint8_t(b[at + 2])) << 8 | uint32_t(uint8_t(b[at + 3]));
}
// The wave format's order: 22 56 00 00 is 0x5622, or 22050.
uint32_t Little32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t Little16(const std::string& b, size_t at) {
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

// Stays 0 x 0 and not decoded when the file is absent or is no PNG, so a missing picture shows up
// as a wrong size.
struct Png {
    int width = 0, height = 0;
    bool decodes = false;
};

// Size from the header, and whether SDL_image decodes the whole file.
Png ReadPng(const std::string& path) {
    const std::string b = ReadText(path);
    Png p;
    // 33 bytes are the 8-byte signature and the whole IHDR chunk: length 4, type 4, data 13,
    // checksum 4. The width starts at byte 16 and the height at 20.
    if (b.size() < 33 || b.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || b.compare(12, 4, "IHDR") != 0) return p;
    p.width = int(Big32(b, 16));
    p.height = int(Big32(b, 20));
    if (SDL_Surface* s = IMG_Load(path.c_str())) {
        // The decoder has to agree with the header. When it fails, the header's size is still
        // returned, which tells a damaged picture from one of the wrong size.
        p.decodes = s->w == p.width && s->h == p.height;
        SDL_FreeSurface(s);
    }
    return p;
}

// The flag stays false and samples empty when ReadWav does not accept the layout. seconds()
// assumes the 22050 rate, so it means something only when the flag is true.
struct Wav {
    bool pcm16Mono22050 = false;
    std::vector<int16_t> samples;
    double seconds() const { return double(samples.size()) / 22050; }
};

Wav ReadWav(const std::string& path) {
    const std::string b = ReadText(path);
    Wav w;
    // Accepts just the plain layout: a 16-byte format chunk, then data from byte 44 to the end of
    // the file. A chunk before or after the samples makes the file fail.
    if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 8, "WAVEfmt ") != 0 ||
        b.compare(36, 4, "data") != 0 || Little32(b, 40) != b.size() - 44)
        return w;
    // Format 1 is PCM, followed by the channels at 22, the rate at 24 and the bits per sample at
    // 34.
    w.pcm16Mono22050 =
        Little16(b, 20) == 1 && Little16(b, 22) == 1 && Little32(b, 24) == 22050 && Little16(b, 34) == 16;
    // Two bytes a sample, so 441000 bytes of data are 220500 samples, or 10 s. An odd last byte is
    // left out.
    for (size_t i = 44; i + 1 < b.size(); i += 2) w.samples.push_back(int16_t(Little16(b, i)));
    return w;
}

int Peak(const std::vector<int16_t>& s) {
    int peak = 0;
    // Widened to int first, because 32768, the size of the lowest sample, does not fit in int16_t.
    for (int16_t v : s) peak = std::max(peak, std::abs(int(v)));
    return peak;
}

// Root mean square of the samples from "from" up to but not including "to". The range must not be
// empty, or this divides 0 by 0.
double Rms(const std::vector<int16_t>& s, size_t from, size_t to) {
    double e = 0;
    for (size_t i = from; i < to; ++i) e += double(s[i]) * double(s[i]);
    return std::sqrt(e / double(to - from));
}

// Played round and round: no click where the end meets the start (a jump larger than the steps
// around it), and no fade in or out (the first and last 0.1 s carry sound like the rest).
void CheckLoop(const std::vector<int16_t>& s) {
    // Indexed without bounds checks, so s must hold at least 2205 samples, which is 0.1 s at 22050
    // a second.
    const size_t n = s.size(), near = 64, tenth = 2205;
    // Starts at 1, not 0, so that two flat ends may still differ by 2 at the seam.
    int localStep = 1;
    for (size_t i = 1; i < near; ++i) {
        localStep = std::max(localStep, std::abs(s[i] - s[i - 1]));
        localStep = std::max(localStep, std::abs(s[n - i] - s[n - i - 1]));
    }
    // The largest step among the samples near each end sets the limit: if that is 400, the seam
    // may jump by up to 800.
    EXPECT_LE(std::abs(s[0] - s[n - 1]), 2 * localStep);
    // A loudness of 4000 over the whole clip asks for more than 1000 in its first and last tenth
    // of a second; a fade would fall below that.
    const double all = Rms(s, 0, n);
    EXPECT_GT(Rms(s, 0, tenth), all / 4);
    EXPECT_GT(Rms(s, n - tenth, n), all / 4);
}

// Uses EXPECT throughout, so one run reports every picture that is wrong, each under its path.
void CheckPictures(const std::string& root) {
    struct Picture {
        std::string path;
        int width, height;
    };
    std::vector<Picture> pictures = {
        {"Sprites/Loading/TipIcons.png", 768, 128},
        {"Sprites/UI/PopupPanel.png", 256, 256},
        {"Sprites/UI/TitleRibbon.png", 640, 160},
        {"Sprites/UI/ButtonGreen.png", 240, 136},
        {"Sprites/UI/ButtonBlue.png", 240, 136},
        {"Sprites/UI/ButtonOrange.png", 240, 136},
        {"Sprites/UI/ButtonGrey.png", 240, 136},
        {"Sprites/UI/ButtonClose.png", 128, 128},
        {"Sprites/UI/Dimmer.png", 4, 4},
        {"Sprites/UI/LoadingBarFrame.png", 720, 64},
        {"Sprites/UI/LoadingBarFill.png", 704, 48},
        {"Sprites/UI/IconCoin.png", 128, 128},
        {"Sprites/UI/IconKey.png", 128, 128},
        {"Sprites/UI/BoosterBulb.png", 160, 160},
        {"Sprites/UI/BoosterMagnet.png", 160, 160},
        {"Sprites/UI/BoosterCompass.png", 160, 160},
        {"Sprites/UI/GiftBox.png", 256, 256},
        {"Sprites/UI/Chest.png", 256, 256},
    };
    for (int i = 1; i <= 4; ++i)
        pictures.push_back({"Sprites/Loading/LoadingBg" + std::to_string(i) + ".png", 1080, 1920});
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.path);
        const Png png = ReadPng(root + "/" + p.path);
        EXPECT_EQ(png.width, p.width);
        EXPECT_EQ(png.height, p.height);
        EXPECT_TRUE(png.decodes);
    }
    // Each animation: frames 0.png .. (8 to 12 of them), all 360 x 360, nothing else in the folder.
    for (const std::string name : {"loading", "loading2", "loading3", "loading4", "loading5"}) {
        SCOPED_TRACE(name);
        const std::string folder = root + "/Sprites/Loading/" + name;
        // Counts every entry, whatever its name. With 9 entries the loop below asks for 0.png to
        // 8.png, so a stray file among them leaves a frame missing and fails.
        const auto count = std::distance(fs::directory_iterator(folder), fs::directory_iterator());
        EXPECT_GE(count, 8);
        EXPECT_LE(count, 12);
        for (long i = 0; i < count; ++i) {
            const Png png = ReadPng(folder + "/" + std::to_string(i) + ".png");
            EXPECT_EQ(png.width, 360) << i;
            EXPECT_EQ(png.height, 360) << i;
            EXPECT_TRUE(png.decodes) << i;
        }
    }
}

// Checks the data beside the pictures: the stretch borders of the interface sprites and the cells
// of the tip icon sheet. A failed ASSERT leaves this function only; the test then goes on to the
// sounds.
void CheckSlicesAndCells(const std::string& root) {
    for (const std::string name : {"PopupPanel", "TitleRibbon", "ButtonGreen", "ButtonBlue", "ButtonOrange",
                                   "ButtonGrey", "LoadingBarFrame", "LoadingBarFill"}) {
        SCOPED_TRACE(name);
        const Png png = ReadPng(root + "/Sprites/UI/" + name + ".png");
        // With exceptions off, missing or malformed text parses to a discarded value, which
        // contains no keys, so the next line fails with a message instead of throwing.
        const auto j =
            nlohmann::json::parse(ReadText(root + "/Sprites/UI/" + name + ".png.meta"), nullptr, false);
        ASSERT_TRUE(j.contains("border") && j["border"].is_array() && j["border"].size() == 4) << j.dump();
        const int left = j["border"][0], bottom = j["border"][1], right = j["border"][2],
                  top = j["border"][3];
        EXPECT_GT(left, 0);
        EXPECT_GT(right, 0);
        // Bottom and top may be 0, for a sprite that stretches sideways only; left and right may
        // not.
        EXPECT_GE(bottom, 0);
        EXPECT_GE(top, 0);
        EXPECT_LT(left + right, png.width);  // a middle column is left to stretch
        EXPECT_LT(top + bottom, png.height);
    }
    const auto sheet =
        nlohmann::json::parse(ReadText(root + "/Sprites/Loading/TipIcons.json"), nullptr, false);
    ASSERT_TRUE(sheet.contains("cells") && sheet["cells"].is_array()) << sheet.dump();
    ASSERT_EQ(sheet["cells"].size(), 6u);
    for (int i = 0; i < 6; ++i) {
        const auto& c = sheet["cells"][size_t(i)];
        // Six cells of 128 fill the sheet's 768 pixels, the last one starting at 640. The whole
        // object is compared, so an extra key fails too.
        EXPECT_EQ(c, (nlohmann::json{{"x", 128 * i}, {"y", 0}, {"w", 128}, {"h", 128}})) << i;
    }
}

void CheckSounds(const std::string& root) {
    struct Clip {
        std::string path;
        double minSeconds, maxSeconds;
        bool loops;
    };
    std::vector<Clip> clips;
    // Nineteen effects, sfx0 to sfx18.
    for (int i = 0; i <= 18; ++i)
        clips.push_back({"Audio/Sfx/sfx" + std::to_string(i) + ".wav", 0.01, 2.0, false});
    for (const std::string name : {"Map1", "Map2", "Map3", "Menu"})
        clips.push_back({"Audio/Music/" + name + ".wav", 8.0, 12.0, true});
    for (const Clip& c : clips) {
        SCOPED_TRACE(c.path);
        const Wav w = ReadWav(root + "/" + c.path);
        // Fatal, because the length and level checks below mean nothing for another format. The
        // clips after a bad one go unchecked.
        ASSERT_TRUE(w.pcm16Mono22050);
        EXPECT_GE(w.seconds(), c.minSeconds);
        EXPECT_LE(w.seconds(), c.maxSeconds);
        const int peak = Peak(w.samples);
        // In whole numbers the peak must lie between 3277 and 31127.
        EXPECT_GT(peak, 32767 / 10);        // audible
        EXPECT_LT(peak, 32767 * 95 / 100);  // and never clipped
        if (c.loops) {
            CheckLoop(w.samples);
        } else {
            EXPECT_LT(std::abs(w.samples.front()), 300);  // starts and ends near silence: no click
            EXPECT_LT(std::abs(w.samples.back()), 300);
        }
    }
}

// Two runs side by side, each into a content folder with the event packages beside it (the default
// place); the first one's files are then checked one by one.
TEST(Artgen, WritesEveryFileInItsFormatAndTheSameBytesEachRun) {
    TempFolder dir;
    // One folder is given with a trailing slash and one without, and both must lead to the same
    // tree. The error files lie beside the trees, so they are not compared.
    const pid_t first = StartArtgen({"--out", dir / "first/content/"}, dir / "first.err");
    const pid_t second = StartArtgen({"--out", dir / "second/content"}, dir / "second.err");
    // Both tools are waited for before the first ASSERT, so a failure of one does not leave the
    // other running behind the test.
    const int firstExit = ExitCode(first), secondExit = ExitCode(second);
    ASSERT_EQ(firstExit, 0) << ReadText(dir / "first.err");
    ASSERT_EQ(secondExit, 0) << ReadText(dir / "second.err");

    const auto a = Tree(dir / "first"), b = Tree(dir / "second");
    ASSERT_FALSE(a.empty());
    // Paths that begin with packages/events/ count as packages and the rest as content, each with
    // its own limit.
    size_t contentBytes = 0, packageBytes = 0;
    for (const auto& [path, content] : a) {
        auto other = b.find(path);
        ASSERT_NE(other, b.end()) << path << " is missing from the second run";
        // Compared inside EXPECT_TRUE so that a difference prints the path and not the files'
        // bytes.
        EXPECT_TRUE(content == other->second) << path << " differs between runs";
        (path.rfind("packages/events/", 0) == 0 ? packageBytes : contentBytes) += content.size();
    }
    // The loop finds files the second run lacks; equal counts then rule out files that only it
    // has.
    EXPECT_EQ(a.size(), b.size());
    EXPECT_LT(contentBytes, 40u * 1024 * 1024);  // the three map pictures are most of it
    EXPECT_GT(packageBytes, 0u);
    EXPECT_LT(packageBytes, 20u * 1024 * 1024);  // eight event maps, downloaded on demand

    CheckPictures(dir / "first/content");
    CheckSlicesAndCells(dir / "first/content");
    CheckSounds(dir / "first/content");
    for (int n = 1; n <= 8; ++n) {
        const std::string name = "Event" + std::to_string(n);
        SCOPED_TRACE(name);
        const Png png = ReadPng(dir / ("first/packages/events/" + name + "/" + name + ".png"));
        EXPECT_EQ(png.width, 1600);
        EXPECT_EQ(png.height, 1920);
        EXPECT_TRUE(png.decodes);
    }
}

TEST(Artgen, UnusableOutputOrOptionsAreOneClearLine) {
    TempFolder dir;
    // A plain file where a folder is needed makes the output unusable both at that path and below
    // it.
    std::ofstream(dir / "file") << "not a folder";
    // Exit code 1 goes with a folder that cannot be used, 2 with a wrong command line. The text
    // may stand anywhere in the error output.
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string text;
    };
    const Case cases[] = {
        {{"--out", dir / "file"}, 1, "cannot use " + (dir / "file") + " as the output folder"},
        {{"--out", dir / "file/below"}, 1, "as the output folder"},
        {{"--out"}, 2, "--out needs a folder"},
        {{"--packages", dir / "file"}, 1, "cannot use " + (dir / "file") + " as the output folder"},
        {{"--bogus"}, 2, "unknown option --bogus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        EXPECT_EQ(ExitCode(StartArtgen(c.args, dir / "err")), c.exitCode);
        const std::string err = ReadText(dir / "err");
        EXPECT_NE(err.find(c.text), std::string::npos) << err;
        // Only the folder errors are held to exactly one line; a command line error may print
        // more.
        if (c.exitCode == 1) {
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        }
    }
    EXPECT_FALSE(fs::exists(dir / "file/below"));
}

}  // namespace
