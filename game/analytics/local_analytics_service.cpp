/*
 * Writes each event as a JSON line to a local file and, when a collector is configured and
 * collection is on, posts events to it in batches. Callers only format and queue under mutex_; one
 * worker thread, in Run, does the file writes, the posts and the dependency callbacks with the
 * lock released. Every event gets a rising sequence number, which the flush methods compare with
 * the worker's progress. wake_ tells the worker of new work, and done_ tells waiting callers of
 * progress. The destructor lets the worker drain its queues before joining it.
 */
#include "game/analytics/local_analytics_service.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/assets/http_post.h"
#include "engine/base/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device_id.h"
#include "engine/platform/files.h"
#include "engine/platform/preference_store.h"

namespace game {
namespace {

constexpr int64_t kTicksPerSecond = 10000000;
constexpr int64_t kDaysFrom0001To1970 = 719162;
// At shutdown a collector gets one short try: the game must not hang on its way out.
constexpr long kShutdownTimeoutSeconds = 2;

// Gives one line without indentation. Invalid UTF-8 is replaced rather than throwing, so a bad
// name or parameter cannot stop the caller.
std::string Dump(const nlohmann::ordered_json& j) {
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Puts ".1" before the extension: "logs/a.txt" becomes "logs/a.1.txt".
std::string RotatedPath(const std::string& path) {
    const std::filesystem::path p(path);
    return (p.parent_path() / (p.stem().string() + ".1" + p.extension().string())).generic_string();
}

} // namespace

LocalAnalyticsOptions LocalAnalyticsOptions::FromPreferences() {
    LocalAnalyticsOptions options;
    options.collectorUrl = eng::Prefs::GetString(LocalAnalyticsService::kCollectorUrlPreference, "");
    // The identifier is made (and kept in the store) only for a collector: nothing else needs it.
    if (!options.collectorUrl.empty()) options.deviceId = eng::DeviceId::Get();
    return options;
}

LocalAnalyticsService::LocalAnalyticsService(LocalAnalyticsOptions options) : options_(std::move(options)) {
    if (options_.filePath.empty()) options_.filePath = eng::DataFolder::Join(eng::DataFolder::Path(), kFileName);
    if (options_.collectorUrl.empty()) options_.deviceId.clear();
    // At least one attempt and one event per batch: Run indexes uploads_[count - 1], which needs
    // count above zero.
    options_.maxAttempts = std::max(1, options_.maxAttempts);
    options_.maxBatchEvents = std::max<size_t>(1, options_.maxBatchEvents);
    // Started last, because the worker reads options_ without the lock and must see the final
    // values.
    worker_ = std::thread([this] { Run(); });
}

LocalAnalyticsService::~LocalAnalyticsService() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that the worker cannot miss it between testing its condition and
        // going to sleep.
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void LocalAnalyticsService::CheckDependenciesAsync(std::function<void(DependencyStatus)> done) {
    {
        std::lock_guard lock(mutex_);
        // The callback runs on the worker with mutex_ released, so it may log events. It must not
        // wait in Flush: the worker would be waiting for itself.
        tasks_.push_back([this, done = std::move(done)] {
            done(CanWrite() ? DependencyStatus::Available : DependencyStatus::UnavailablePermission);
        });
    }
    wake_.notify_all();
}

void LocalAnalyticsService::FixDependenciesAsync(std::function<void()> done) {
    {
        std::lock_guard lock(mutex_);
        // done is called whether or not the folder could be created.
        tasks_.push_back([this, done = std::move(done)] {
            eng::Files::CreateDirectories(std::filesystem::path(options_.filePath).parent_path().generic_string());
            done();
        });
    }
    wake_.notify_all();
}

// LogEvent reads the flag for each event as it arrives, so turning it on does not queue earlier
// events for the collector.
void LocalAnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    collecting_ = enabled;
}

void LocalAnalyticsService::LogEvent(const AnalyticsEvent& event) {
    // Formatted before taking the lock, to keep the locked part short.
    std::string line = EventLine(event);
    {
        std::lock_guard lock(mutex_);
        const uint64_t seq = ++lastSeq_;
        pendingLines_ += line;
        pendingLines_ += '\n';
        pendingLast_ = seq;
        if (collecting_ && !options_.collectorUrl.empty()) {
            // The line is moved only after it has been copied into pendingLines_.
            uploads_.push_back({seq, std::move(line)});
            while (uploads_.size() > options_.maxPendingUploads) {
                uploads_.pop_front(); // still in the file
                // The oldest event is gone, so the batch at the front has changed and its count of
                // failed tries starts again.
                attempts_ = 0;
            }
        }
    }
    wake_.notify_all();
}

void LocalAnalyticsService::Flush() {
    std::unique_lock lock(mutex_);
    // Events logged by other threads during the wait do not prolong it.
    const uint64_t target = lastSeq_;
    done_.wait(lock, [&] { return writtenSeq_ >= target; });
}

// An event counts as settled once it has left uploads_, whether the collector took it or the
// worker gave up on it, so this can last through the retry delays.
void LocalAnalyticsService::FlushUploads() {
    std::unique_lock lock(mutex_);
    const uint64_t target = lastSeq_;
    done_.wait(lock, [&] { return writtenSeq_ >= target && (uploads_.empty() || uploads_.front().seq > target); });
}

std::string LocalAnalyticsService::DeviceId() {
    return options_.deviceId;
}

size_t LocalAnalyticsService::UploadedEvents() const {
    std::lock_guard lock(mutex_);
    return uploaded_;
}

size_t LocalAnalyticsService::FailedBatches() const {
    std::lock_guard lock(mutex_);
    return failedBatches_;
}

// Both divisions are corrected to round down, so negative ticks fall in the preceding second and
// day.
std::string LocalAnalyticsService::LocalTimeText(int64_t ticks) {
    // Civil date from a day count (days since 1970-01-01), after H. Hinnant's public-domain algorithm.
    int64_t seconds = ticks / kTicksPerSecond - (ticks % kTicksPerSecond < 0 ? 1 : 0);
    int64_t days = seconds / 86400 - (seconds % 86400 < 0 ? 1 : 0);
    const int64_t secondOfDay = seconds - days * 86400;
    // Counts days from 0000-03-01; with years starting in March the leap day comes last. Tick 0
    // gives z = 306, yoe = 0, doy = 306 and mp = 10, hence day 1, month 1 and year 0 + 1:
    // 0001-01-01.
    int64_t z = days - kDaysFrom0001To1970 + 719468;
    // An era is 400 years, or 146097 days; the adjustment rounds down for negative z.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    char text[96];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lld", (long long)year, (long long)month,
                  (long long)day, (long long)(secondOfDay / 3600), (long long)(secondOfDay / 60 % 60),
                  (long long)(secondOfDay % 60));
    return text;
}

// Keys keep their insertion order. When two parameters share a name, the later value replaces the
// earlier one.
std::string LocalAnalyticsService::EventLine(const AnalyticsEvent& event) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["name"] = event.name;
    j["time"] = LocalTimeText(event.localTicks);
    if (!event.parameters.empty()) {
        nlohmann::ordered_json params = nlohmann::ordered_json::object();
        for (const AnalyticsParam& p : event.parameters) {
            switch (p.Type) {
            case 1:
                // JSON has no NaN or infinity, so these are written as null.
                params[p.Name] = std::isfinite(p.DoubleValue) ? nlohmann::ordered_json(p.DoubleValue) : nullptr;
                break;
            case 2:
                params[p.Name] = p.LongValue;
                break;
            case 3:
                params[p.Name] = int64_t(p.IntValue);
                break; // an int goes as a long
            default:
                params[p.Name] = p.StringValue;
                break;
            }
        }
        j["params"] = std::move(params);
    }
    return Dump(j);
}

bool LocalAnalyticsService::CanWrite() {
    const std::filesystem::path path(options_.filePath);
    if (!eng::Files::CreateDirectories(path.parent_path().generic_string())) return false;
    // Append mode creates a missing file and leaves existing content alone, so the probe costs no
    // events.
    std::ofstream out(path, std::ios::binary | std::ios::app);
    return bool(out);
}

bool LocalAnalyticsService::AppendLines(const std::string& text) {
    const std::filesystem::path path(options_.filePath);
    eng::Files::CreateDirectories(path.parent_path().generic_string());
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // Size is checked before writing, so one append can carry the file past rotateBytes. A missing
    // file sets ec and skips the rotation; if the rename fails, lines go on into the current file.
    if (!ec && size > options_.rotateBytes) std::filesystem::rename(path, RotatedPath(options_.filePath), ec);
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out.write(text.data(), std::streamsize(text.size()));
    out.flush();
    if (out) return true;
    // Warns on the first failure only, so a lasting one does not fill the log.
    if (!loggedWriteFailure_) eng::Log::Warning("analytics: cannot write %s", options_.filePath.c_str());
    loggedWriteFailure_ = true;
    return false;
}

void LocalAnalyticsService::Run() {
    using Clock = std::chrono::steady_clock;
    std::unique_lock lock(mutex_);
    while (true) {
        // When stopping, the retry delay is ignored so that shutdown does not sit through it.
        auto uploadDue = [&] { return !uploads_.empty() && (stopping_ || Clock::now() >= nextAttempt_); };
        auto hasWork = [&] { return stopping_ || !tasks_.empty() || !pendingLines_.empty() || uploadDue(); };
        if (!uploads_.empty())
            wake_.wait_until(lock, nextAttempt_, hasWork);
        else
            wake_.wait(lock, hasWork);

        while (!tasks_.empty()) {
            auto task = std::move(tasks_.front());
            tasks_.pop_front();
            // Released around the task so that callers can log meanwhile and the callback can take
            // the lock itself.
            lock.unlock();
            task();
            lock.lock();
        }

        if (!pendingLines_.empty()) {
            std::string text;
            // Takes all waiting lines at once; events logged during the write collect in the
            // emptied string for the next round.
            text.swap(pendingLines_);
            const uint64_t last = pendingLast_;
            lock.unlock();
            AppendLines(text);
            lock.lock();
            // Advances after the attempt even if the write failed, so Flush does not wait forever
            // on an unwritable file.
            writtenSeq_ = std::max(writtenSeq_, last);
            done_.notify_all();
        }

        if (uploadDue()) {
            const size_t count = std::min(uploads_.size(), options_.maxBatchEvents);
            std::string body = "{\"deviceId\":" + Dump(options_.deviceId) + ",\"events\":[";
            for (size_t i = 0; i < count; ++i) {
                if (i > 0) body += ',';
                body += uploads_[i].json;
            }
            body += "]}";
            // Remembered by number, not position: while the lock is released for the post,
            // LogEvent may drop events from the front.
            const uint64_t lastInBatch = uploads_[count - 1].seq;
            // Fixed before the post. If stopping begins during it, a failure here is not yet
            // final, and events still queued are tried again with the short timeout.
            const bool finalTry = stopping_;
            eng::HttpPostOptions post;
            post.transferTimeoutSeconds = finalTry ? kShutdownTimeoutSeconds : options_.timeoutSeconds;
            post.connectTimeoutSeconds = std::min(post.connectTimeoutSeconds, post.transferTimeoutSeconds);
            lock.unlock();
            const eng::HttpPostResult result = eng::HttpPost::Send(options_.collectorUrl, body, post);
            lock.lock();
            auto dropBatch = [&] {
                while (!uploads_.empty() && uploads_.front().seq <= lastInBatch)
                    uploads_.pop_front();
            };
            if (result.ok) {
                uploaded_ += count;
                dropBatch();
                attempts_ = 0;
            } else if (++attempts_ >= options_.maxAttempts || finalTry) {
                eng::Log::Warning("analytics: the collector did not take %zu events (%s); they stay in %s", count,
                                  result.error.c_str(), options_.filePath.c_str());
                ++failedBatches_;
                // A failed final try discards all remaining batches, not just this one, so an
                // unreachable collector costs one timeout instead of one per batch.
                if (finalTry)
                    uploads_.clear(); // no more tries on the way out
                else
                    dropBatch();
                attempts_ = 0;
            } else {
                // Doubles with each failure: a first delay of 5 seconds gives 5, 10, 20.
                const double delay = options_.firstRetryDelaySeconds * std::pow(2.0, attempts_ - 1);
                nextAttempt_ =
                    Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(delay));
            }
            done_.notify_all();
        }

        // All queues are tested again, since work may have arrived while the lock was released;
        // the worker leaves only when nothing is left.
        if (stopping_ && tasks_.empty() && pendingLines_.empty() && uploads_.empty()) return;
    }
}

} // namespace game
