/*
 * Sends each line to the open log file, if there is one, and then to either the sink or stderr.
 * The printf-style calls format through WriteV and end in Write, which holds one mutex for the
 * whole delivery, so lines from different threads do not mix. LogFile takes no lock itself; the
 * public functions lock before they touch it.
 */
#include "engine/base/log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace eng {
namespace {

// Guards the switch, the sink and the log file. It is not recursive, so code that runs under it
// must not call Log.
std::mutex gMutex;
bool gEnabled = true;
std::function<void(LogLevel, const std::string&)> gSink;

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

/// The open log file and its rotation. Used under gMutex only.
class LogFile {
public:
    ~LogFile() { Close(); }

    bool Open(const std::string& folder) {
        // Closing first means that a failed Open leaves no file in use, even if one was open
        // before.
        Close();
        std::error_code ec;
        // The error code keeps this from throwing; a folder that could not be made shows up as a
        // failed fopen below.
        std::filesystem::create_directories(folder, ec);
        std::string path = folder;
        if (path.empty() || path.back() != '/') path += '/';
        path += Log::kFileName;
        file_ = std::fopen(path.c_str(), "ae");
        if (!file_) {
            std::fprintf(stderr, "[error] Log: cannot open the log file %s: %s\n", path.c_str(), std::strerror(errno));
            return false;
        }
        path_ = path;
        // Bytes from earlier runs count toward the size cap, so the size starts at the end of the
        // existing file.
        std::fseek(file_, 0, SEEK_END);
        const long size = std::ftell(file_);
        size_ = size > 0 ? size_t(size) : 0;
        return true;
    }

    void Close() {
        if (file_) std::fclose(file_);
        file_ = nullptr;
        path_.clear();
        size_ = 0;
    }

    const std::string& path() const { return path_; }

    /// One line with its time and level; flushed at once, so a kill right after loses nothing.
    void Append(LogLevel level, const std::string& line) {
        if (!file_) return;
        // Tested before the write, so a file can pass the cap by the one line that crosses it.
        if (size_ >= Log::kMaxFileBytes) Rotate();
        if (!file_) return;
        char stamp[32] = "";
        const std::time_t now = std::time(nullptr);
        std::tm utc{};
        if (gmtime_r(&now, &utc)) std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
        const int written = std::fprintf(file_, "%s [%s] %s\n", stamp, LevelName(level), line.c_str());
        std::fflush(file_);
        if (written > 0) size_ += size_t(written);
    }

private:
    /// tailor.log -> tailor.log.1 -> .2 -> ... ; the oldest kept file is replaced.
    void Rotate() {
        const std::string path = path_;
        std::fclose(file_);
        file_ = nullptr;
        // Goes from the highest number down so that no file is overwritten before it has moved:
        // with 3 kept files, .2 becomes .3, then .1 becomes .2, and the current file becomes .1
        // below. A rename of a file that does not exist yet just fails.
        for (int n = Log::kKeptFiles - 1; n >= 1; --n)
            std::rename((path + "." + std::to_string(n)).c_str(), (path + "." + std::to_string(n + 1)).c_str());
        std::rename(path.c_str(), (path + ".1").c_str());
        file_ = std::fopen(path.c_str(), "we");
        size_ = 0;
        if (!file_) {
            std::fprintf(stderr, "[error] Log: cannot start a new log file %s: %s\n", path.c_str(),
                         std::strerror(errno));
            // With no path and no file, Append drops lines until Open succeeds again.
            path_.clear();
        }
    }

    std::FILE* file_ = nullptr;
    std::string path_;
    size_t size_ = 0;
};

LogFile& TheFile() {
    static LogFile file;
    return file;
}

} // namespace

void Log::WriteV(LogLevel level, const char* fmt, va_list args) {
    char buffer[1024];
    // Formatted lines are cut to 1023 bytes; a string given straight to Write keeps its full
    // length.
    std::vsnprintf(buffer, sizeof buffer, fmt, args);
    Write(level, buffer);
}

void Log::Write(LogLevel level, const std::string& line) {
    std::lock_guard lock(gMutex);
    if (level == LogLevel::Info && !gEnabled) return;
    TheFile().Append(level, line);
    if (gSink) {
        // Runs with the mutex held, so a sink that logs would lock it a second time.
        gSink(level, line);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.c_str());
}

void Log::Info(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    WriteV(LogLevel::Info, fmt, args);
    va_end(args);
}
void Log::Warning(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    WriteV(LogLevel::Warning, fmt, args);
    va_end(args);
}
void Log::Error(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    WriteV(LogLevel::Error, fmt, args);
    va_end(args);
}

void Log::SetEnabled(bool enabled) {
    std::lock_guard lock(gMutex);
    gEnabled = enabled;
}
bool Log::IsEnabled() {
    std::lock_guard lock(gMutex);
    return gEnabled;
}
void Log::SetSink(std::function<void(LogLevel, const std::string&)> sink) {
    std::lock_guard lock(gMutex);
    // Waits for a Write in progress, so no other thread is still inside the old sink when this
    // returns.
    gSink = std::move(sink);
}

bool Log::OpenFile(const std::string& folder) {
    std::lock_guard lock(gMutex);
    return TheFile().Open(folder);
}
void Log::CloseFile() {
    std::lock_guard lock(gMutex);
    TheFile().Close();
}
std::string Log::FilePath() {
    std::lock_guard lock(gMutex);
    return TheFile().path();
}

} // namespace eng
