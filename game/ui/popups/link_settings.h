#pragma once
// The installation's outside links (the maker's web page and social page, the two store pages) and the
// share-the-game text. Each link is a text preference that an installation may set; when it is absent the
// default below is used. The defaults point at reserved example addresses until the game has real pages.
//
//     eng::Prefs::SetString(LinkSettings::kStoreAndroidKey, "https://...");   // an installation's own link
//     std::string url = LinkSettings::Url(LinkKind::StoreAndroid);
//
// Nothing here opens a link: LinkScript and ShareButtonScript do that, after the parental gate.
#include <string>

namespace game {

enum class LinkKind { Web, Social, StoreAndroid, StoreIos };

struct LinkSettings {
    static constexpr const char* kWebKey = "LINK_WEB";
    static constexpr const char* kSocialKey = "LINK_SOCIAL";
    static constexpr const char* kStoreAndroidKey = "LINK_STORE_ANDROID";
    static constexpr const char* kStoreIosKey = "LINK_STORE_IOS";

    static constexpr const char* kWebDefault = "https://tailor.example/";
    static constexpr const char* kSocialDefault = "https://social.tailor.example/";
    static constexpr const char* kStoreAndroidDefault = "https://store.example/android/tailor";
    static constexpr const char* kStoreIosDefault = "https://store.example/ios/tailor";

    /// The share facility's subject line (the game's name) and the invitation before the store link.
    static constexpr const char* kShareSubject = "Tailor";
    static constexpr const char* kShareInvitation =
        "Let's make clothes together! Measure, cut, sew and decorate in Tailor. Get it here: ";

    /// The preference key of a link.
    static const char* KeyOf(LinkKind kind);
    /// The link: the preference when set and not empty, else the default.
    static std::string Url(LinkKind kind);
    /// The store link of the platform the game runs on (the iOS store on Apple systems, else Android's).
    static std::string StoreUrlForThisPlatform();
    /// The text offered to the share facility: the invitation followed by `storeUrl`.
    static std::string ShareText(const std::string& storeUrl);
};

} // namespace game
