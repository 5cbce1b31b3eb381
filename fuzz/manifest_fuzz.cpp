// The asset manifest (shipped and downloaded): every address it lists is looked up again.
#include <cstddef>
#include <cstdint>

#include "engine/assets/asset_manifest.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (auto manifest = eng::AssetManifest::Parse(fuzz::Text(data, size), "fuzz manifest")) {
        for (const auto& [address, entry] : manifest->assets()) {
            if (manifest->FindAsset(address) != &entry) __builtin_trap();
            manifest->FindBundle(entry.bundle);
        }
    }
    return 0;
}
