#pragma once
// ProcessLauncher: starts helper programs of the desktop (xdg-open) from an argument vector
// with posix_spawnp, never through a shell, so a URL or file name is always one argument however it is
// written. A detached program is reaped by a small thread, leaving no zombie behind.
//
//     eng::ProcessLauncher::SpawnDetached({"xdg-open", url});
//     auto answer = eng::ProcessLauncher::RunAndRead({"uname", "-s"});
#include <optional>
#include <string>
#include <vector>

namespace eng {

class ProcessLauncher {
public:
    /// Starts the program args[0] (searched on PATH) with the arguments; does not wait. False (one log line)
    /// when it could not be started.
    static bool SpawnDetached(const std::vector<std::string>& args);
    /// Runs the program, waits up to `timeoutSeconds` and returns what it wrote to its standard output (at
    /// most `maxBytes`) when it exited with status 0; nullopt otherwise (a program past its time is killed).
    static std::optional<std::string> RunAndRead(const std::vector<std::string>& args, double timeoutSeconds = 5,
                                                 size_t maxBytes = 65536);
};

} // namespace eng
