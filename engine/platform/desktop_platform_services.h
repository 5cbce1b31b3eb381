#pragma once
// DesktopPlatformServices: PlatformServices on a Linux desktop. Links and shared files go to xdg-open,
// shared text to the clipboard, pictures into a folder below the user's pictures folder (the desktop
// grants the gallery permission without asking), the identifier into the preference store, and the safe
// area is the whole window.
#include <string>

#include "engine/platform/platform_services.h"

namespace eng {

class PreferenceStore;
class Window;

class DesktopPlatformServices : public PlatformServices {
public:
    struct Options {
        /// The program that opens links and files (given one argument).
        std::string opener = "xdg-open";
        /// Folder holding the albums ("" = Gallery::PicturesFolder(), looked up on first save).
        std::string picturesFolder;
        /// Store of the device identifier (nullptr = the game-wide Prefs).
        PreferenceStore* store = nullptr;
        /// Window of the safe area (nullptr = the window whose GL context is current).
        const Window* window = nullptr;
    };

    DesktopPlatformServices();
    explicit DesktopPlatformServices(Options options);

    bool OpenUrl(const std::string& url) override;
    bool HasGalleryPermission() override { return true; }
    void RequestGalleryPermission() override {}
    std::string SaveImageToGallery(const std::string& album, const std::string& namePattern,
                                   std::span<const uint8_t> png) override;
    bool ShareFile(const std::string& path, const std::string& subject, const std::string& text) override;
    bool ShareText(const std::string& subject, const std::string& text) override;
    std::string DeviceId() override;
    Rect SafeArea() override;
    int64_t LocalTicks() override;
    int64_t LocalSecondsSince2020() override;

private:
    Options options_;
};

} // namespace eng
