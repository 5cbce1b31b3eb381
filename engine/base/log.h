#pragma once
// Engine log: one line per diagnostic, to stderr by default. The game can switch it off for the rest of a
// run (SetEnabled(false)); tests can capture lines with SetSink.
#include <cstdarg>
#include <functional>
#include <string>

namespace eng {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    /// printf-style lines; a trailing newline is added.
    static void Info(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
    static void Warning(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
    static void Error(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
    static void Write(LogLevel level, const std::string& line);

    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    /// Replaces the output (nullptr restores stderr). Used by tests to read what was logged.
    static void SetSink(std::function<void(LogLevel, const std::string&)> sink);

private:
    static void WriteV(LogLevel level, const char* fmt, va_list args);
};

} // namespace eng
