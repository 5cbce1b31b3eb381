#pragma once
// DeviceId: an identifier of this installation, for the analytics service. It is random (128 bits from the
// system's random source, as 32 hex digits; nothing about the device or the player goes into it), made on
// first use and kept in the preference store, so it stays the same across runs until the data is removed.
//
//     std::string id = eng::DeviceId::Get();          // the game-wide store (Prefs)
#include <string>

namespace eng {

class PreferenceStore;

class DeviceId {
public:
    /// The preference key it is kept under.
    static constexpr const char* kPreferenceKey = "eng.DeviceId";

    /// The identifier in the game-wide store, made and saved on first use.
    static std::string Get();
    /// The same in a given store.
    static std::string Get(PreferenceStore& store);
    /// A new random identifier (32 lower-case hex digits).
    static std::string Generate();
};

} // namespace eng
