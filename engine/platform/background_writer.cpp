/*
 * Hands writes from calling threads to one worker through a list of jobs and a map from path to
 * waiting job, both guarded by one mutex. Each request takes a rising ticket, and a job carries
 * that of its first request. Flush and Idle judge progress by the oldest ticket still queued or in
 * flight.
 */
#include "engine/platform/background_writer.h"

#include "engine/platform/files.h"
#include "engine/platform/persist.h"

#include <algorithm>
#include <cstdint>

namespace eng {

BackgroundWriter::BackgroundWriter() : worker([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    workAvailable.notify_all();
    worker.join();
}

void BackgroundWriter::Write(std::string path, std::vector<uint8_t> bytes) {
    {
        std::lock_guard lock(mutex);
        const uint64_t ticket = nextTicket++;
        auto queued = queuedByPath.find(path);
        if (queued != queuedByPath.end()) {
            // Not started yet: the newer content replaces it and keeps its place (and its older ticket, so a
            // Flush that waited for the replaced write waits for this one).
            queued->second->bytes = std::move(bytes);
            return;
        }
        queue.push_back(Job{path, std::move(bytes), ticket});
        queuedByPath.emplace(std::move(path), std::prev(queue.end()));
    }
    workAvailable.notify_one();
}

void BackgroundWriter::Write(std::string path, const std::string& text) {
    Write(std::move(path), std::vector<uint8_t>(text.begin(), text.end()));
}

bool BackgroundWriter::Idle() const {
    std::lock_guard lock(mutex);
    return OldestOutstandingTicket() == UINT64_MAX;
}

uint64_t BackgroundWriter::OldestOutstandingTicket() const {
    uint64_t oldest = UINT64_MAX;
    if (inFlightTicket != 0) oldest = inFlightTicket;
    // Tickets rise along the list, since replaced content keeps its job's place and ticket, so the
    // front holds the smallest.
    if (!queue.empty()) oldest = std::min(oldest, queue.front().firstTicket);
    return oldest;
}

void BackgroundWriter::Flush() {
    std::unique_lock lock(mutex);
    const uint64_t last = nextTicket - 1;
    // With tickets 1 to 3 given out, last is 3: a job queued later gets 4 and does not prolong the
    // wait.
    workDone.wait(lock, [&] { return OldestOutstandingTicket() > last; });
}

size_t BackgroundWriter::FailedWrites() const {
    std::lock_guard lock(mutex);
    return failedWrites;
}

void BackgroundWriter::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        workAvailable.wait(lock, [&] { return stopping || !queue.empty(); });
        if (queue.empty()) return; // stopping, and everything is written
        Job job = std::move(queue.front());
        queue.pop_front();
        // Must happen before the unlock: pop_front ended the iterator's life, and a Write of this
        // path during the disk work has to queue a new job.
        queuedByPath.erase(job.path);
        inFlightTicket = job.firstTicket;
        lock.unlock();
        const bool ok = Files::WriteAllBytes(job.path, job.bytes); // logs its own line on failure
        if (ok) Persist::Soon();
        lock.lock();
        // Counted under the same lock that clears the ticket, so a Flush that waited for this job
        // finds its failure in FailedWrites.
        if (!ok) ++failedWrites;
        inFlightTicket = 0;
        workDone.notify_all();
    }
}

} // namespace eng
