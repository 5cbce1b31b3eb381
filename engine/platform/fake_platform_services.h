#pragma once
// FakePlatformServices: a PlatformServices that records every request instead of reaching the desktop, for
// tests and the headless driver. Saved pictures are kept in memory (album, name, bytes); the gallery
// permission, the clock, the safe area and the identifier are fields a test sets.
//
//     auto fake = std::make_shared<eng::FakePlatformServices>();
//     eng::PlatformServices::Set(fake);
//     ... press the gallery's save button ...
//     EXPECT_EQ(fake->savedImages.size(), 1u);
//     EXPECT_EQ(fake->savedImages[0].album, "Gallerys");
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/platform_services.h"

namespace eng {

class FakePlatformServices : public PlatformServices {
public:
    struct SavedImage {
        std::string album;
        /// The pattern with "{0}" replaced by the save's number (1, 2, ...).
        std::string name;
        std::vector<uint8_t> png;
    };
    struct SharedItem {
        std::string path; ///< "" for a shared text
        std::string subject;
        std::string text;
    };

    // What the fake answers.
    bool galleryPermission = true;
    /// RequestGalleryPermission grants it.
    bool grantOnRequest = true;
    /// Results of OpenUrl and the share calls.
    bool succeed = true;
    std::string deviceId = "0123456789abcdef0123456789abcdef";
    Rect safeArea{0, 0, 1280, 720};
    /// 2024-01-01 00:00:00 local.
    int64_t ticks = 638396640000000000;
    int64_t secondsSince2020 = 126230400;

    // What was asked.
    std::vector<std::string> openedUrls;
    int permissionRequests = 0;
    std::vector<SavedImage> savedImages;
    std::vector<SharedItem> shared;

    bool OpenUrl(const std::string& url) override {
        openedUrls.push_back(url);
        return succeed;
    }
    bool HasGalleryPermission() override { return galleryPermission; }
    void RequestGalleryPermission() override {
        ++permissionRequests;
        if (grantOnRequest) galleryPermission = true;
    }
    std::string SaveImageToGallery(const std::string& album, const std::string& namePattern,
                                   std::span<const uint8_t> png) override {
        if (!galleryPermission || !succeed) return "";
        std::string name = namePattern;
        if (size_t slot = name.find("{0}"); slot != std::string::npos)
            name.replace(slot, 3, std::to_string(savedImages.size() + 1));
        savedImages.push_back({album, name, std::vector<uint8_t>(png.begin(), png.end())});
        return "fake-gallery/" + album + "/" + name;
    }
    bool ShareFile(const std::string& path, const std::string& subject, const std::string& text) override {
        shared.push_back({path, subject, text});
        return succeed;
    }
    bool ShareText(const std::string& subject, const std::string& text) override {
        shared.push_back({"", subject, text});
        return succeed;
    }
    std::string DeviceId() override { return deviceId; }
    Rect SafeArea() override { return safeArea; }
    int64_t LocalTicks() override { return ticks; }
    int64_t LocalSecondsSince2020() override { return secondsSince2020; }
};

} // namespace eng
