#pragma once
// AsyncOperation: work that completes on a later frame (scene loads, asset loads, downloads). It always
// completes, with a result or with nothing; `completed` fires once, on the main loop. Routines can await it:
//
//     auto op = SceneManager::LoadSceneAsync("HomeScene");
//     co_await op;
#include <memory>

#include "engine/base/event.h"

namespace eng {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : progress_; }
    void SetProgress(float p) { progress_ = p; }
    /// Marks the operation done and fires `completed` (once).
    void Complete() {
        if (done_) return;
        done_ = true;
        completed.Invoke();
    }
    Event<> completed;

private:
    bool done_ = false;
    float progress_ = 0;
};

using AsyncOp = std::shared_ptr<AsyncOperation>;

} // namespace eng
