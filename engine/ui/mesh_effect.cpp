/*
 * Marks every Graphic on the effect's object dirty, so its next mesh includes the effect.
 */
#include "engine/ui/mesh_effect.h"

#include "engine/scene/game_object.h"

namespace eng {

void MeshEffect::SetGraphicDirty() {
    if (!gameObject()) return;
    for (Graphic* g : gameObject()->GetComponents<Graphic>())
        g->SetVerticesDirty();
}

} // namespace eng
