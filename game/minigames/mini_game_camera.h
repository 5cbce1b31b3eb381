#pragma once
// MiniGameCamera: frames a mini-game's world. Each frame it sets its camera's orthographic size so that a
// world rectangle of at least `halfWidth` x `halfHeight` around the camera is on screen, whatever the screen's
// shape (a 4:3 screen shows more above and below, a 21:9 screen more at the sides).
//
//     auto* frame = cameraObject->AddComponent<MiniGameCamera>();
//     frame->halfWidth = 8;     // x from -8 to 8 always visible
#include "engine/scene/behaviour.h"

namespace game {

class MiniGameCamera : public eng::Behaviour {
public:
    float halfWidth = 8;
    float halfHeight = 5;

    /// The orthographic size that shows both half extents on a screen of `aspect` (width / height).
    static float SizeFor(float aspect, float halfWidth, float halfHeight);

protected:
    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    void Fit();
};

} // namespace game
