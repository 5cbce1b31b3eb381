#pragma once
// SlotRegionPair: one entry of the clothes loader's slot list. Applying it shows the skeleton's own attachment
// `regionName` in slot `slotName`; with an atlas, that attachment is then replaced by a copy that samples the
// atlas's region of the same name (without "clothes/" and "macdinh/"), so the garment's texture shows where
// the rig's placeholder was.
#include <memory>
#include <string>

#include "engine/skeleton/atlas.h"

namespace game {

struct SlotRegionPair {
    std::string slotName;
    std::string regionName;
    /// None: the attachment is shown as the rig has it.
    std::shared_ptr<const eng::Atlas> atlas;
};

} // namespace game
