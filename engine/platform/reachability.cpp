/*
 * Answers whether content is reachable from remembered reports, without waiting for the network.
 * Offline mode or an empty URL decides first, then a local URL, and only then the age of the last
 * report. A stale report makes the query start the installed probe, whose later report serves the
 * following queries. All state sits in one object behind one mutex.
 */
#include "engine/platform/reachability.h"

#include <chrono>
#include <mutex>

namespace eng {
namespace {

using Clock = std::chrono::steady_clock;

struct State {
    std::mutex mutex;
    std::string url;
    bool local = false;
    bool offline = false;
    bool answered = false;          // the last report said the server answered
    Clock::time_point lastReport{}; // when that report came
    bool hasReport = false;
    Clock::time_point lastProbe{};
    bool probed = false;
    double freshSeconds = Reachability::kDefaultFreshSeconds;
    std::function<void()> probe;
};

State& S() {
    static State state;
    return state;
}

bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

} // namespace

bool Reachability::IsInternetAvailable() {
    State& s = S();
    std::function<void()> probe;
    bool result = false;
    {
        std::lock_guard lock(s.mutex);
        if (s.offline || s.url.empty()) return false;
        if (s.local) return true;
        const auto now = Clock::now();
        const auto fresh = std::chrono::duration<double>(s.freshSeconds);
        // With 30 fresh seconds, a good answer 10 s old gives true; at 31 s it gives false and the
        // probe may start. A recent failed report also gives false, but starts no probe until it
        // ages.
        const bool recent = s.hasReport && now - s.lastReport <= fresh;
        result = s.answered && recent;
        if (!recent && s.probe && (!s.probed || now - s.lastProbe > fresh)) {
            s.probed = true;
            s.lastProbe = now;
            probe = s.probe;
        }
    }
    // The mutex is not recursive, so a probe reporting from inside the lock would deadlock. The
    // result is already fixed, and such a report counts from the next query.
    if (probe) probe(); // outside the lock: the probe may report at once
    return result;
}

void Reachability::SetContentUrl(const std::string& url) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.url = url;
    s.local = StartsWith(url, "file://");
    // Reports about the previous server say nothing about this one, and a new probe may start at
    // once.
    s.hasReport = false;
    s.answered = false;
    s.probed = false;
}

std::string Reachability::ContentUrl() {
    std::lock_guard lock(S().mutex);
    return S().url;
}

bool Reachability::IsLocalContent() {
    std::lock_guard lock(S().mutex);
    return S().local;
}

void Reachability::SetOffline(bool offline) {
    std::lock_guard lock(S().mutex);
    S().offline = offline;
}

bool Reachability::IsOffline() {
    std::lock_guard lock(S().mutex);
    return S().offline;
}

void Reachability::ReportAnswer(bool answered) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.answered = answered;
    s.lastReport = Clock::now();
    s.hasReport = true;
}

void Reachability::SetFreshSeconds(double seconds) {
    std::lock_guard lock(S().mutex);
    // Zero, negative and NaN values all fail this comparison and select the default.
    S().freshSeconds = seconds > 0 ? seconds : kDefaultFreshSeconds;
}

double Reachability::FreshSeconds() {
    std::lock_guard lock(S().mutex);
    return S().freshSeconds;
}

void Reachability::SetProbe(std::function<void()> probe) {
    std::lock_guard lock(S().mutex);
    S().probe = std::move(probe);
    S().probed = false;
}

void Reachability::Reset() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.url.clear();
    s.local = false;
    s.offline = false;
    s.answered = false;
    s.hasReport = false;
    s.probed = false;
    s.freshSeconds = kDefaultFreshSeconds;
    s.probe = nullptr;
}

} // namespace eng
