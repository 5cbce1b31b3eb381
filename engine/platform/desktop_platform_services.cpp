/*
 * Forwards each request to a helper class, with the opener, pictures folder, store and window
 * taken from options_, the only state kept between calls.
 */
#include "engine/platform/desktop_platform_services.h"

#include "engine/platform/clock.h"
#include "engine/platform/device_id.h"
#include "engine/platform/gallery.h"
#include "engine/platform/open_url.h"
#include "engine/platform/safe_area.h"
#include "engine/platform/share.h"

namespace eng {

DesktopPlatformServices::DesktopPlatformServices() : DesktopPlatformServices(Options{}) {}
// The store and window pointers in the options are not owned, so both must outlive this object.
DesktopPlatformServices::DesktopPlatformServices(Options options) : options_(std::move(options)) {}

bool DesktopPlatformServices::OpenUrl(const std::string& url) {
    // The eng:: prefix is needed: inside this class plain OpenUrl names the method, not the helper
    // class.
    return eng::OpenUrl::Open(url, options_.opener);
}

std::string DesktopPlatformServices::SaveImageToGallery(const std::string& album, const std::string& namePattern,
                                                        std::span<const uint8_t> png) {
    // The folder found is kept in options_, because PicturesFolder starts an external program and
    // later saves need not repeat that.
    if (options_.picturesFolder.empty()) options_.picturesFolder = Gallery::PicturesFolder();
    return Gallery(options_.picturesFolder).Save(album, namePattern, png);
}

// Subject and text are dropped here; only the path and the opener are handed on.
bool DesktopPlatformServices::ShareFile(const std::string& path, const std::string&, const std::string&) {
    return Share::File(path, options_.opener);
}

bool DesktopPlatformServices::ShareText(const std::string& subject, const std::string& text) {
    return Share::Text(subject, text);
}

std::string DesktopPlatformServices::DeviceId() {
    return options_.store ? eng::DeviceId::Get(*options_.store) : eng::DeviceId::Get();
}

Rect DesktopPlatformServices::SafeArea() {
    return eng::SafeArea::Get(options_.window);
}
int64_t DesktopPlatformServices::LocalTicks() {
    return Clock::LocalTicks();
}
int64_t DesktopPlatformServices::LocalSecondsSince2020() {
    return Clock::LocalSecondsSince2020();
}

} // namespace eng
