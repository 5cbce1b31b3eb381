/*
 * Looks the child count up once at start; a count without an entry leaves the position as it was.
 */
#include "game/ui/auto_position_depend_on_child_count.h"

#include "engine/scene/rect_transform.h"

namespace game {

void AutoPositionDependOnChildCount::Start() {
    eng::RectTransform* rt = rectTransform();
    if (!rt) return;
    auto it = positionDict.find(rt->childCount());
    if (it != positionDict.end()) rt->SetAnchoredPosition(it->second);
}

} // namespace game
