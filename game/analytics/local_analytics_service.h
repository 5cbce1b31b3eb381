#pragma once
// LocalAnalyticsService: the game's analytics service. Every event becomes one line of a JSON-lines file in
// the data folder, "analytics/events.jsonl":
//
//     {"name":"btn_Play_HomeScene","time":"2024-01-01T00:00:00"}
//     {"name":"pick","params":{"kind":"Pattern","index":12},"time":"2024-01-01T00:00:03"}
//
// (local time of the event; parameters only when the event has some). Nothing leaves the device unless a
// collector URL is set, in the preference "analytics.CollectorUrl" (or in the options): then, while
// collection is enabled, events are also sent in batches with HTTP POST as
//
//     {"deviceId":"<32 hex digits>","events":[{"name":...,"time":...}, ...]}
//
// retrying a failed batch with doubling delays; a batch that still fails is dropped from the upload (it
// stays in the file). The device identifier (eng::DeviceId) is only read, made or sent when a collector URL
// is set. One worker thread does the file writes, the uploads and the dependency check; the file is
// appended in whole lines and rotated to "events.1.jsonl" past a size cap. The destructor writes what is
// left, tries one last upload of what is pending, and joins.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "game/analytics/analytics_service.h"

namespace game {

struct LocalAnalyticsOptions {
    /// The JSON-lines file ("" = "analytics/events.jsonl" in the data folder).
    std::string filePath;
    /// Where batches are posted ("" = nowhere: everything stays on the device).
    std::string collectorUrl;
    /// Sent with each batch; only used with a collector.
    std::string deviceId;
    /// Attempts per batch before it is dropped from the upload.
    int maxAttempts = 4;
    /// Delay before the second attempt; doubles for each further one.
    double firstRetryDelaySeconds = 1.0;
    size_t maxBatchEvents = 100;
    /// Events waiting for upload beyond this are dropped oldest first (they stay in the file).
    size_t maxPendingUploads = 5000;
    long timeoutSeconds = 10;
    /// The file is moved to "<name>.1.jsonl" (replacing an older one) once it is larger than this.
    size_t rotateBytes = size_t(4) << 20;

    /// The game's settings: the collector URL from the preference store and, only when one is set, the
    /// device identifier.
    static LocalAnalyticsOptions FromPreferences();
};

class LocalAnalyticsService : public AnalyticsService {
public:
    /// The preference that holds the collector URL ("" or absent: no collector).
    static constexpr const char* kCollectorUrlPreference = "analytics.CollectorUrl";
    /// The file below the data folder.
    static constexpr const char* kFileName = "analytics/events.jsonl";

    explicit LocalAnalyticsService(LocalAnalyticsOptions options = {});
    ~LocalAnalyticsService() override;
    LocalAnalyticsService(const LocalAnalyticsService&) = delete;
    LocalAnalyticsService& operator=(const LocalAnalyticsService&) = delete;

    /// Available when the file's folder can be created and the file opened for appending.
    void CheckDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    void FixDependenciesAsync(std::function<void()> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void LogEvent(const AnalyticsEvent& event) override;
    /// Blocks until every event logged so far is in the file (uploads are not waited for, so quitting
    /// never hangs on a slow collector).
    void Flush() override;
    /// Blocks until every event logged so far is in the file and its upload has succeeded or was given up.
    void FlushUploads();
    std::string DeviceId() override;

    const std::string& filePath() const { return options_.filePath; }
    /// Events the collector accepted / batches given up after every attempt.
    size_t UploadedEvents() const;
    size_t FailedBatches() const;

    /// One event as a line of the file (without the newline).
    static std::string EventLine(const AnalyticsEvent& event);
    /// Ticks as local "YYYY-MM-DDTHH:MM:SS".
    static std::string LocalTimeText(int64_t ticks);

private:
    struct Upload {
        uint64_t seq = 0;
        std::string json; // the event object
    };

    void Run();
    bool AppendLines(const std::string& text); // worker thread
    bool CanWrite();                           // worker thread

    LocalAnalyticsOptions options_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<std::function<void()>> tasks_; // dependency checks
    std::string pendingLines_;
    uint64_t pendingLast_ = 0; // sequence number of the last event in pendingLines_
    std::deque<Upload> uploads_;
    int attempts_ = 0; // failed attempts of the batch at the front of uploads_
    std::chrono::steady_clock::time_point nextAttempt_{};
    uint64_t lastSeq_ = 0;    // last event logged
    uint64_t writtenSeq_ = 0; // last event whose line is written (or failed)
    bool busy_ = false;       // the worker holds work outside the lock
    bool collecting_ = false;
    bool stopping_ = false;
    size_t uploaded_ = 0;
    size_t failedBatches_ = 0;
    bool loggedWriteFailure_ = false;
    std::thread worker_; // started last
};

} // namespace game
