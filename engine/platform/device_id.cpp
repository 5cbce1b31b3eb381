/*
 * Reads the stored identifier, and replaces it with a fresh random one when it does not have the
 * expected form.
 */
#include "engine/platform/device_id.h"

#include <random>

#include "engine/platform/preference_store.h"

namespace eng {
namespace {

// An empty or damaged value fails here, which makes Get create a new identifier; upper-case digits
// fail too.
bool IsValid(const std::string& id) {
    if (id.size() != 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

} // namespace

std::string DeviceId::Generate() {
    std::random_device source;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 4; ++i) {
        // The lowest four bits come first, so the word 0x1234abcd becomes "dcba4321"; four words
        // give the 32 digits that IsValid expects.
        uint32_t word = source();
        for (int j = 0; j < 8; ++j, word >>= 4)
            id += kHex[word & 15];
    }
    return id;
}

std::string DeviceId::Get(PreferenceStore& store) {
    std::string id = store.GetString(kPreferenceKey);
    if (IsValid(id)) return id;
    id = Generate();
    store.SetString(kPreferenceKey, id);
    store.Save();
    return id;
}

std::string DeviceId::Get() {
    std::string id = Prefs::GetString(DeviceId::kPreferenceKey);
    if (IsValid(id)) return id;
    id = Generate();
    Prefs::SetString(kPreferenceKey, id);
    Prefs::Save();
    return id;
}

} // namespace eng
