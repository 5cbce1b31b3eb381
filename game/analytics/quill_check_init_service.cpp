#include "game/analytics/quill_check_init_service.h"

#include <string>

#include "engine/base/log.h"
#include "engine/scene/scene_manager.h"

namespace game {

QuillCheckInitService* QuillCheckInitService::GetInstance() {
    if (instance) return instance;
    return eng::FindObjectOfType<QuillCheckInitService>(true);
}

void QuillCheckInitService::Awake() {
    if (!RegisterInstance()) return;
    service_ = AnalyticsService::Current();
}

void QuillCheckInitService::Start() {
    if (instance != this || !service_) return;
    // The answer comes on the service's worker thread; only the inbox is touched there.
    std::shared_ptr<MainThreadInbox> inbox = inbox_;
    service_->CheckDependenciesAsync(
        [inbox, this](DependencyStatus status) { inbox->Post([this, status] { OnCheckAnswer(status); }); });
}

void QuillCheckInitService::Update() {
    // Runs the answers on the main loop. If this object goes, nothing pumps the inbox and `this` is never used.
    inbox_->Pump();
}

void QuillCheckInitService::OnCheckAnswer(DependencyStatus status) {
    if (status == DependencyStatus::Available || triedFix_) {
        Finish(status);
        return;
    }
    triedFix_ = true;
    std::shared_ptr<MainThreadInbox> inbox = inbox_;
    service_->FixDependenciesAsync([inbox, this] {
        inbox->Post([this] {
            std::shared_ptr<MainThreadInbox> again = inbox_;
            service_->CheckDependenciesAsync(
                [again, this](DependencyStatus s) { again->Post([this, s] { OnCheckAnswer(s); }); });
        });
    });
}

void QuillCheckInitService::Finish(DependencyStatus status) {
    finished_ = true;
    status_ = status;
    IsInitialized = status == DependencyStatus::Available;
    if (IsInitialized) {
        OnInitSuccessful.Invoke();
    } else {
        OnInitFailed.Invoke();
        eng::Log::Error("analytics: the service cannot start (%s); events stay queued",
                        std::string(DependencyStatusName(status)).c_str());
    }
}

} // namespace game
