/*
 * Turns a link kind into an address: the kind selects a preference key and a fallback, the
 * preference is read again at each call, and an empty value gives way to the fallback. The store
 * link and the share text are built on the same lookup or on its result.
 */
#include "game/ui/popups/link_settings.h"

#include "engine/platform/preference_store.h"

namespace game {

const char* LinkSettings::KeyOf(LinkKind kind) {
    switch (kind) {
    case LinkKind::Web:
        return kWebKey;
    case LinkKind::Social:
        return kSocialKey;
    case LinkKind::StoreAndroid:
        return kStoreAndroidKey;
    case LinkKind::StoreIos:
        return kStoreIosKey;
    }
    return kWebKey;
}

std::string LinkSettings::Url(LinkKind kind) {
    const char* fallback = kWebDefault;
    switch (kind) {
    case LinkKind::Web:
        fallback = kWebDefault;
        break;
    case LinkKind::Social:
        fallback = kSocialDefault;
        break;
    case LinkKind::StoreAndroid:
        fallback = kStoreAndroidDefault;
        break;
    case LinkKind::StoreIos:
        fallback = kStoreIosDefault;
        break;
    }
    // An unset preference and one stored as empty take the same path to the fallback.
    std::string value = eng::Prefs::GetString(KeyOf(kind), "");
    return value.empty() ? std::string(fallback) : value;
}

std::string LinkSettings::StoreUrlForThisPlatform() {
#if defined(__APPLE__)
    return Url(LinkKind::StoreIos);
#else
    return Url(LinkKind::StoreAndroid);
#endif
}

std::string LinkSettings::ShareText(const std::string& storeUrl) {
    return std::string(kShareInvitation) + storeUrl;
}

} // namespace game
