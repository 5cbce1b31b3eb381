#pragma once
// MeshEffect: a component that changes the mesh of the Graphic on its object after every rebuild: bending
// text onto a curve, a gradient, a shadow offset. The graphic runs the effects of its object in component
// order, each enabled one, and then its vertex hook. Enabling, disabling or changing an effect must ask for a
// rebuild (SetGraphicDirty), which the base does on enable and disable.
//
//     class CurvedText : public MeshEffect {
//         void ModifyMesh(std::vector<UIVertex>& vertices) override {
//             for (UIVertex& v : vertices) v.position = Bend(v.position);
//         }
//     };
//
// Effects may move vertices and change their colours and texture coordinates, but must keep their number.
#include <vector>

#include "engine/ui/graphic.h"

namespace eng {

class MeshEffect : public Behaviour {
public:
    /// Changes the vertices (local space of the graphic) in place.
    virtual void ModifyMesh(std::vector<UIVertex>& vertices) = 0;
    /// Asks the graphic on this object for a rebuild (call it when a setting of the effect changes).
    void SetGraphicDirty();

protected:
    void OnEnable() override { SetGraphicDirty(); }
    void OnDisable() override { SetGraphicDirty(); }
};

} // namespace eng
