#pragma once
// The analytics tests' engine fixture and a recording service: the fake answers the dependency check only
// when the test says so, from a thread of its own (as a real platform does), and records every call with the
// thread it came from.
#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/platform/fake_platform_services.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "game/analytics/analytics_service.h"
#include "game/analytics/quill_analytics.h"
#include "game/analytics/quill_check_init_service.h"
#include "tests/game/game_fixture.h"

namespace game::testing {

class RecordingAnalyticsService : public AnalyticsService {
public:
    void CheckDependenciesAsync(std::function<void(DependencyStatus)> done) override {
        std::lock_guard lock(mutex);
        ++checks;
        pendingCheck = std::move(done);
    }
    void FixDependenciesAsync(std::function<void()> done) override {
        {
            std::lock_guard lock(mutex);
            ++fixes;
        }
        std::thread(std::move(done)).join();
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override { collecting = enabled; }
    void LogEvent(const AnalyticsEvent& event) override {
        std::lock_guard lock(mutex);
        events.push_back(event);
        threads.push_back(std::this_thread::get_id());
    }
    void Flush() override { ++flushes; }
    std::string DeviceId() override { return ""; }

    /// Answers the waiting dependency check from another thread; false if none was asked.
    bool Answer(DependencyStatus status) {
        std::function<void(DependencyStatus)> done;
        {
            std::lock_guard lock(mutex);
            done.swap(pendingCheck);
        }
        if (!done) return false;
        std::thread([&] { done(status); }).join();
        return true;
    }
    std::vector<std::string> Names() {
        std::lock_guard lock(mutex);
        std::vector<std::string> names;
        for (const auto& e : events)
            names.push_back(e.name);
        return names;
    }

    std::mutex mutex;
    std::function<void(DependencyStatus)> pendingCheck;
    int checks = 0;
    int fixes = 0;
    int flushes = 0;
    bool collecting = false;
    std::vector<AnalyticsEvent> events;
    std::vector<std::thread::id> threads;
};

class AnalyticsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        platform = std::make_shared<eng::FakePlatformServices>();
        eng::PlatformServices::Set(platform);
        QuillCheckInitService::ResetClassState();
        eng::SceneManager::Register("HomeScene", [](eng::Scene&) {});
    }
    void TearDown() override {
        GameTest::TearDown(); // destroys the objects: what is still queued is recorded here
        AnalyticsService::Set(nullptr);
        eng::PlatformServices::Set(nullptr);
        QuillCheckInitService::ResetClassState();
    }
    /// A service to record into, in use from now on.
    std::shared_ptr<RecordingAnalyticsService> UseRecordingService() {
        auto service = std::make_shared<RecordingAnalyticsService>();
        AnalyticsService::Set(service);
        return service;
    }

    std::shared_ptr<eng::FakePlatformServices> platform;
};

} // namespace game::testing
