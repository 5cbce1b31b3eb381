/*
 * Formats each diagnostic into one line and hands it to the installed sink, or else to stderr
 * while output is enabled. Info, Warning and Error all go through WriteV into Write, and one mutex
 * guards the sink and the enabled flag.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <mutex>

namespace eng {
namespace {
std::mutex gMutex;
bool gEnabled = true;
std::function<void(LogLevel, const std::string&)> gSink;
const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}
} // namespace

void Log::WriteV(LogLevel level, const char* fmt, va_list args) {
    // A formatted line is cut at 1023 characters plus the terminator; a string passed straight to
    // Write keeps its full length.
    char buffer[1024];
    std::vsnprintf(buffer, sizeof buffer, fmt, args);
    Write(level, buffer);
}

void Log::Write(LogLevel level, const std::string& line) {
    std::lock_guard lock(gMutex);
    // The sink gets lines even while logging is disabled. It runs with gMutex held, so it must not
    // call Log itself.
    if (gSink) {
        gSink(level, line);
        return;
    }
    if (!gEnabled) return;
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
    gSink = std::move(sink);
}

} // namespace eng
