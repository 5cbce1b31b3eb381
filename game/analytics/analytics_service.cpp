/*
 * Holds the one game-wide analytics service and names the dependency statuses. Current and Set
 * share a single slot guarded by a mutex; Current fills it when empty, and Set replaces what it
 * holds. Callers get their own shared_ptr, so a replaced service lives until its last holder lets
 * go.
 */
#include "game/analytics/analytics_service.h"

#include <mutex>

#include "game/analytics/local_analytics_service.h"

namespace game {
namespace {

// Current and Set call this before Slot, so the mutex is constructed first and destroyed after the
// service.
std::mutex& SlotMutex() {
    static std::mutex mutex;
    return mutex;
}
std::shared_ptr<AnalyticsService>& Slot() {
    static std::shared_ptr<AnalyticsService> service; // the local service's destructor writes what is left
    return service;
}

} // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
        return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
        return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating:
        return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    // Reached only by a value outside the enumeration.
    return "UnavailableOther";
}

std::shared_ptr<AnalyticsService> AnalyticsService::Current() {
    std::lock_guard lock(SlotMutex());
    auto& slot = Slot();
    // Built under the lock so that two threads cannot make two services; the constructor must
    // therefore not call Current itself.
    if (!slot) slot = std::make_shared<LocalAnalyticsService>(LocalAnalyticsOptions::FromPreferences());
    return slot;
}

void AnalyticsService::Set(std::shared_ptr<AnalyticsService> service) {
    std::shared_ptr<AnalyticsService> old;
    {
        std::lock_guard lock(SlotMutex());
        old = std::move(Slot());
        // A null service leaves the slot empty, and the next Current builds a local one from the
        // preferences of that moment.
        Slot() = std::move(service);
    }
    // `old` goes here, outside the lock (its destructor may wait for its last writes).
}

} // namespace game
