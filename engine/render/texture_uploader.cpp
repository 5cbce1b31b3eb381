/*
 * Runs a worker thread that turns posted images into GL textures through a second, shared context.
 * Post queues a job and wakes Run, which uploads outside the lock and records the GL name;
 * TakeFinished swaps those records out and wraps them as Texture objects. mutex_ guards both
 * queues and the flags, and one condition variable carries the start handshake, new work and the
 * stop request.
 */
#include "engine/render/texture_uploader.h"

#include <GLES3/gl3.h>

#include "engine/base/log.h"
#include "engine/platform/window.h"

namespace eng {

TextureUploader::TextureUploader(std::unique_ptr<SharedGlContext> context) : context_(std::move(context)) {}

std::unique_ptr<TextureUploader> TextureUploader::Create(Window& window) {
    std::unique_ptr<SharedGlContext> context = SharedGlContext::Create(window);
    if (!context) return nullptr; // Create logged
    std::unique_ptr<TextureUploader> uploader(new TextureUploader(std::move(context)));
    // The raw pointer stays valid because the destructor joins the thread before the members go.
    uploader->thread_ = std::thread([u = uploader.get()] { u->Run(); });
    std::unique_lock lock(uploader->mutex_);
    uploader->wake_.wait(lock, [&] { return uploader->started_; });
    if (uploader->startedOk_) return uploader;
    // The destructor locks mutex_ itself, so this thread must not hold it by then.
    lock.unlock();
    return nullptr; // the destructor joins the thread and deletes the context
}

TextureUploader::~TextureUploader() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Drops waiting jobs only; one already uploading still reaches done_, which is read after
        // the join.
        jobs_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
    for (const Done& d : done_) // finished but never taken: the shared names go with this context's help
        if (d.glName != 0) glDeleteTextures(1, &d.glName);
    context_.reset(); // current nowhere now
}

uint64_t TextureUploader::Post(Image image) {
    uint64_t id = 0;
    {
        std::lock_guard lock(mutex_);
        id = nextId_++;
        jobs_.push_back({id, std::move(image)});
    }
    wake_.notify_one();
    return id;
}

std::vector<TextureUploader::Finished> TextureUploader::TakeFinished() {
    std::vector<Done> done;
    {
        std::lock_guard lock(mutex_);
        // The swap keeps the lock short, and the textures are wrapped outside it.
        done.swap(done_);
    }
    std::vector<Finished> finished;
    finished.reserve(done.size());
    for (const Done& d : done)
        finished.push_back({d.id, d.glName != 0 ? Texture::Adopt(d.glName, d.width, d.height, d.format) : nullptr});
    return finished;
}

void TextureUploader::Run() {
    // A GL context is current per thread, so this has to run here and not in Create.
    const bool ok = context_->MakeCurrent();
    {
        std::lock_guard lock(mutex_);
        started_ = true;
        startedOk_ = ok;
    }
    wake_.notify_all();
    if (!ok) return;
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) break;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Size and format are copied before the image is released; glName 0 marks failure, also
        // for an empty image.
        Done done{job.id, 0, job.image.width(), job.image.height(), job.image.format()};
        if (!job.image.empty()) done.glName = Texture::MakeGlTextureInCurrentContext(job.image);
        if (job.image.width() > 0 && done.glName == 0)
            Log::Warning("TextureUploader: the driver refused a %dx%d picture (GL error 0x%x)", job.image.width(),
                         job.image.height(), glGetError());
        // The texture is complete before the main thread's context sees it.
        glFinish();
        job.image = Image(); // the pixels are freed here, not on the main thread
        {
            std::lock_guard lock(mutex_);
            done_.push_back(done);
        }
    }
    SharedGlContext::Release();
}

} // namespace eng
