/*
 * Composes the framed picture pixel by pixel in memory. Merge and FramedPhotoCache::Make each
 * bring the photo to the fixed size and refuse a frame that is too small, then pass both to
 * MergeScaled. MergeScaled checks nothing itself, so a new caller must do the same first. Make
 * differs from Merge in keeping its two inputs between calls, each under its own key.
 */
#include "game/photo/framed_photo.h"

#include "engine/base/log.h"
#include "engine/render/texture_scale.h"

namespace game {

bool FramedPhoto::FrameFits(int frameWidth, int frameHeight) {
    return frameWidth >= kPhotoWidth && frameHeight >= kPhotoHeight;
}

// A 1040 x 800 frame gives (520 - 460, 400 - 340) = (60, 60). Each half is cut separately, so a
// width of 921 gives 0. Sizes that pass FrameFits never give a negative offset.
std::pair<int, int> FramedPhoto::Offset(int frameWidth, int frameHeight) {
    return {frameWidth / 2 - kPhotoWidth / 2, frameHeight / 2 - kPhotoHeight / 2};
}

eng::Color32 FramedPhoto::Blend(eng::Color32 frame, eng::Color32 canvas) {
    const eng::Color f = frame.ToColor();
    eng::Color c = canvas.ToColor();
    // With frame alpha 0.75 over an opaque photo, the photo's share drops from 1 to 0.25 and the
    // sum stays at 1.
    if (f.a + c.a > 1) c.a = 1 - f.a;
    return eng::Color32::From({f.r * f.a + c.r * c.a, f.g * f.a + c.g * c.a, f.b * f.a + c.b * c.a, f.a + c.a});
}

eng::Image FramedPhoto::MergeScaled(const eng::Image& photo, const eng::Image& frame) {
    const int fw = frame.width(), fh = frame.height();
    const auto [ox, oy] = Offset(fw, fh);
    eng::Image canvas(fw, fh, eng::PixelFormat::RGBA32); // transparent black
    // The photo has to be in place before the next loop, which reads the canvas back as the lower
    // layer. The border around it stays transparent, so only the frame counts there.
    for (int y = 0; y < kPhotoHeight; ++y)
        for (int x = 0; x < kPhotoWidth; ++x)
            canvas.SetPixel32(ox + x, oy + y, photo.GetPixel32(x, y));
    for (int y = 0; y < fh; ++y)
        for (int x = 0; x < fw; ++x)
            canvas.SetPixel32(x, y, Blend(frame.GetPixel32(x, y), canvas.GetPixel32(x, y)));
    return canvas;
}

std::optional<eng::Image> FramedPhoto::Merge(const eng::Image& photo, const eng::Image& frame) {
    if (photo.empty()) {
        eng::Log::Warning("framed photo: no photo pixels");
        return std::nullopt;
    }
    if (!FrameFits(frame.width(), frame.height())) {
        eng::Log::Warning("framed photo: a frame of %d x %d cannot hold a %d x %d photo", frame.width(), frame.height(),
                          kPhotoWidth, kPhotoHeight);
        return std::nullopt;
    }
    // BilinearScale changes its image in place, so it works on a copy and the caller's photo keeps
    // its size.
    eng::Image scaled = photo;
    if (scaled.width() != kPhotoWidth || scaled.height() != kPhotoHeight)
        eng::BilinearScale(scaled, kPhotoWidth, kPhotoHeight);
    return MergeScaled(scaled, frame);
}

std::optional<eng::Image> FramedPhotoCache::Make(const std::string& photoName, const Reader& readPhoto, int frameIndex,
                                                 const Reader& readFrame) {
    if (currentSaveTexture_ != photoName) {
        ++photoReads_;
        std::optional<eng::Image> photo = readPhoto();
        if (!photo || photo->empty()) {
            eng::Log::Warning("framed photo: cannot read the photo %s", photoName.c_str());
            return std::nullopt;
        }
        if (photo->width() != FramedPhoto::kPhotoWidth || photo->height() != FramedPhoto::kPhotoHeight)
            eng::BilinearScale(*photo, FramedPhoto::kPhotoWidth, FramedPhoto::kPhotoHeight);
        // The pixels and their name change only after a successful read, so a failed one leaves
        // the old pair matching and the next call tries again.
        saveTexture_ = std::move(*photo);
        currentSaveTexture_ = photoName;
    }
    // A new photo is already stored by now, so if the frame fails, a retry with the same photo
    // name reads only the frame.
    if (lastFrameIndex_ != frameIndex) {
        ++frameReads_;
        std::optional<eng::Image> frame = readFrame();
        if (!frame || !FramedPhoto::FrameFits(frame->width(), frame->height())) {
            eng::Log::Warning("framed photo: frame %d is missing or smaller than %d x %d", frameIndex,
                              FramedPhoto::kPhotoWidth, FramedPhoto::kPhotoHeight);
            return std::nullopt;
        }
        frameColorArray_ = std::move(*frame);
        lastFrameIndex_ = frameIndex;
    }
    return FramedPhoto::MergeScaled(saveTexture_, frameColorArray_);
}

// Resets both keys along with the pixels, since a key left behind would make Make merge an empty
// image. The read counters keep counting.
void FramedPhotoCache::Clear() {
    currentSaveTexture_ = "z";
    saveTexture_ = {};
    lastFrameIndex_ = -2;
    frameColorArray_ = {};
}

} // namespace game
