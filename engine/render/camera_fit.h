#pragma once
// CameraFit: the camera rule of every world scene. A scene's world is laid out for a view of mustShow world
// units (17.78 x 10, the 16:9 view of orthographic size 5, by default) around the camera's position; CameraFit
// sets the camera's orthographic size each frame so that this whole view stays visible on any screen shape:
// wider screens see more at the sides, narrower ones more above and below. maxSize caps the size (0: none)
// for a scene whose pictures end not far above its view: on screens narrower than that cap allows, the
// sides of mustShow are cut, so a scene with a cap keeps what is tapped inside the narrower width.
//
//     auto* camera = cameraObject->AddComponent<eng::Camera>();
//     cameraObject->AddComponent<eng::CameraFit>()->mustShow = {21.33f, 12};   // before the first frame
//     float size = eng::CameraFit::SizeFor(4.0f / 3, {17.78f, 10});              // 6.67
#include "engine/base/math.h"
#include "engine/scene/behaviour.h"

namespace eng {

class CameraFit : public Behaviour {
public:
    /// The 16:9 view of orthographic size 5.
    static constexpr Vec2 kDefaultView{10.0f * 16.0f / 9.0f, 10.0f};

    /// World units (width, height) that must be visible around the camera's position.
    Vec2 mustShow = kDefaultView;
    /// The largest orthographic size it gives (0 = no limit).
    float maxSize = 0;

    /// The orthographic size that shows `mustShow` on a screen of `aspect` (width / height).
    static float SizeFor(float aspect, Vec2 mustShow, float maxSize = 0);
    /// Sets the camera beside it now (it does so by itself at Awake and every LateUpdate).
    void Apply();

protected:
    void Awake() override;
    void LateUpdate() override;
};

} // namespace eng
