#pragma once
// AnalyticsService: the analytics platform the game's usage events go to, behind one small interface: a
// readiness (dependency) check answered on a worker thread, enabling collection, and recording an event with
// or without named parameters. The game's own service (local_analytics_service.h) keeps events on the
// device in a JSON-lines file and posts them to a collector only when one is configured.
//
//     auto service = AnalyticsService::Current();         // the game-wide service, made on first use
//     AnalyticsService::Set(std::make_shared<MyFake>());   // tests; Set(nullptr) goes back to the default
//
// Events carry no personal data: a name built by the game, its parameters and the local time it happened.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// One named event parameter: Type 0 string, 1 double, 2 long, 3 int (the value is in the matching field).
struct AnalyticsParam {
    std::string Name;
    int Type = 0;
    std::string StringValue;
    double DoubleValue = 0.0;
    int64_t LongValue = 0;
    int IntValue = 0;

    static AnalyticsParam String(std::string name, std::string value) {
        return {std::move(name), 0, std::move(value), 0.0, 0, 0};
    }
    static AnalyticsParam Double(std::string name, double value) { return {std::move(name), 1, "", value, 0, 0}; }
    static AnalyticsParam Long(std::string name, int64_t value) { return {std::move(name), 2, "", 0.0, value, 0}; }
    static AnalyticsParam Int(std::string name, int value) { return {std::move(name), 3, "", 0.0, 0, value}; }
};

/// One event as the service records it.
struct AnalyticsEvent {
    std::string name;
    /// Parameters in order (converted by Type: an int goes as a long). Empty for a bare event.
    std::vector<AnalyticsParam> parameters;
    /// Local time the event was raised, in 100-ns ticks since 0001-01-01 (eng::Clock).
    int64_t localTicks = 0;
};

/// The answer of the dependency check.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableOther,
};
std::string_view DependencyStatusName(DependencyStatus status);

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// Checks whether the service can run; `done` is called once, on a worker thread.
    virtual void CheckDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    /// Tries to make the service usable; `done` is called once, on a worker thread.
    virtual void FixDependenciesAsync(std::function<void()> done) = 0;
    /// Collection on or off (off: events are still recorded on the device but never leave it).
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    /// Records one event; returns at once (main thread).
    virtual void LogEvent(const AnalyticsEvent& event) = 0;
    /// Blocks until every event recorded so far is stored on the device.
    virtual void Flush() = 0;
    /// The installation identifier the service sends with events; "" when nothing leaves the device.
    virtual std::string DeviceId() = 0;

    /// The service in use: the one given to Set, else the game's local service (made on first use from the
    /// preferences and the data folder of that moment).
    static std::shared_ptr<AnalyticsService> Current();
    static void Set(std::shared_ptr<AnalyticsService> service);
};

} // namespace game
