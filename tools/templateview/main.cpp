// Renders a template or a scene to a PNG, headless, for reviewing interface and level work:
//   templateview [--content DIR] [--width PX] [--height PX] [--seconds S] [--camera-size U] PATH OUT.png
// PATH is a resource path such as "PopupUi/PopupShop" or "Scenes/SceneMenu".
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/platform/AppHost.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "tools/ToolHost.h"

namespace {

// Settings of one run. The picture's width and height live in host, beside the content folder.
struct ViewerOptions {
    engine::HostOptions host;
    double seconds = 1.0;     // game time to run before the picture, so show animations settle
    float cameraSize = 9.6f;  // orthographic size of the camera made when the template has none
    std::string path, out;
};

const char* kUsage =
    "usage: templateview [--content DIR] [--width PX] [--height PX] [--seconds S] [--camera-size U] PATH "
    "OUT.png\n"
    "  PATH  a template's resource path (\"PopupUi/PopupShop\") or a scene (\"Scenes/SceneMenu\")\n";

// Options and the two paths may come in any order, and a repeated option keeps its last value.
// PATH must precede OUT.png, since they are told apart by position alone. False makes main print
// the usage text and exit with 2.
bool Parse(int argc, char** argv, ViewerOptions& o) {
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Captures i by reference, so taking a value also moves the loop past it; otherwise the
        // value would be read again as a path. The next argument is taken whatever it looks like,
        // even when it starts with "--".
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "templateview: %s needs a value\n", name);
                return nullptr;
            }
            return argv[++i];
        };
        const char* v = nullptr;
        if (a == "--content") {
            if (!(v = value("--content"))) return false;
            o.host.contentDir = v;
        } else if (a == "--width" || a == "--height" || a == "--seconds" || a == "--camera-size") {
            if (!(v = value(a.c_str()))) return false;
            char* end = nullptr;
            double d = std::strtod(v, &end);
            // The whole text must be a number: "640px" stops at the p and is refused. An empty
            // value converts to 0, so the test for d <= 0 catches it.
            if (!end || *end || d <= 0) {
                std::fprintf(stderr, "templateview: bad value for %s: '%s'\n", a.c_str(), v);
                return false;
            }
            // The cast drops a fraction, so 640.9 gives a width of 640.
            if (a == "--width") o.host.width = int(d);
            if (a == "--height") o.host.height = int(d);
            if (a == "--seconds") o.seconds = d;
            if (a == "--camera-size") o.cameraSize = float(d);
        } else if (a.rfind("--", 0) == 0) {
            std::fprintf(stderr, "templateview: unknown option '%s'\n", a.c_str());
            return false;
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() != 2) return false;
    o.path = positional[0];
    o.out = positional[1];
    return true;
}

// Builds what PATH names; false (with a log line) when it cannot.
bool Build(engine::Runtime& rt, const ViewerOptions& o) {
    const std::string scenes = "Scenes/";
    // A scene is found by its exact name after the prefix: "Scenes/SceneMenu" looks for
    // "SceneMenu". Its position in the build list is what gets loaded, so a scene outside that
    // list cannot be shown.
    if (o.path.rfind(scenes, 0) == 0) {
        std::string name = o.path.substr(scenes.size());
        const auto& list = rt.buildScenes();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] == name) return rt.LoadFirstScene(int(i));
        engine::Log::Error("templateview: no scene '", name, "' in the build list");
        return false;
    }
    engine::Ref<engine::Template> tpl = engine::Resources::Load<engine::Template>(o.path);
    if (!tpl) {
        engine::Log::Error("templateview: no template at '", o.path, "'");
        return false;
    }
    // Reached for templates only, as the scene branch has returned by now. The camera sits at z
    // -10, back from the origin.
    if (!engine::Camera::main()) {
        engine::GameObject* cam = engine::GameObject::Create("Viewer Camera");
        cam->tag = engine::Camera::kMainCameraTag;
        cam->transform().SetPosition({0, 0, -10});
        auto* c = cam->AddComponent<engine::Camera>();
        c->orthographicSize = o.cameraSize;
        c->backgroundColor = {0.18f, 0.18f, 0.2f, 1};
    }
    return engine::Instantiate(*tpl) != nullptr;
}

}  // namespace

// Exits with 0 once the picture is written, 2 for bad arguments and 1 for any later failure.
int main(int argc, char** argv) {
    ViewerOptions o;
    // The defaults go in before parsing, so that options on the command line override them.
    o.host = tools::ToolHostOptions("Template viewer", engine::LogLevel::Warning, HO_DEFAULT_CONTENT);
    if (!Parse(argc, argv, o)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    engine::AppHost host(o.host);
    if (!host.Open()) return 1;
    bool ok = Build(host.runtime(), o);
    // Time advances in fixed steps rather than by the clock, so the same --seconds gives the same
    // number of steps on any machine. A value shorter than one step still runs one, and a failed
    // build runs none.
    for (double t = 0; ok && t < o.seconds; t += engine::AppHost::kHeadlessStep) host.Step();
    // The capture reads the running game, so it has to come before Close.
    if (ok) ok = engine::CaptureFrame(host.runtime(), o.out);
    host.Close();
    if (ok) std::printf("templateview: wrote %s\n", o.out.c_str());
    return ok ? 0 : 1;
}
