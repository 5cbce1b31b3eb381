#pragma once
// Writes files on a worker thread so the main loop never waits for storage (the JSON data files, the photo
// files). Each write is atomic (Files::WriteAllBytes), so a reader on the main thread sees either the old
// content or the new one.
//
//     eng::BackgroundWriter writer;
//     writer.Write(path, json);      // returns at once
//     writer.Flush();                // blocks until every write asked for so far is on disk
//
// Order: writes of one path happen in the order asked and the file ends with the last content asked for.
// A write that is still waiting when a newer one for the same path arrives is dropped (only the newest
// content matters); writes of different paths may happen in any order. A failed write logs one line and
// is counted in FailedWrites(); nothing is retried. The destructor writes everything queued, then joins.
// All methods are thread-safe.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace eng {

/// One worker thread that writes files atomically, newest content per path wins.
class BackgroundWriter {
public:
    BackgroundWriter();
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    /// Queues an atomic write of `bytes` to `path` (whose folder must exist by the time it runs).
    void Write(std::string path, std::vector<uint8_t> bytes);
    void Write(std::string path, const std::string& text);
    /// Blocks until every write queued before this call is on disk (or has failed, or was replaced by a newer
    /// write of the same path that is also done). Writes queued by other threads meanwhile are not waited for.
    void Flush();
    /// How many writes have failed so far.
    size_t FailedWrites() const;
    /// True when nothing is queued or being written (a non-blocking Flush check for the main loop).
    bool Idle() const;

private:
    struct Job {
        std::string path;
        std::vector<uint8_t> bytes;
        uint64_t firstTicket = 0; // the oldest request this job stands for
    };

    void Run();
    uint64_t OldestOutstandingTicket() const; // UINT64_MAX when nothing is queued or in flight

    mutable std::mutex mutex;
    std::condition_variable workAvailable;
    std::condition_variable workDone;
    std::list<Job> queue;                                                   // oldest first
    std::unordered_map<std::string, std::list<Job>::iterator> queuedByPath; // jobs not yet started
    uint64_t nextTicket = 1;
    uint64_t inFlightTicket = 0; // 0: the worker is idle
    size_t failedWrites = 0;
    bool stopping = false;
    std::thread worker; // started last, after every field it reads is set up
};

} // namespace eng
