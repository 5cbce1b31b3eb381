/*
 * Queues screenshot requests and serves them from the engine's afterRender event. Request only
 * stores a path and callback; when the event fires, one framebuffer read supplies the image for
 * all waiting requests. Scene shots use the same queue: a scene load adds a numbered request,
 * which is written after the next render.
 */
#include "engine/testing/screenshotter.h"

#include <cctype>
#include <cstdio>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/render/graphics_device.h"
#include "engine/render/png_codec.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene_manager.h"

namespace eng {
namespace {

/// A scene name as a file name part: letters, digits, '-' and '_' kept, anything else becomes '_'.
std::string FileSafe(const std::string& name) {
    std::string out = name;
    // Works byte by byte, so "Level 1/b" becomes "Level_1_b". The cast is needed because isalnum
    // is undefined for negative char values.
    for (char& c : out)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
    return out.empty() ? "_" : out;
}

} // namespace

Screenshotter::Screenshotter(Engine& engine) : engine_(engine) {
    renderToken_ = engine_.afterRender.Subscribe([this] { OnAfterRender(); });
}

Screenshotter::~Screenshotter() {
    // The subscribed callbacks hold this object's address, so they must be removed before it goes
    // away.
    engine_.afterRender.Unsubscribe(renderToken_);
    if (sceneSubscribed_) SceneManager::sceneLoaded.Unsubscribe(sceneToken_);
}

void Screenshotter::Request(std::string path, Done done) {
    pending_.push_back({std::move(path), std::move(done)});
}

void Screenshotter::EnableSceneShots(std::string folder) {
    sceneFolder_ = std::move(folder);
    // A second call only changes the folder; another subscription would request two shots per
    // load. The numbering continues.
    if (sceneSubscribed_) return;
    sceneSubscribed_ = true;
    sceneToken_ = SceneManager::sceneLoaded.Subscribe([this](Scene& scene, LoadSceneMode) {
        char number[16];
        // Counts up before printing, so the first file starts with "001_".
        std::snprintf(number, sizeof number, "%03d_", ++sceneShots_);
        Request(DataFolder::Join(sceneFolder_, number + FileSafe(scene.name()) + ".png"));
    });
}

bool Screenshotter::CaptureScreen(Engine& engine, Image& out) {
    GraphicsDevice* device = engine.device();
    if (!device || engine.screenWidth() <= 0 || engine.screenHeight() <= 0) return false;
    out.Resize(0, 0, PixelFormat::RGB24);
    // Drawing may have left another target bound, so the screen is bound before its pixels are
    // read.
    device->BindScreen();
    return device->ReadScreenPixels(0, 0, engine.screenWidth(), engine.screenHeight(), out);
}

bool Screenshotter::WriteImage(const std::string& path, const Image& image, std::string* error) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty() && !Files::CreateDirectories(parent.string())) {
        if (error) *error = "cannot create folder " + parent.string();
        return false;
    }
    return SavePng(path, image, {}, error);
}

void Screenshotter::OnAfterRender() {
    if (pending_.empty()) return;
    std::vector<Request_> requests;
    // Emptying the queue first lets a callback call Request without disturbing the loop below; its
    // request waits for the next render.
    requests.swap(pending_);
    std::string error;
    const bool captured = CaptureScreen(engine_, frame_);
    if (!captured) error = "cannot read the framebuffer";
    for (Request_& r : requests) {
        // Starts with the capture error, so a failed read reaches each callback with its reason
        // and no file is attempted.
        std::string writeError = error;
        const bool ok = captured && WriteImage(r.path, frame_, &writeError);
        if (!ok) Log::Warning("screenshot %s not written: %s", r.path.c_str(), writeError.c_str());
        if (r.done) r.done(ok, writeError);
    }
}

} // namespace eng
