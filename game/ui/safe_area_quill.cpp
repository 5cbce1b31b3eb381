/*
 * Fills in the panel when none was assigned and takes the safe area once on waking.
 */
#include "game/ui/safe_area_quill.h"

#include "engine/platform/safe_area.h"
#include "engine/scene/rect_transform.h"

namespace game {

void SafeArea_Quill::Awake() {
    if (!selfPanel) selfPanel = rectTransform();
    Refresh();
}

void SafeArea_Quill::Refresh() {
    safeArea = eng::SafeArea::Get();
}

} // namespace game
