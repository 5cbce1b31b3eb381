#pragma once
// WorkerPool: a few threads that run queued jobs (reading, downloading, checking and decoding content) in
// the order they were posted. The destructor drops the jobs that have not started and joins the threads,
// waiting for the running ones.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class WorkerPool {
public:
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// Queues a job; ignored once the pool is stopping.
    void Post(std::function<void()> job);

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_; // started last
};

} // namespace eng
