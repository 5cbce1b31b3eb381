/*
 * Takes game events, stamps them with the local time and passes them to the service, or holds them
 * while it cannot be used. The LogEvent overloads all end in Send, which either queues the event
 * or empties the queue and sends. Awake must run first, since InitializeService does nothing until
 * service_ is set. FlushQueue serves Send, InitializeService and OnDestroy.
 */
#include "game/analytics/analytics_manager.h"

#include "engine/platform/platform_services.h"

namespace game {

// Lengths are in bytes, and only the space character is removed. 40 letters stay whole; 45 are cut
// to 39. If a two-byte character fills bytes 38 and 39, cut steps back to 38 and drops all of it.
std::string AnalyticsManager::SanitizeEventName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name)
        if (c != ' ') out += c;
    if (out.size() > kMaxEventNameLength) {
        size_t cut = kMaxEventNameLength - 1;
        // Never split a UTF-8 sequence (names are ASCII as the game builds them; this keeps others valid).
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80)
            --cut;
        out.resize(cut);
    }
    return out;
}

void AnalyticsManager::LogEvent(const std::string& name) {
    Send(SanitizeEventName(name), std::nullopt);
}
void AnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName, double value) {
    Send(name, std::vector{AnalyticsParam::Double(parameterName, value)});
}
void AnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName, int64_t value) {
    Send(name, std::vector{AnalyticsParam::Long(parameterName, value)});
}
// Without this overload a plain 12 would be ambiguous between double and int64_t.
void AnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName, int value) {
    Send(name, std::vector{AnalyticsParam::Int(parameterName, value)});
}
void AnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) {
    Send(name, std::vector{AnalyticsParam::String(parameterName, value)});
}
void AnalyticsManager::LogEvent(const std::string& name, const std::vector<AnalyticsParam>& parameters) {
    Send(name, parameters);
}

void AnalyticsManager::Awake() {
    service_ = AnalyticsService::Current();
}

void AnalyticsManager::Send(std::string name, std::optional<std::vector<AnalyticsParam>> parameters) {
    // The time is taken before the ready test, so waiting in the queue does not shift it.
    QueuedEvent event{std::move(name), std::move(parameters), eng::PlatformServices::Current().LocalTicks()};
    if (!_isServiceReadyToUse || !service_) {
        _serviceQueue.push_back(std::move(event));
        return;
    }
    FlushQueue();
    service_->LogEvent(
        {std::move(event.name), event.parameters.value_or(std::vector<AnalyticsParam>{}), event.localTicks});
}

// Does not test the ready flag: OnDestroy relies on this to hand over events when
// InitializeService never ran.
void AnalyticsManager::FlushQueue() {
    if (!service_) return;
    while (!_serviceQueue.empty()) {
        QueuedEvent event = std::move(_serviceQueue.front());
        _serviceQueue.pop_front();
        service_->LogEvent(
            {std::move(event.name), event.parameters.value_or(std::vector<AnalyticsParam>{}), event.localTicks});
    }
}

void AnalyticsManager::InitializeService() {
    if (!service_ || _isServiceReadyToUse) return;
    // Collection goes on before the queue is flushed, because the local service decides on
    // uploading as each event arrives.
    service_->SetAnalyticsCollectionEnabled(true);
    _isServiceReadyToUse = true;
    FlushQueue(); // what waited goes out now, in the order raised
}

void AnalyticsManager::OnDestroy() {
    // The game is quitting (or this component is replaced): what still waits is recorded, not dropped.
    FlushQueue();
    if (service_) service_->Flush();
}

} // namespace game
