#pragma once
// A real HTTP server on 127.0.0.1 for the asset tests and benchmark: Python's http.server serving one
// folder, started as a child process from an argument vector (no shell), waited for until it accepts
// connections, and stopped (SIGTERM, then reaped) by Stop or the destructor. Its request log goes to a
// file, so a test can tell whether a request was made.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace eng::testing {

class HttpServer {
public:
    HttpServer() = default;
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;
    ~HttpServer() { Stop(); }

    /// Serves `folder`; false when no server answered within a few seconds (a few ports are tried).
    bool Start(const std::string& folder, const std::string& logFile) {
        return StartProcess(
            [&](const std::string& port) {
                return std::vector<std::string>{"-m",        "http.server", port,  "--bind",
                                                "127.0.0.1", "--directory", folder};
            },
            logFile);
    }

    /// Serves `folder` through tests/engine/assets/failing_server.py, which fails the first download of each
    /// path as `modes` says ("stall,close": the first path stalls, the second is closed unanswered).
    bool StartFailing(const std::string& folder, const std::string& modes, const std::string& logFile) {
        const std::string script = std::string(TAILOR_SOURCE_DIR) + "/tests/engine/assets/failing_server.py";
        return StartProcess(
            [&](const std::string& port) {
                return std::vector<std::string>{script, port, folder, modes};
            },
            logFile);
    }

    /// Runs python3 -u with the arguments `args(port)` gives for a free port (any server script that listens
    /// on 127.0.0.1:port), its output going to `logFile`; false when it did not answer within a few seconds.
    bool StartProcess(const std::function<std::vector<std::string>(const std::string& port)>& args,
                      const std::string& logFile) {
        Stop();
        logFile_ = logFile;
        for (int attempt = 0; attempt < 3; ++attempt) {
            port_ = FreePort();
            if (port_ == 0) continue;
            if (Spawn(args(std::to_string(port_))) && WaitUntilAnswering()) return true;
            Stop();
        }
        return false;
    }

    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }

    bool running() const { return pid_ > 0; }
    int port() const { return port_; }
    /// "http://127.0.0.1:PORT/".
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    /// What the server logged so far (one line per request).
    std::string Log() const {
        std::ifstream in(logFile_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    /// A port nothing listens on (at the moment of asking).
    static int FreePort() {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0) return 0;
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        socklen_t length = sizeof addr;
        int port = 0;
        if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
            getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length) == 0)
            port = ntohs(addr.sin_port);
        close(fd);
        return port;
    }

private:
    bool Spawn(std::vector<std::string> scriptArgs) {
        const std::string python = access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
        std::vector<std::string> args = {python, "-u"};
        args.insert(args.end(), scriptArgs.begin(), scriptArgs.end());
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, logFile_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, logFile_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        pid_t pid = -1;
        const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) return false;
        pid_ = pid;
        return true;
    }

    bool WaitUntilAnswering() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) { // exited (the port was taken meanwhile?)
                pid_ = -1;
                return false;
            }
            int fd = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in addr{};
            addr.sin_family = AF_INET;
            addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            addr.sin_port = htons(uint16_t(port_));
            const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
            close(fd);
            if (connected) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    pid_t pid_ = -1;
    int port_ = 0;
    std::string logFile_;
};

} // namespace eng::testing
