// tailor: the game's executable. Parses the flags, finds the game's content, starts the engine, registers
// the game's scenes and runs the game, a script or the demo. The flags and the script language are in
// docs/AUTOMATION.md; where the content is looked for is in engine/runtime/content_folder.h.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/log.h"
#include "engine/platform/data_folder.h"
#include "engine/render/font.h"
#include "engine/runtime/app_config.h"
#include "engine/runtime/command_line.h"
#include "engine/runtime/content_folder.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/main_loop.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/screenshotter.h"
#include "engine/testing/script.h"
#include "engine/testing/script_runner.h"
#include "engine/testing/test_scene.h"
#include "engine/testing/widgets_scene.h"
#include "tailor/version.h"
#ifdef TAILOR_WITH_GAME
#include "game/register_game.h" // void RegisterGame(eng::AppConfig&)
#endif

namespace {

// A variable that is set but empty counts as unset, so DISPLAY="" alone gives false. Only the
// environment is read and no connection is tried, so true does not promise that a window will
// open.
bool HasDisplay() {
    // An explicit SDL driver choice (offscreen, kmsdrm, ...) is the user's call.
    for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* v = std::getenv(var); v && *v) return true;
    return false;
}

/// What --version prints: the version, the content folder the game would use and the data folder.
int PrintVersion(const eng::AppOptions& options, const eng::ContentLookup& content) {
    if (!options.engine.dataDir.empty() && !eng::DataFolder::SetOverride(options.engine.dataDir)) {
        std::fprintf(stderr, "tailor: cannot use %s as the data folder\n", options.engine.dataDir.c_str());
        return eng::kExitFailed;
    }
    std::printf("tailor %s\n", tailor::kVersion);
    if (content.ok())
        std::printf("content: %s (%s)\n", content.folder.c_str(), content.source.c_str());
    else
        std::printf("content: none: %s\n", content.error.c_str());
    std::printf("data: %s\n", eng::DataFolder::Path().c_str());
    return content.ok() ? eng::kExitOk : eng::kExitFailed;
}

/// The desktop matches a window to its menu entry (and so to its icon) by the window's class (X11) or app
/// id (Wayland); SDL takes both from the environment. A value the user set is kept.
void NameTheWindowClass() {
    setenv("SDL_VIDEO_X11_WMCLASS", tailor::kAppId, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", tailor::kAppId, 0);
}

/// What the frames use, on the heap: in the browser they run after main() has returned.
struct Running {
    explicit Running(const eng::EngineOptions& options) : engine(options) {}

    eng::Engine engine;
    std::optional<eng::Screenshotter> sceneShots;
    std::optional<eng::ScriptRunner> runner;
    int64_t maxFrames = 0;
    int64_t frames = 0;
    int exitCode = eng::kExitOk;

    /// One frame of the run: the script's (which steps the engine), else a step of the game. False at the end.
    bool Frame() {
        if (runner) {
            if (runner->Frame()) return true;
            exitCode = runner->result().exitCode;
            if (exitCode != eng::kExitOk) std::fprintf(stderr, "%s\n", runner->result().message.c_str());
            return false;
        }
        if ((maxFrames > 0 && frames >= maxFrames) || engine.quitRequested()) {
            exitCode = engine.exitCode();
            return false;
        }
        engine.Step();
        ++frames;
        return true;
    }
};

/// The exit code of the run that ended last (the browser's loop ends after main() has returned).
int lastExitCode = eng::kExitOk;

} // namespace

int main(int argc, char** argv) {
    const eng::CommandLineResult parsed = eng::ParseCommandLine(argc, argv);
    if (parsed.status == eng::CommandLineStatus::Error) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return eng::kExitBadInput;
    }
    if (parsed.status == eng::CommandLineStatus::Help) {
        std::fputs(eng::CommandLineHelp().c_str(), stdout);
        return eng::kExitOk;
    }
    eng::AppOptions options = parsed.options;

    const eng::ContentLookup content = eng::FindContentFolder(eng::ContentPlacesOfThisProcess(), tailor::kVersion);
    if (parsed.status == eng::CommandLineStatus::Version) return PrintVersion(options, content);
    if (!content.ok()) {
        std::fprintf(stderr, "tailor: %s\n", content.error.c_str());
        return eng::kExitFailed;
    }
    options.engine.contentRoot = content.folder;

    eng::AppConfig config;
    eng::RegisterTestScene();
    // Test scenes other than TestScene are registered only when --scene asks for one.
    if (options.scene == eng::kWidgetsSceneName) eng::RegisterWidgetsScene();
#ifdef TAILOR_WITH_GAME
    RegisterGame(config);
    RegisterGameTestScene(options.scene);
#endif

    // Read the script before anything opens: a bad script never starts the game.
    std::optional<eng::Script> script;
    if (!options.scriptPath.empty() || options.demo) {
        eng::Script parsedScript;
        eng::ScriptError error;
        bool ok = false;
        std::string source = options.scriptPath;
        if (!options.scriptPath.empty()) {
            ok = eng::LoadScript(options.scriptPath, parsedScript, &error);
        } else {
            const bool builtin = config.demoScript.empty();
            source = builtin ? "built-in demo" : "demo";
            ok = eng::ParseScript(builtin ? eng::BuiltinDemoScript() : config.demoScript, parsedScript, &error);
            if (builtin && options.scene.empty()) options.scene = eng::kTestSceneName;
        }
        if (!ok) {
            std::fprintf(stderr, "tailor: %s: %s\n", source.c_str(), error.ToString().c_str());
            return eng::kExitBadInput;
        }
        script = std::move(parsedScript);
    }

    std::string error;
    const std::string startScene = eng::ResolveStartScene(config, options.scene, &error);
    if (startScene.empty()) {
        std::fprintf(stderr, "tailor: %s\n", error.c_str());
        return eng::kExitBadInput;
    }

    if (!options.engine.headless && !HasDisplay()) {
        std::fprintf(stderr, "tailor: no display found (DISPLAY and WAYLAND_DISPLAY are unset); "
                             "run with --headless, e.g. tailor --headless --demo --shots shots\n");
        return eng::kExitFailed;
    }

    if (!options.fontPath.empty()) eng::Font::SetSearchOverride(options.fontPath);
    options.engine.title = config.title;
    if (auto first = config.firstPictures.find(startScene); first != config.firstPictures.end())
        options.engine.prefetchPictures = first->second;
    NameTheWindowClass();
    auto running = std::make_unique<Running>(options.engine);
    eng::Engine& engine = running->engine;
    if (!engine.Init()) {
        const bool dataFolder = engine.failure().find("data folder") != std::string::npos;
        std::fprintf(stderr, "tailor: %s%s\n", engine.failure().c_str(),
                     options.engine.headless || dataFolder ? "" : "; without a display, run with --headless");
        return eng::kExitFailed;
    }
    eng::Log::Info("content: %s (%s); data: %s", content.folder.c_str(), content.source.c_str(),
                   eng::DataFolder::Path().c_str());
    if (!options.shotsDir.empty()) {
        running->sceneShots.emplace(engine);
        running->sceneShots->EnableSceneShots(options.shotsDir);
    }
    eng::SceneManager::LoadSceneAsync(startScene);

    if (script) {
        eng::ScriptRunnerOptions runOptions;
        runOptions.shotsDir = options.shotsDir;
        runOptions.maxFrames = options.maxFrames;
        running->runner.emplace(engine, std::move(*script), runOptions);
    }
    running->maxFrames = options.maxFrames;
    Running* r = running.release(); // freed by the loop's end, whenever that comes
    eng::MainLoop::Run([r] { return r->Frame(); },
                       [r](int code) {
                           delete r;
                           lastExitCode = code;
                       },
                       r->exitCode);
    return lastExitCode; // the browser's frames are still to come: its page hears the code (Module.onTailorExit)
}
