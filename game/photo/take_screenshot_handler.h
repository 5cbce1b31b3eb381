#pragma once
// TakeScreenshotHandler: a developer aid on a camera. Pressing Space draws that camera once into a 1500 x 1500
// target and writes the picture as "CameraScreenShot.png" in the data folder ("Saved CameraScreenShot.png" in
// the log), for pictures of the stage without the controls.
//
//     camera->gameObject()->AddComponent<TakeScreenshotHandler>();
#include <string>

#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"

namespace eng {
class Camera;
}

namespace game {

class TakeScreenshotHandler : public eng::Behaviour {
public:
    static constexpr int kSize = 1500;
    static constexpr const char* kFileName = "CameraScreenShot.png";

    /// Draws the camera into the square target and writes the file; false (one log line) when it could not.
    bool TakeScreenshot();
    /// Where the file goes.
    static std::string FilePath();

protected:
    void Start() override;
    void Update() override;

private:
    eng::Ref<eng::Camera> camera_;
};

} // namespace game
