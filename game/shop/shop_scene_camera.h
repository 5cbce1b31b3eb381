#pragma once
// ShopSceneCamera: sizes the shop's camera to the screen when the scene starts. The shop is drawn for a
// 1920 x 1080 screen at orthographic size 6; other screens keep that whole view (eng::CameraFit's rule: wider
// screens see more at the sides, narrower ones more above and below), but never show more than size 7 tall.
//
//     camera->gameObject()->AddComponent<ShopSceneCamera>();   // beside the Camera
#include "engine/scene/behaviour.h"

namespace game {

class ShopSceneCamera : public eng::Behaviour {
public:
    float sizeDeafault = 6.0f;
    float heightDeafault = 1080.0f;
    float widthDeafault = 1920.0f;
    /// The largest size it gives.
    float maxSize = 7.0f;
    /// The size it gave when the scene started.
    float sizeCamera = 0.0f;

    /// The size for a screen of width x height pixels: the smallest that shows the 16:9 view of size
    /// sizeDeafault, at most maxSize.
    float SizeFor(int width, int height) const;

protected:
    void Start() override;
};

} // namespace game
