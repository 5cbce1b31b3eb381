#pragma once
// PlatformServices: what the game asks of the device beyond windows and files: opening a link in the
// browser, the photo gallery (permission, saving into an album), the share facility, an installation
// identifier, the safe area and the local clock. The game reaches them through one interface, so that a
// phone port adds one implementation and tests (and the headless driver) swap in a recording fake
// (fake_platform_services.h):
//
//     auto& services = eng::PlatformServices::Current();      // the desktop services unless Set changed it
//     if (services.HasGalleryPermission()) services.SaveImageToGallery("Gallerys", "My img {0}.png", png);
//     else services.RequestGalleryPermission();
//
//     eng::PlatformServices::Set(std::make_shared<eng::FakePlatformServices>());   // in a test
//     eng::PlatformServices::Set(nullptr);                                         // back to the desktop
//
// Main thread only. Every call returns at once; failures return false or "" with one log line.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/base/math.h"

namespace eng {

class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    /// Opens an http(s) or mailto link in the system browser.
    virtual bool OpenUrl(const std::string& url) = 0;

    /// Whether the game may write into the photo gallery.
    virtual bool HasGalleryPermission() = 0;
    /// Asks the player for that permission (the answer shows in HasGalleryPermission later).
    virtual void RequestGalleryPermission() = 0;
    /// Saves PNG bytes into `album` under `namePattern`, whose "{0}" the platform fills with a unique value.
    /// Returns where the picture went ("" on failure).
    virtual std::string SaveImageToGallery(const std::string& album, const std::string& namePattern,
                                           std::span<const uint8_t> png) = 0;

    /// Offers one file to the share facility, with an optional subject and text.
    virtual bool ShareFile(const std::string& path, const std::string& subject = "", const std::string& text = "") = 0;
    /// Offers a text (a subject line and a message) to the share facility.
    virtual bool ShareText(const std::string& subject, const std::string& text) = 0;

    /// A random identifier of this installation, stable across runs (device_id.h).
    virtual std::string DeviceId() = 0;
    /// The screen's safe area in drawable pixels from the bottom-left (safe_area.h).
    virtual Rect SafeArea() = 0;
    /// Local time as 100-ns ticks since 0001-01-01 (clock.h).
    virtual int64_t LocalTicks() = 0;
    /// Local time as whole seconds since 2020-01-01 00:00 (clock.h).
    virtual int64_t LocalSecondsSince2020() = 0;

    /// The services in use: the ones given to Set, else the desktop's (made on first use).
    static PlatformServices& Current();
    /// Replaces the services in use; nullptr goes back to the desktop's.
    static void Set(std::shared_ptr<PlatformServices> services);
};

} // namespace eng
