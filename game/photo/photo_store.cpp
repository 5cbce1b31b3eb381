/*
 * Stores each photo as two PNG files, full size and small, under one name in two folders.
 * SavePhoto reserves a counter and a name on the calling thread and queues the job; a single
 * worker thread encodes, writes and then prunes old photos. The outcome waits until Poll collects
 * it, which also corrects and saves the counter, so Poll or Flush has to be called after saving.
 * The listing functions read the folders directly and keep no index in memory.
 */
#include "game/photo/photo_store.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/preference_store.h"
#include "engine/render/png_codec.h"
#include "engine/render/texture_scale.h"

namespace game {

namespace {

bool AllDigits(const std::string& text, size_t from, size_t to) {
    // An empty range fails, which rejects names such as "_5.png" or "12_.png".
    if (from >= to) return false;
    for (size_t i = from; i < to; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

/// What the worker needs for one photo, all fixed on the main thread before the work starts.
struct SaveJob {
    eng::Image capture;
    std::string fileName;
    std::string fullPath;
    std::string smallPath;
    std::string smallFolder;
    std::string fullFolder;
    int counter = 0;
    int limit = PhotoStore::kLimitNumberOfImages;
};

/// One worker thread for photo saves, jobs in the order asked; results wait for the main thread.
/// The destructor finishes every queued save before it joins, so a photo accepted just before the game
/// closes is still written.
class PhotoWorker {
public:
    static PhotoWorker& Get() {
        static PhotoWorker worker;
        return worker;
    }
    ~PhotoWorker() {
        {
            // The flag is set under the mutex so the worker can't miss it between testing its
            // condition and going to sleep. The lock is released before the join because Run needs
            // it to finish.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void Post(SaveJob job) {
        std::lock_guard lock(mutex_);
        // A thread started here blocks on the mutex until the job is queued, so it finds work on
        // its first check.
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        jobs_.push_back(std::move(job));
        wake_.notify_all();
    }
    std::vector<PhotoSaveResult> TakeFinished() {
        std::lock_guard lock(mutex_);
        return std::exchange(finished_, {});
    }
    void WaitIdle() {
        std::unique_lock lock(mutex_);
        // A job being stored has already left the queue, so an empty queue alone doesn't mean
        // idle; running_ covers that gap.
        done_.wait(lock, [this] { return jobs_.empty() && !running_; });
    }
    bool Busy() {
        std::lock_guard lock(mutex_);
        return !jobs_.empty() || running_;
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // The wait ends on stopping or on work, so an empty queue here can only mean stopping.
            // While jobs remain they are still stored, even after stopping_ is set.
            if (jobs_.empty()) return; // stopping with nothing left
            SaveJob job = std::move(jobs_.front());
            jobs_.pop_front();
            running_ = true;
            // Encoding and file writing run without the lock, so Post, TakeFinished and Busy don't
            // wait for them. running_ is set before the unlock, so no caller sees a false idle.
            lock.unlock();
            PhotoSaveResult result = Store(job);
            lock.lock();
            running_ = false;
            // The result is added under the same lock that clears running_, so a thread released
            // from WaitIdle finds it in finished_.
            finished_.push_back(std::move(result));
            done_.notify_all();
        }
    }

    static PhotoSaveResult Store(const SaveJob& job) {
        PhotoSaveResult result;
        result.fileName = job.fileName;
        result.counter = job.counter;
        // Both pictures are encoded before anything is written, so an encoding failure leaves the
        // disk untouched.
        const std::vector<uint8_t> fullBytes = eng::EncodePng(job.capture);
        const std::vector<uint8_t> smallBytes = eng::EncodePng(PhotoStore::MakeSmall(job.capture));
        if (fullBytes.empty() || smallBytes.empty()) {
            eng::Log::Error("PhotoStore: the photo %s could not be encoded", job.fileName.c_str());
            return result;
        }
        // The full-size file goes first: lists are built from the small folder, so a photo shows
        // up there only once its large twin exists.
        if (!eng::Files::CreateDirectories(job.fullFolder) || !eng::Files::CreateDirectories(job.smallFolder) ||
            !eng::Files::WriteAllBytes(job.fullPath, fullBytes)) {
            eng::Log::Error("PhotoStore: the photo %s could not be written", job.fileName.c_str());
            return result;
        }
        if (!eng::Files::WriteAllBytes(job.smallPath, smallBytes)) {
            eng::Files::Delete(job.fullPath); // half a pair would be a photo no list shows
            eng::Log::Error("PhotoStore: the photo %s could not be written", job.fileName.c_str());
            return result;
        }
        result.saved = true;
        // Pruning comes after both writes, so a failed save costs no earlier photo. The new photo
        // is exempt and takes one place itself: a limit of 50 keeps 49 others.
        result.pruned = PhotoStore::PruneOlderThan(job.limit - 1, job.fileName);
        return result;
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<SaveJob> jobs_;
    std::vector<PhotoSaveResult> finished_;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_; // started with the first save
};

/// The highest counter among the photo names of both folders (0 when there are none).
int HighestCounterOnDisk() {
    int highest = 0;
    for (const char* folder : {PhotoStore::kFullSizeFolder, PhotoStore::kSmallFolder})
        for (const std::string& name : eng::Files::ListFolder(PhotoStore::FolderPath(folder)))
            highest = std::max(highest, PhotoStore::CounterOf(name));
    return highest;
}

} // namespace

std::string PhotoStore::FolderPath(const char* folder) {
    return eng::DataFolder::Join(eng::DataFolder::Path(), folder);
}

std::string PhotoStore::PhotoPath(const char* folder, const std::string& fileName) {
    return eng::DataFolder::Join(FolderPath(folder), fileName);
}

std::string PhotoStore::FileName(int64_t ticks, int counter) {
    return std::to_string(ticks) + "_" + std::to_string(counter) + ".png";
}

bool PhotoStore::IsPhotoFileName(const std::string& name) {
    constexpr std::string_view kExtension = ".png";
    if (name.size() <= kExtension.size() || !name.ends_with(kExtension)) return false;
    const size_t end = name.size() - kExtension.size();
    // Splits at the first underscore; a second one fails the digit check, so "12_3.png" passes and
    // "12_3_4.png" doesn't.
    const size_t underscore = name.find('_');
    return underscore != std::string::npos && AllDigits(name, 0, underscore) && AllDigits(name, underscore + 1, end);
}

// For "638_12.png" the digits run from index 4 up to 6, giving 12. Returns -1 for a name of
// another shape or a counter longer than nine digits, on which stoi could throw.
int PhotoStore::CounterOf(const std::string& name) {
    if (!IsPhotoFileName(name)) return -1;
    const size_t from = name.find('_') + 1;
    const size_t to = name.size() - 4;
    if (to - from > 9) return -1; // beyond an int
    return std::stoi(name.substr(from, to - from));
}

std::vector<std::string> PhotoStore::ListSmallNewestFirst() {
    std::vector<std::string> names = eng::Files::ListFolder(FolderPath(kSmallFolder));
    std::erase_if(names, [](const std::string& name) { return !IsPhotoFileName(name); });
    // Names are compared as text, so descending order is newest first as long as the tick numbers
    // have equally many digits.
    std::sort(names.begin(), names.end(), std::greater<>());
    return names;
}

std::string PhotoStore::FullSizeTwinOf(const std::string& smallFileName) {
    // Only builds the path; whether the file exists is not checked. Other names give an empty
    // string.
    return IsPhotoFileName(smallFileName) ? PhotoPath(kFullSizeFolder, smallFileName) : std::string();
}

bool PhotoStore::HasFullSizePhoto() {
    return !eng::Files::ListFolder(FolderPath(kFullSizeFolder)).empty();
}

bool PhotoStore::EnsureFolders() {
    const std::string full = FolderPath(kFullSizeFolder);
    // This test must precede CreateDirectories, after which the folder would exist and the reset
    // would not happen.
    if (!eng::Files::IsDirectory(full)) eng::Prefs::SetInt(kCounterKey, 0);
    const bool made = eng::Files::CreateDirectories(full) && eng::Files::CreateDirectories(FolderPath(kSmallFolder));
    if (!made)
        eng::Log::Error("PhotoStore: the photo folders could not be made below %s", eng::DataFolder::Path().c_str());
    const int highest = HighestCounterOnDisk();
    // The counter is only raised here: with 3 stored and 7 on disk it becomes 7, and the next
    // photo gets 8.
    if (eng::Prefs::GetInt(kCounterKey, 0) < highest) eng::Prefs::SetInt(kCounterKey, highest);
    eng::Prefs::Save();
    return made;
}

bool PhotoStore::DeletePhoto(const std::string& fileName) {
    if (!IsPhotoFileName(fileName)) return false;
    // Both deletions run as separate statements; joined directly by || a success on the small file
    // would skip the large one.
    const bool small = eng::Files::Delete(PhotoPath(kSmallFolder, fileName));
    const bool full = eng::Files::Delete(PhotoPath(kFullSizeFolder, fileName));
    return small || full;
}

int PhotoStore::PruneOlderThan(int keep, const std::string& except) {
    std::vector<std::string> names = ListSmallNewestFirst();
    // The exempt photo is taken out before counting, so it uses none of the kept places. With keep
    // at 49 and 52 other names, indices 49 to 51 are deleted.
    std::erase(names, except);
    int removed = 0;
    for (size_t i = size_t(std::max(keep, 0)); i < names.size(); ++i)
        if (DeletePhoto(names[i])) ++removed;
    return removed;
}

std::string PhotoStore::SavePhoto(eng::Image capture, int limit) {
    // The number is taken before the job is queued, so a second save made before the first
    // finishes gets a different one.
    const int counter = eng::Prefs::GetInt(kCounterKey, 0) + 1;
    eng::Prefs::SetInt(kCounterKey, counter);
    SaveJob job;
    job.capture = std::move(capture);
    job.fileName = FileName(eng::Clock::LocalTicks(), counter);
    job.fullFolder = FolderPath(kFullSizeFolder);
    job.smallFolder = FolderPath(kSmallFolder);
    job.fullPath = eng::DataFolder::Join(job.fullFolder, job.fileName);
    job.smallPath = eng::DataFolder::Join(job.smallFolder, job.fileName);
    job.counter = counter;
    job.limit = limit;
    // Copied before the job is moved away. The name is returned before the files exist; whether
    // they were stored is known only from Poll.
    std::string name = job.fileName;
    PhotoWorker::Get().Post(std::move(job));
    return name;
}

std::vector<PhotoSaveResult> PhotoStore::Poll() {
    std::vector<PhotoSaveResult> results = PhotoWorker::Get().TakeFinished();
    bool changed = false;
    for (const PhotoSaveResult& result : results) {
        // Successful saves count as a change too, since SavePhoto raised the counter without
        // calling Prefs::Save.
        changed = true;
        if (result.saved) continue;
        // The number goes back when nothing later has taken the next one, so the counter keeps counting
        // the photos that were really stored.
        if (eng::Prefs::GetInt(kCounterKey, 0) == result.counter) eng::Prefs::SetInt(kCounterKey, result.counter - 1);
        eng::Log::Error("PhotoStore: the photo %s was not stored; earlier photos are kept", result.fileName.c_str());
    }
    if (changed) eng::Prefs::Save();
    return results;
}

std::vector<PhotoSaveResult> PhotoStore::Flush() {
    // Blocks the caller until the queue is empty, so the Poll that follows also returns the
    // outcomes of jobs that were still pending.
    PhotoWorker::Get().WaitIdle();
    return Poll();
}

bool PhotoStore::Busy() {
    return PhotoWorker::Get().Busy();
}

eng::Image PhotoStore::MakeSmall(const eng::Image& capture) {
    eng::Image small(capture.width(), capture.height(), eng::PixelFormat::RGB24);
    if (capture.format() == eng::PixelFormat::RGB24) {
        small = capture;
    } else {
        const uint8_t* from = capture.data();
        uint8_t* to = small.data();
        const size_t pixels = size_t(capture.width()) * size_t(capture.height());
        // Any format other than RGB24 is read as four bytes per pixel, of which the first three
        // are kept. A format with another pixel size needs its own branch.
        for (size_t i = 0; i < pixels; ++i, from += 4, to += 3)
            std::copy(from, from + 3, to);
    }
    // Scales to the fixed small size whatever the capture's proportions; an empty image is
    // returned unscaled.
    if (!small.empty()) eng::BilinearScale(small, kSmallWidth, kSmallHeight);
    return small;
}

} // namespace game
