/*
 * Holds the one installed service object and makes the desktop one when Current finds none.
 */
#include "engine/platform/platform_services.h"

#include "engine/platform/desktop_platform_services.h"

namespace eng {
namespace {
std::shared_ptr<PlatformServices>& Installed() {
    static std::shared_ptr<PlatformServices> services;
    return services;
}
} // namespace

PlatformServices& PlatformServices::Current() {
    auto& services = Installed();
    if (!services) services = std::make_shared<DesktopPlatformServices>();
    return *services;
}

// References from an earlier Current call may dangle afterwards, since the old object dies with
// its last owner.
void PlatformServices::Set(std::shared_ptr<PlatformServices> services) {
    Installed() = std::move(services);
}

} // namespace eng
