#pragma once
// The command line of the `tailor` executable, parsed into AppOptions so that app/main.cpp stays short and
// the rules are testable:
//
//     auto parsed = eng::ParseCommandLine(argc, argv);
//     if (parsed.status == eng::CommandLineStatus::Error) { fprintf(stderr, "%s\n", parsed.error.c_str()); return 2; }
//     if (parsed.status == eng::CommandLineStatus::Help) { fputs(eng::CommandLineHelp().c_str(), stdout); return 0; }
//
// Flags take their value as the next argument or after "=" (`--size 640x360`, `--size=640x360`). A bad flag
// or value gives status Error and one line in `error`; the caller exits with code 2.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/runtime/engine.h"

namespace eng {

/// Process exit codes of the executable and of scripted runs.
inline constexpr int kExitOk = 0;
/// An expectation of a script failed (or the run could not do what was asked, e.g. no display).
inline constexpr int kExitFailed = 1;
/// A bad script or bad command-line flags.
inline constexpr int kExitBadInput = 2;

/// Everything the command line sets.
struct AppOptions {
    /// Window, time step, seed, data folder and content (URL, offline) for the Engine.
    EngineOptions engine;
    /// Script to run ("" = none, "-" = standard input).
    std::string scriptPath;
    /// Folder for screenshots ("" = none; screenshots of a script then go to the working directory).
    std::string shotsDir;
    /// Scene to start in instead of the game's start scene ("" = the start scene).
    std::string scene;
    /// Play the game's demo script.
    bool demo = false;
    /// A font file or folder searched before the built-in places ("" = none).
    std::string fontPath;
    /// Stop after this many frames (0 = no limit).
    int64_t maxFrames = 0;
};

/// Run the game; print the help; print the version (the other flags still apply, e.g. --data-dir); or a bad
/// command line. --help wins over --version.
enum class CommandLineStatus { Run, Help, Version, Error };

struct CommandLineResult {
    CommandLineStatus status = CommandLineStatus::Run;
    AppOptions options;
    /// One line saying what was wrong (status Error).
    std::string error;
};

/// Parses the arguments after the program name.
CommandLineResult ParseCommandLine(std::span<const std::string> args);
/// Parses argv as main() receives it (argv[0] is skipped).
CommandLineResult ParseCommandLine(int argc, const char* const* argv);

/// The usage text: every flag with one line each.
std::string CommandLineHelp();

} // namespace eng
