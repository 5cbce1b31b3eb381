#pragma once
// FramedPhoto: the picture the gallery saves and shares, a photo laid inside a decorative frame. The photo is
// scaled to 920 x 680 (bilinear), centred on a transparent canvas of the frame's size and the frame is blended
// over it: where the frame is opaque it wins, where it is clear the photo shows. Frames smaller than the photo
// are refused (the caller falls back to the default frame).
//
//     FramedPhotoCache cache;
//     std::optional<eng::Image> framed = cache.Make(photoName, readPhoto, frameIndex, readFrame);
//
// The cache keeps the scaled photo while the photo name stays and the frame's pixels while the frame index
// stays, so saving and then sharing the same framed photo reads each file once.
#include <functional>
#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/render/image.h"

namespace game {

struct FramedPhoto {
    /// The size the photo is scaled to before it goes into its frame.
    static constexpr int kPhotoWidth = 920;
    static constexpr int kPhotoHeight = 680;

    /// Whether a frame of this size can hold the photo (at least 920 x 680).
    static bool FrameFits(int frameWidth, int frameHeight);
    /// Where the photo's bottom-left corner sits on a frame of that size: (fw/2 - 460, fh/2 - 340), halves
    /// cut toward zero.
    static std::pair<int, int> Offset(int frameWidth, int frameHeight);
    /// The frame pixel laid over a canvas pixel: when the two alphas add up to more than 1 the canvas's is
    /// first cut to 1 - frame alpha; the result is (F.rgb x F.a + C.rgb x C.a, F.a + C.a).
    static eng::Color32 Blend(eng::Color32 frame, eng::Color32 canvas);
    /// `photo` (any size; scaled to 920 x 680) centred in `frame` and blended; an RGBA image of the frame's
    /// size. Nothing (one log line) for an empty photo or a frame that does not fit.
    static std::optional<eng::Image> Merge(const eng::Image& photo, const eng::Image& frame);
    /// The same with a photo already 920 x 680.
    static eng::Image MergeScaled(const eng::Image& photo920x680, const eng::Image& frame);
};

/// The gallery's merge with its two caches (the scaled photo by photo name, the frame pixels by frame index).
class FramedPhotoCache {
public:
    using Reader = std::function<std::optional<eng::Image>()>;

    /// The framed photo of `photoName` in frame `frameIndex`; the readers run only when their key changed.
    /// Nothing (one log line) when a reader fails or the frame does not fit; the caches then stay as they were.
    std::optional<eng::Image> Make(const std::string& photoName, const Reader& readPhoto, int frameIndex,
                                   const Reader& readFrame);
    /// Forgets both (a deleted photo's name may come back with other pixels).
    void Clear();

    /// How often each reader ran (tests read them).
    int photoReads() const { return photoReads_; }
    int frameReads() const { return frameReads_; }

private:
    /// The photo name the scaled photo was made for ("z": none yet).
    std::string currentSaveTexture_ = "z";
    eng::Image saveTexture_;
    /// The frame index whose pixels are held (-2: none yet).
    int lastFrameIndex_ = -2;
    eng::Image frameColorArray_;
    int photoReads_ = 0;
    int frameReads_ = 0;
};

} // namespace game
