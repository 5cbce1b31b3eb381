#pragma once
// Screenshotter: writes rendered frames of the running Engine to PNG files. A request is served in the
// next frame, from the engine's afterRender hook (after everything is drawn, before the frame is
// presented), so the file shows exactly what the player sees in that frame. With scene shots on, every
// scene load (single or additive) writes "NNN_SceneName.png" into a folder, numbered from 001 in load
// order.
//
//     eng::Screenshotter shots(engine);
//     shots.EnableSceneShots("build/shots");
//     shots.Request("build/shots/menu.png", [](bool ok, const std::string& error) { ... });
//
// Missing folders are created. A file that cannot be written is reported to the request's callback (and
// logged once); nothing else changes.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/render/image.h"

namespace eng {

class Engine;

class Screenshotter {
public:
    using Done = std::function<void(bool ok, const std::string& error)>;

    explicit Screenshotter(Engine& engine);
    ~Screenshotter();
    Screenshotter(const Screenshotter&) = delete;
    Screenshotter& operator=(const Screenshotter&) = delete;

    /// Writes the next rendered frame to `path`; `done` is called once the file is written or has failed.
    void Request(std::string path, Done done = {});
    /// Writes a screenshot into `folder` at every scene load from now on.
    void EnableSceneShots(std::string folder);
    /// Requests not yet served.
    size_t pendingCount() const { return pending_.size(); }
    /// Scene shots requested so far.
    int sceneShotCount() const { return sceneShots_; }

    /// Reads the engine's current framebuffer (RGB, rows from the bottom) into `out`.
    static bool CaptureScreen(Engine& engine, Image& out);
    /// Writes `image` as PNG to `path`, creating missing folders; false with *error set on failure.
    static bool WriteImage(const std::string& path, const Image& image, std::string* error);

private:
    struct Request_ {
        std::string path;
        Done done;
    };
    void OnAfterRender();

    Engine& engine_;
    std::vector<Request_> pending_;
    std::string sceneFolder_;
    int sceneShots_ = 0;
    EventToken renderToken_ = 0;
    EventToken sceneToken_ = 0;
    bool sceneSubscribed_ = false;
    Image frame_{0, 0, PixelFormat::RGB24};
};

} // namespace eng
