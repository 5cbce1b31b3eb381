#pragma once
// TextureUploader: puts pictures on the GPU from a thread of its own, through a second GL context that
// shares the window's textures. A large picture's upload (the driver allocates, clears and copies; several
// milliseconds for a full-screen picture on a software rasteriser) then never lands in a frame of the main
// thread, which only takes the finished textures.
//
//     auto uploader = eng::TextureUploader::Create(window);   // nullptr: upload on the main thread instead
//     const uint64_t id = uploader->Post(std::move(image));
//     ...
//     for (auto& done : uploader->TakeFinished())             // on the main thread, once a frame
//         Use(done.id, done.texture);                          // nullptr texture: the upload failed
//
// Create on the main thread with the window's context current; destroy it there too, before the window.
// Pictures are uploaded in the order they were posted; the destructor drops those not yet started.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace eng {

class SharedGlContext;
class Window;

class TextureUploader {
public:
    /// A finished upload, on the main thread.
    struct Finished {
        uint64_t id = 0;
        std::shared_ptr<Texture> texture; // nullptr when the driver refused the picture
    };

    /// The uploader and its thread; nullptr (with a log line) when the driver cannot give that thread a
    /// context sharing the window's.
    static std::unique_ptr<TextureUploader> Create(Window& window);
    ~TextureUploader();
    TextureUploader(const TextureUploader&) = delete;
    TextureUploader& operator=(const TextureUploader&) = delete;

    /// Queues the picture (an empty one fails); the id comes back with its texture from TakeFinished.
    uint64_t Post(Image image);
    /// The uploads finished since the last call, in the order they were posted. Main thread only.
    std::vector<Finished> TakeFinished();

private:
    struct Job {
        uint64_t id = 0;
        Image image;
    };
    struct Done {
        uint64_t id = 0;
        uint32_t glName = 0;
        int width = 0;
        int height = 0;
        PixelFormat format = PixelFormat::RGBA32;
    };

    explicit TextureUploader(std::unique_ptr<SharedGlContext> context);
    /// The thread: makes the context current, tells Create whether that worked, then uploads until stopped.
    void Run();

    std::unique_ptr<SharedGlContext> context_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::vector<Done> done_;
    uint64_t nextId_ = 1;
    bool stopping_ = false;
    bool started_ = false;
    bool startedOk_ = false;
    std::thread thread_;
};

} // namespace eng
