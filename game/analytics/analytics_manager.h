#pragma once
// AnalyticsManager: the component that hands usage events to the analytics service (analytics_service.h).
// Until the service is ready, events wait in _serviceQueue in the order raised; once it is ready the queue
// goes out first, in order, and later events go straight through. Events still queued when the component is
// destroyed (the game quits) are recorded then, not dropped. Main thread only.
//
//     analytics->LogEvent("btn Play HomeScene");      // sent as "btnPlayHomeScene"
//     analytics->LogEvent("pick", "index", 12);       // one parameter; the name is sent as given
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/analytics/analytics_service.h"

namespace game {

class AnalyticsManager : public eng::Behaviour {
public:
    /// Longest name LogEvent(name) sends whole; a longer one is cut to kMaxEventNameLength - 1 characters.
    static constexpr size_t kMaxEventNameLength = 40;

    struct QueuedEvent {
        std::string name;
        std::optional<std::vector<AnalyticsParam>> parameters;
        int64_t localTicks = 0; ///< when it was raised
    };

    /// The installation identifier, read when the component starts ("" unless the service sends it).
    std::string deviceID;
    bool _isServiceReadyToUse = false;
    std::deque<QueuedEvent> _serviceQueue;

    /// A bare event: spaces removed, then cut to 39 characters if longer than 40.
    void LogEvent(const std::string& name);
    /// An event with one parameter (the name is not changed).
    void LogEvent(const std::string& name, const std::string& parameterName, double value);
    void LogEvent(const std::string& name, const std::string& parameterName, int64_t value);
    void LogEvent(const std::string& name, const std::string& parameterName, int value);
    void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value);
    /// An event with one parameter per entry, in order (the name is not changed).
    void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& parameters);

    /// The name rule of LogEvent(name).
    static std::string SanitizeEventName(std::string_view name);

    /// Enables collection on the service and sets the ready flag; the queue goes out at once, in order.
    void InitializeService();
    bool IsServiceReady() const { return _isServiceReadyToUse; }
    /// The service this component talks to (AnalyticsService::Current() when it was created).
    const std::shared_ptr<AnalyticsService>& service() const { return service_; }

protected:
    void Awake() override;
    void OnDestroy() override;

    /// Sends now when ready (the queue first), else appends to the queue.
    void Send(std::string name, std::optional<std::vector<AnalyticsParam>> parameters);
    void FlushQueue();

    std::shared_ptr<AnalyticsService> service_;
};

} // namespace game
