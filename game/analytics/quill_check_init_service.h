#pragma once
// QuillCheckInitService: the start-up check of the analytics service. When it starts it asks the service
// to check its dependencies; if the answer is not "available" it asks the service to fix them and checks
// once more. The answers arrive on a worker thread and are handed to the main loop (a thread-safe inbox
// emptied in Update), where the final answer sets IsInitialized and raises OnInitSuccessful, or
// OnInitFailed with one error line naming the status. One instance survives scene changes; a later one
// destroys its own object.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/persistent_singleton.h"
#include "game/analytics/analytics_service.h"

namespace game {

/// Functions posted from any thread, run on the main loop by whoever owns the inbox.
class MainThreadInbox {
public:
    void Post(std::function<void()> fn) {
        std::lock_guard lock(mutex_);
        posted_.push_back(std::move(fn));
    }
    /// Runs (and forgets) everything posted so far, in order.
    void Pump() {
        std::vector<std::function<void()>> run;
        {
            std::lock_guard lock(mutex_);
            run.swap(posted_);
        }
        for (auto& fn : run)
            fn();
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
};

class QuillCheckInitService : public eng::PersistentSingleton<QuillCheckInitService> {
public:
    eng::Event<> OnInitSuccessful;
    eng::Event<> OnInitFailed;
    /// The final answer was "available".
    static inline bool IsInitialized = false;

    /// The instance, or the first checker among the loaded objects; may be nullptr.
    static QuillCheckInitService* GetInstance();
    /// The answer is in (either way).
    bool finished() const { return finished_; }
    DependencyStatus status() const { return status_; }

    /// Puts the class-wide state back (tests).
    static void ResetClassState() { IsInitialized = false; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnCheckAnswer(DependencyStatus status);
    void Finish(DependencyStatus status);

    std::shared_ptr<AnalyticsService> service_;
    std::shared_ptr<MainThreadInbox> inbox_ = std::make_shared<MainThreadInbox>();
    bool triedFix_ = false;
    bool finished_ = false;
    DependencyStatus status_ = DependencyStatus::UnavailableOther;
};

} // namespace game
