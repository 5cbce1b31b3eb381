// The sound table (which clip, volume and loop each game sound plays).
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "game/core/sound_controller.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (auto json = fuzz::ParseJson(data, size)) game::ParseSoundTable(*json);
    return 0;
}
