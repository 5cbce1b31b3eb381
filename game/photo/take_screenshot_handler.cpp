/*
 * Renders the camera on the same game object into an off-screen square target when Space goes down
 * and saves the pixels as a PNG. Start looks the camera up and Update polls the key; without a
 * camera or a target, TakeScreenshot returns false before it changes anything.
 */
#include "game/photo/take_screenshot_handler.h"

#include <memory>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/data_folder.h"
#include "engine/render/camera.h"
#include "engine/render/png_codec.h"
#include "engine/render/render_target.h"
#include "engine/scene/game_object.h"

namespace game {

void TakeScreenshotHandler::Start() {
    camera_ = gameObject()->GetComponent<eng::Camera>();
}

void TakeScreenshotHandler::Update() {
    if (eng::Input::GetKeyDown(eng::Key::Space)) TakeScreenshot();
}

std::string TakeScreenshotHandler::FilePath() {
    return eng::DataFolder::Join(eng::DataFolder::Path(), kFileName);
}

bool TakeScreenshotHandler::TakeScreenshot() {
    eng::Camera* camera = camera_.get();
    std::shared_ptr<eng::RenderTarget> target = camera ? eng::RenderTarget::Create(kSize, kSize, true) : nullptr;
    if (!target) return false;
    std::shared_ptr<eng::RenderTarget> before = camera->targetTexture;
    camera->targetTexture = target;
    camera->Render();
    eng::Image picture(0, 0, eng::PixelFormat::RGBA32);
    const bool read = target->ReadPixels(0, 0, kSize, kSize, picture);
    // The camera gets its earlier target back before the result is checked, so a failed read or
    // write does not leave it drawing into the square picture.
    camera->targetTexture = before;
    std::string error;
    if (!read || !eng::SavePng(FilePath(), picture, {}, &error)) {
        eng::Log::Warning("TakeScreenshotHandler: %s could not be written %s", kFileName, error.c_str());
        return false;
    }
    eng::Log::Info("Saved %s", kFileName);
    return true;
}

} // namespace game
