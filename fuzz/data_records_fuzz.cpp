// The game's saved data files (SaveAndLoadData's named records): the gallery frame data and the item use
// log. A record that parses must write out text that parses back to the same record.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "game/core/gallery_frame_data.h"
#include "game/core/item_used_times_log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    if (auto frames = game::GalleryFrameDataJson::FromJson(text)) {
        const std::string saved = frames->ToJson();
        auto again = game::GalleryFrameDataJson::FromJson(saved);
        if (!again || again->ToJson() != saved) __builtin_trap();
    }
    if (auto log = game::ItemUsedTimesLog::FromJson(text)) {
        const std::string saved = log->ToJson();
        auto again = game::ItemUsedTimesLog::FromJson(saved);
        if (!again || again->ToJson() != saved) __builtin_trap();
    }
    return 0;
}
