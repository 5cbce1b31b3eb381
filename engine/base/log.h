#pragma once
// Engine log: one line per diagnostic. Warnings and errors always go to stderr and, once OpenFile has named
// a folder, to a size-capped log file there (the engine opens "logs/" in the data folder at start-up), so a
// failure the player never sees can still be read afterwards. Info lines are the debug chatter: the game can
// switch them off for the rest of a run (SetEnabled(false)) without losing a warning or an error. Tests can
// capture lines with SetSink (it takes stderr's place; the file is still written).
//
//     eng::Log::OpenFile(eng::DataFolder::Join(eng::DataFolder::Path(), "logs"));
//     eng::Log::Warning("Files: cannot write %s (rename): %s", path.c_str(), std::strerror(errno));
//     eng::Log::SetEnabled(false);    // info lines off; warnings and errors still go out
//
// The file is "tailor.log"; when it grows past kMaxFileBytes it becomes "tailor.log.1" (the older ones move
// up to ".2", ".3"; the oldest is dropped), so the folder never holds more than kKeptFiles + 1 files.
#include <cstdarg>
#include <cstddef>
#include <functional>
#include <string>

namespace eng {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static constexpr const char* kFileName = "tailor.log";
    static constexpr size_t kMaxFileBytes = size_t(512) << 10;
    static constexpr int kKeptFiles = 3;

    /// printf-style lines; a trailing newline is added.
    static void Info(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
    static void Warning(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
    static void Error(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
    static void Write(LogLevel level, const std::string& line);

    /// The debug chatter switch: false drops info lines; warnings and errors are always written.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    /// Replaces stderr as the output (nullptr restores stderr). Used by tests to read what was logged.
    static void SetSink(std::function<void(LogLevel, const std::string&)> sink);

    /// Writes lines to kFileName in `folder` (created if missing) from now on, appending. False (one line on
    /// stderr) when the folder or the file cannot be made; the log then goes on without a file.
    static bool OpenFile(const std::string& folder);
    static void CloseFile();
    /// The log file in use ("" when none).
    static std::string FilePath();

private:
    static void WriteV(LogLevel level, const char* fmt, va_list args);
};

} // namespace eng
