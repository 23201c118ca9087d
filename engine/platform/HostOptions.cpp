/*
 * Turns the argument list into a HostOptions laid over the app's defaults, and builds the matching
 * help text. One loop takes each argument, splits off an inline value and picks a branch by name;
 * small parsers return nothing on bad text, and the branch then sets the error. The first error
 * ends the loop, leaving the options read before it in the result, so ok() has to be checked
 * before they are used. App flags are looked up in the options being filled, so the defaults must
 * already carry them.
 */
#include "engine/platform/HostOptions.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace engine {

namespace {

constexpr int kMaxSide = 16384;     // pixels
constexpr size_t kHelpColumn = 25;  // where a usage line's text starts, after two spaces

// strtod sets errno only on failure, hence the reset before it. The end check refuses trailing
// text such as "2.5s", and isfinite refuses "inf" and "nan", which strtod accepts.
std::optional<double> ParseSeconds(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(text.c_str(), &end);
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(v) || v < 0) return std::nullopt;
    return v;
}

std::optional<int> ParseSide(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    // Read as a long and range-checked first, so the cast to int below cannot lose digits.
    long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end != text.c_str() + text.size() || v < 1 || v > kMaxSide) return std::nullopt;
    return int(v);
}

// FILE@SECONDS; the last '@' splits, so a file name may hold one.
std::optional<ScreenshotRequest> ParseScreenshot(const std::string& text) {
    size_t at = text.rfind('@');
    if (at == std::string::npos || at == 0) return std::nullopt;
    auto seconds = ParseSeconds(text.substr(at + 1));
    if (!seconds) return std::nullopt;
    return ScreenshotRequest{text.substr(0, at), *seconds};
}

bool IsAppFlag(const HostOptions& o, const std::string& name) {
    return std::any_of(o.appFlags.begin(), o.appFlags.end(),
                       [&](const AppFlag& f) { return f.name == name; });
}

}  // namespace

bool HostOptions::Given(std::string_view flag) const {
    return std::find(givenFlags.begin(), givenFlags.end(), flag) != givenFlags.end();
}

ParsedHostOptions ParseHostOptions(const std::vector<std::string>& args, HostOptions defaults) {
    ParsedHostOptions out;
    out.options = std::move(defaults);
    HostOptions& o = out.options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Split at the first '=', so "--log=a=b" has the value "a=b". Arguments without two
        // leading dashes stay whole.
        if (size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // For options without a value: "--headless=1" sets the error and leaves the option unset.
        auto flag = [&]() {
            if (inlineValue) out.error = "option " + name + " takes no value";
            return !inlineValue;
        };
        // Moves i on when the value is the next argument, so the loop does not read it again as an
        // option. That argument is taken whatever it looks like: "--log --headless" names a log
        // file "--headless".
        auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) return inlineValue;
            if (i + 1 >= args.size()) {
                out.error = "option " + name + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        auto bad = [&](const std::string& v, const char* expected) {
            out.error = "bad value '" + v + "' for " + name + ": expected " + expected;
        };

        if (name == "--help" || name == "-h") {
            if (flag()) o.help = true;
        } else if (name == "--headless") {
            if (flag()) o.headless = true;
        } else if (name == "--run-seconds") {
            if (auto v = value()) {
                if (auto s = ParseSeconds(*v))
                    o.runSeconds = *s;
                else
                    bad(*v, "seconds, a number >= 0");
            }
        } else if (name == "--data-dir" || name == "--content" || name == "--log") {
            if (auto v = value()) {
                // Reached with empty text by "--log=" or by an empty argument. An empty path means
                // "not given" in HostOptions, so it is refused here.
                if (v->empty())
                    bad(*v, "a path");
                else
                    (name == "--data-dir" ? o.dataDir : name == "--content" ? o.contentDir : o.logFile) = *v;
            }
        } else if (name == "--screenshot") {
            if (auto v = value()) {
                if (auto r = ParseScreenshot(*v))
                    o.screenshots.push_back(*r);
                else
                    bad(*v, "FILE@SECONDS, e.g. shot.png@2.5");
            }
        } else if (name == "--width" || name == "--height") {
            if (auto v = value()) {
                if (auto s = ParseSide(*v))
                    (name == "--width" ? o.width : o.height) = *s;
                else
                    bad(*v, "pixels, 1 to 16384");
            }
        } else if (IsAppFlag(o, name)) {
            if (flag() && !o.Given(name)) o.givenFlags.push_back(name);
        } else {
            // No value has been taken on this path, so args[i] is still the argument as typed,
            // with any "=value".
            out.error = "unknown option '" + args[i] + "'";
        }
        if (!out.error.empty()) return out;
    }
    return out;
}

std::string HostUsage(const std::string& program, const std::vector<AppFlag>& appFlags) {
    std::string app;
    for (const AppFlag& f : appFlags)
        app += "  " + f.name +
               std::string(f.name.size() < kHelpColumn ? kHelpColumn - f.name.size() : 1, ' ') + f.help +
               "\n";
    return "Usage: " + program +
           " [options]\n"
           "  --headless               no window: SDL's dummy video driver, a fake clock stepped\n"
           "                           by 1/60 s per frame, as fast as the machine allows\n"
           "  --run-seconds S          quit after S game seconds (the quit hooks run)\n"
           "  --data-dir DIR           folder of saves and preferences\n"
           "  --content DIR            the game's content folder\n"
           "  --log FILE               append every log line, with its level, to FILE\n"
           "  --screenshot FILE@S      write a PNG of the frame at S game seconds (repeatable)\n"
           "  --width PX, --height PX  window or frame size (default 540 x 960)\n" +
           app +
           "  --help                   this text\n"
           "Exit codes: 0 clean quit, 1 failed start (no display, no content), 2 bad arguments.\n";
}

}  // namespace engine
