#pragma once
// ClothesMask: the garment canvas, the flat picture of the garment the player is making. The pattern scene
// creates it from the garment template the child wears (AtlasRegionLoader::atlasHolder); it then lives on,
// with everything placed on it, through the decorate, wardrobe, photo and gallery scenes and the mini-games
// laid over them, and any other scene destroys it (the next pattern scene starts a new garment). A second
// canvas (the pattern scene entered again) destroys itself, so the older one and its pieces survive.
//
// Its layers, bottom to top: the garment's own pieces (drawn as a guide while editing, plain while being
// photographed), the cloth material over the body and the sleeves, the placed colour and texture pieces, the
// pattern pieces, the decorations, the shading layer, and the placement frame of the pattern scene. The
// material and the placed pieces are clipped to the body and sleeve shapes by two masking materials
// (maskMaterial_Body, maskMaterial_Hand).
//
//     ClothesMask* canvas = ClothesMask::instance;
//     canvas->OnSaveClothesSuccess.Subscribe(this, [this] { GoOn(); });
//     canvas->SaveClothes();                  // over several frames; both notifications always arrive
//
// SaveClothes photographs the canvas into a temporary render target, reads it back through a pixel buffer a
// frame later, cuts it into the garment's pieces (colour from the photograph, alpha from the piece) and an
// icon, encodes the PNGs on the engine's worker threads and writes them atomically on a background writer
// into "SaveClothes"/<kind> and "SaveIcons"/<kind>. A write that fails is logged and leaves the files there
// were; the save still ends with both notifications, so the player is never stuck.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/routine.h"
#include "engine/platform/background_writer.h"
#include "engine/render/image.h"
#include "engine/render/pixel_readback.h"
#include "engine/scene/behaviour.h"
#include "game/character/skeleton_atlas_asset_holder.h"
#include "game/workshop/clothes_save_format.h"

namespace eng {
class Camera;
class Material;
class RawImage;
class RectTransform;
class Scene;
class Sprite;
class Texture;
class Transform;
class UIImage;
enum class LoadSceneMode;
} // namespace eng

namespace game {

class PatternInteractController;

/// The layers of the garment canvas.
enum class ClothesMaskType { Texture = 0, Pattern = 1, Draw = 2, Decorate = 3 };

/// One placed copy of a piece (a record; nothing reads it back).
struct PatternData {
    std::shared_ptr<eng::Sprite> patternSprite;
    float patternEulerAngle = 0;
    eng::Vec2 patternOffset;
    int patternSize = 0;
};

class ClothesMask : public eng::Behaviour {
public:
    static inline ClothesMask* instance = nullptr;
    /// Where the canvas stands in the editing scenes and out of view in the others (canvas units).
    static constexpr eng::Vec2 kEditPosition{-250, 0};
    static constexpr eng::Vec2 kHiddenPosition{-2470, 0};
    static constexpr const char* kActiveForCapturing = "_ActiveForCapturing";
    /// The object layer of the canvas, the only one its capture camera draws.
    static constexpr int kCaptureLayer = 30;

    // ---- parts set up by the scene ----
    eng::Ref<PatternInteractController> patternInteractController;
    eng::Ref<eng::Transform> textureContainer, patternContainer, decorateContainer;
    eng::Ref<eng::UIImage> materialImage_Body, materialImage_Hand;
    eng::Ref<eng::UIImage> selfImage_Body, selfImage_LeftHand, selfImage_RightHand;
    eng::Ref<eng::UIImage> shadowLayerImage_Body, shadowLayerImage_LeftHand, shadowLayerImage_RightHand;
    eng::Ref<eng::RawImage> bodyImage_Finish, leftHandImage_Finish, rightHandImage_Finish;
    /// The rectangle of the whole flat layout (the hand mask lies over it).
    eng::Ref<eng::RectTransform> layoutArea;

    // ---- what is placed (kept with the canvas across scenes) ----
    std::vector<eng::Ref<eng::UIImage>> patternImageList;
    std::vector<PatternData> patternDataList;
    std::vector<ClothesMaskType> undoList;

    // ---- the garment ----
    std::string targetTexture = "_MainTex";
    std::shared_ptr<SkeletonAtlasAssetHolder> atlasHolder;
    bool clothesHasHand = false;
    CaptureWindowSize safeAreaSize;
    float safeScaleRatio = 1;
    std::shared_ptr<eng::Texture> drawingTexture_Body;
    std::vector<uint8_t> pixels_Body;
    int texWidth_Body = 0, texHeight_Body = 0;
    /// The masking materials: pieces inside the body, inside the sleeves.
    std::shared_ptr<eng::Material> maskMaterial_Body, maskMaterial_Hand;

    // ---- the last capture ----
    eng::Image screenshotColorArray;
    int captureWidth = 0, captureHeight = 0, targetImageWidth = 0, targetImageHeight = 0;

    /// Raised at the end of a save: the garment has been photographed, then its files are written (or failed).
    eng::Event<> OnScreenshotClothesSuccess;
    eng::Event<> OnSaveClothesSuccess;

    /// Photographs the canvas and writes the garment's files (a routine of its own; nothing while one runs).
    void SaveClothes();
    bool saving() const { return saving_; }
    /// Switches the placement frame off for one frame (a press on UI over the canvas).
    void SetInteractForUI();
    /// The garment's own pieces drawn as a guide (0) or plain for a photograph (1).
    void SetActiveForCapturing(float value);
    /// The writes of the last save that failed (0 when all reached the disk).
    int failedWrites() const { return failedWrites_.load(); }
    /// Waits until every file asked for is on disk (tests, benchmarks).
    void FlushWrites() { writer_->Flush(); }

    /// Main-thread milliseconds of each frame of the last save (the benchmark's figures), without the GL
    /// render of the captures, which lastSaveRenderMs gives per frame.
    const std::vector<double>& lastSaveFrameMs() const { return frameMs_; }
    const std::vector<double>& lastSaveRenderMs() const { return renderMs_; }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct PendingFile;

    void OnSceneLoaded(eng::Scene& scene, eng::LoadSceneMode mode);
    void CreateSaveFolders() const;
    void LoadClothes();
    void LayOutSleeve(eng::UIImage* image, eng::UIImage* shadow, const std::shared_ptr<eng::Texture>& texture,
                      eng::Vec2 position, float angle);
    void BuildMasks();
    void SetCanvasScale(float scale);
    /// Puts the masking materials' rectangles where the body and the flat layout are in the world now.
    void FollowMasks();
    void PlaceAt(eng::Vec2 position, bool canInteract);

    eng::Routine SaveRoutine();
    /// Renders the canvas's camera into a temporary target and queues the read of a w x h window.
    bool StartCapture(int w, int h);
    /// Collects the queued capture into screenshotColorArray.
    void CollectCapture();
    /// Encodes `image` on a worker thread and writes it to `path` on the background writer.
    void WriteFile(const std::string& folderName, const std::string& fileName, const eng::Image& image);
    std::string KindName() const;
    void MarkFrame();

    void MakeCaptureCamera();

    bool saving_ = false;
    /// Photographs the canvas alone (a scene's own camera would also draw the scene's world behind it).
    eng::Ref<eng::Camera> captureCamera_;
    eng::EventToken sceneToken_ = 0;
    eng::PixelReadback readback_;
    /// Shared with the encoding jobs, which may outlive the canvas.
    std::shared_ptr<eng::BackgroundWriter> writer_ = std::make_shared<eng::BackgroundWriter>();
    std::shared_ptr<std::atomic<int>> encodesRunning_ = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<int>> encodeFailures_ = std::make_shared<std::atomic<int>>(0);
    std::atomic<int> failedWrites_{0};
    std::vector<double> frameMs_, renderMs_;
    double frameStart_ = 0;
    double frameRenderMs_ = 0;
    /// CPU copies of the garment's pieces, read back once per garment.
    eng::Image bodyPixels_, leftPixels_, rightPixels_, basePixels_;
};

} // namespace game
