#pragma once
// PatternInteractController: the placement frame of the pattern scene, a rectangle on the garment canvas
// filled with the picked colour, texture or pattern as tiles (two previews: one clipped to the body, one to
// the sleeves). The player drags it, stretches it by its four corner handles (both sides) or its four edge
// handles (one side), and turns it with the scene's buttons. A press near a corner handle wins over one near
// an edge handle, which wins over a press inside the frame. While stretching, the handle opposite the one
// grabbed stays put (the frame's pivot moves onto it); dragging across it turns the frame inside out, and the
// stretch goes on from the handle that has taken the fixed one's place.
//
// A press is turned into the frame's world through the camera its canvas draws with, so the gestures follow
// the finger at every screen shape and display scale of the canvas.
//
//     frame->Show(sprite, {840, 856});                   // a piece opens
//     frame->Press(pixels); frame->Hold(pixels); frame->Release();   // what Update does with the pointer
//
// PatternImage is one tile preview: its image always fills the frame while the tiles grow or shrink with
// currentScale (zoom between minScale and maxScale in steps of scaleStep).
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"

namespace eng {
class RectTransform;
class Sprite;
class UIImage;
} // namespace eng

namespace game {

enum class ClothesMaskType;

enum class InteractState { NotInteract = 0, Move = 1, ScaleOneDimension = 2, ScaleTwoDimension = 3 };

class PatternImage : public eng::Behaviour {
public:
    eng::Ref<eng::UIImage> selfImage;
    /// The frame the image fills.
    eng::Ref<eng::RectTransform> frame;
    float currentScale = 1;
    float maxScale = 2;
    float minScale = 0.5f;
    float scaleStep = 0.1f;

    void ZoomIn();
    void ZoomOut();
    void ResetScale() { currentScale = 1; }
    /// Keeps the image filling the frame at the current scale.
    void Fit();

protected:
    void LateUpdate() override { Fit(); }
};

/// A corner handle's partners.
struct VertexInteractData {
    eng::Ref<eng::RectTransform> OppositeVertex, SwapHorizontalVertex, SwapVerticalVertex;
};
/// An edge handle's partner; IsHorizontal for the handles that stretch the width.
struct MiddleEdgeInteractData {
    eng::Ref<eng::RectTransform> OppositeMiddleEdge;
    bool IsHorizontal = false;
};

class PatternInteractController : public eng::Behaviour {
public:
    using Handle = eng::Ref<eng::RectTransform>;

    eng::Ref<PatternImage> patternImage_Body, patternImage_Hand;
    /// In the order they are tested.
    std::vector<std::pair<Handle, VertexInteractData>> vertexDict;
    std::vector<std::pair<Handle, MiddleEdgeInteractData>> middleEdgeDict;
    std::map<ClothesMaskType, int> siblingIndexForMaskTypeDict;
    eng::Ref<eng::RectTransform> selfRectTransform;
    /// Set by the canvas: whether the frame may be handled in this scene.
    bool canInteract = false;
    /// Whether the scene's current tool is the pattern tool (the scene sets it).
    bool toolActive = true;
    InteractState currentInteractState = InteractState::NotInteract;
    Handle anchorRectTransform;

    /// Where a gesture started: the press and the frame's place in the canvas's units, and the frame's shape.
    eng::Vec2 firstTouchPos, firstAnchorPos, scaleSignVector, scaleMultiVector, cacheRectSize, firstDiagonalVector;

    /// Closes the frame (the scene's UnsetPattern); set by the scene.
    std::function<void()> onDelete;
    void DeletePattern() {
        if (onDelete) onDelete();
    }
    /// Puts the frame at the depth given for the layer among the canvas's children.
    void SetSiblingIndexForMaskType(ClothesMaskType layer);
    /// Whether the sleeve preview shows (garments with sleeves).
    void ShowHandPreview(bool show);
    /// Both previews show the sprite.
    void SetSprite(const std::shared_ptr<eng::Sprite>& sprite);

    /// The gesture steps for a pointer at screen pixels (from the bottom-left).
    void Press(eng::Vec2 pixels);
    void Hold(eng::Vec2 pixels);
    void Release();

    /// A handle's place in the world, from the frame's rectangle (right also while the frame is inside out).
    eng::Vec2 HandleWorld(const Handle& handle) const;
    /// The frame's size, position (in the canvas) and rotation.
    eng::Vec2 size() const;
    eng::Vec2 position() const;
    float rotation() const;

protected:
    void Update() override;

private:
    /// The world point under screen pixels (false without a canvas to see it through).
    bool TouchWorld(eng::Vec2 pixels, eng::Vec2& world) const;
    /// A world point in the units of the canvas the frame is placed in (its anchored positions' space).
    eng::Vec2 CanvasPoint(eng::Vec2 world) const;
    /// The handle that stays fixed while the opposite one is dragged (the partner of the fixed one).
    Handle OppositeOf(const Handle& fixed) const;
    void SetUpAnchor(eng::Vec2 touchCanvas);
    void RecenterPivot();
    void Stretch(eng::Vec2 touchCanvas);
};

} // namespace game
