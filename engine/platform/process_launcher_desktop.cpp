/*
 * Both ways of starting a program share one helper that sets up the child's standard streams and
 * returns its pid, or -1. A detached child is left to a waiting thread; otherwise the caller polls
 * a pipe until end of output, the deadline or too many bytes, then reaps the child and checks its
 * exit status.
 */
#include "engine/platform/process_launcher.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "engine/base/log.h"

extern char** environ;

namespace eng {
namespace {

/// posix_spawnp with stdin from /dev/null, stdout to `stdoutFd` (-1: /dev/null) and stderr to /dev/null.
pid_t Spawn(const std::vector<std::string>& args, int stdoutFd) {
    if (args.empty() || args[0].empty()) return -1;
    // argv needs writable char pointers; they point into this copy, so it must stay unchanged
    // until the spawn call returns.
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (auto& a : copy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (stdoutFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, stdoutFd, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so strerror takes rc, not errno.
    if (rc != 0) {
        Log::Warning("cannot start %s: %s", args[0].c_str(), std::strerror(rc));
        return -1;
    }
    return pid;
}

} // namespace

bool ProcessLauncher::SpawnDetached(const std::vector<std::string>& args) {
    const pid_t pid = Spawn(args, -1);
    if (pid < 0) return false;
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

std::optional<std::string> ProcessLauncher::RunAndRead(const std::vector<std::string>& args, double timeoutSeconds,
                                                       size_t maxBytes) {
    int fds[2];
    // Close-on-exec keeps both pipe ends out of the child; the duplicate made on descriptor 1 does
    // not inherit the flag.
    if (pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
    const pid_t pid = Spawn(args, fds[1]);
    // While the parent held this write end, read would never report end of output.
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return std::nullopt;
    }
    std::string out;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    bool timedOut = false;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        // A timeout or an interrupting signal goes round again, where the remaining time is
        // recomputed.
        if (poll(&p, 1, int(left.count())) <= 0) continue;
        char buffer[4096];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break; // end of output
        out.append(buffer, size_t(n));
        // With the default 65536, exactly 65536 bytes pass and one more discards everything.
        if (out.size() > maxBytes) {
            timedOut = true; // treat a flood like a hang
            break;
        }
    }
    close(fds[0]);
    if (timedOut) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    if (timedOut || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return out;
}

} // namespace eng
