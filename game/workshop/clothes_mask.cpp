/*
 * Keeps one garment canvas alive across scenes, shows the chosen garment on it with masks that
 * clip what is placed there, and saves the result as PNG pieces plus an icon. Start loads the
 * garment and picks the display scale; each scene load then moves, keeps or destroys the canvas. A
 * save is a routine spread over many frames: it renders the canvas through a private camera,
 * collects the pixels a frame later, cuts out a piece and hands it to a worker for encoding. The
 * pixel copies made while loading serve both the masks and the cutting, so they must stay
 * unchanged while a save runs.
 */
#include "game/workshop/clothes_mask.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/assets/asset_system.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/clock.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/render/png_codec.h"
#include "engine/render/render_target.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_image.h"
#include "game/character/atlas_region_loader.h"
#include "game/core/game_data_state.h"
#include "game/core/game_manager.h"
#include "game/workshop/pattern_interact_controller.h"

namespace game {
namespace {

/// What a loaded scene does to the canvas.
enum class SceneEffect { Edit, Show, Hide, Keep, Destroy };

// Scenes are matched by exact name, and a name not listed here destroys the canvas, so a new scene
// that should preserve the work has to be added. Keep differs from Hide in that position and
// interaction stay as they were.
SceneEffect EffectOf(const std::string& scene) {
    if (scene == "PatternScene") return SceneEffect::Edit;
    if (scene == "DecorateScene") return SceneEffect::Show;
    if (scene == "WardRobeScene" || scene == "PhotoScene" || scene == "GalleryScene") return SceneEffect::Hide;
    if (scene == "Matching" || scene == "CarDelivery" || scene == "Cleanning" || scene == "Design" ||
        scene == "SkeinCatching")
        return SceneEffect::Keep;
    return SceneEffect::Destroy;
}

// Climbs to the topmost parent; a null object gives null, and an object without a parent is its
// own root.
eng::GameObject* RootOf(eng::GameObject* go) {
    while (go && go->parent())
        go = go->parent();
    return go;
}

/// Canvas units kept free above and below the garment when the screen is too short for its frame.
constexpr float kScreenMargin = 12;

double NowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

/// The sleeves' alpha laid into a picture of the flat layout (size W x H, centre in the middle), as they lie on
/// the canvas: the hand mask's picture.
void LaySleeve(eng::Image& layout, const eng::Image& sleeve, eng::Vec2 offset, float angle) {
    if (sleeve.empty()) return;
    // Works backwards: each layout pixel is turned by the opposite angle into the sleeve's own
    // frame and takes the nearest texel there, so rotation leaves no holes. At 90 degrees a pixel
    // 10 rows above the centre reads the texel 10 columns to the right of the sleeve's centre.
    const float a = angle * 3.1415927f / 180.0f, s = std::sin(a), c = std::cos(a);
    const int W = layout.width(), H = layout.height(), w = sleeve.width(), h = sleeve.height();
    // Half the diagonal bounds the sleeve at any angle, with one pixel spare for rounding: a 30 x
    // 40 sleeve reaches 26 pixels. The clamps below confine the loops to the layout, and a sleeve
    // lying wholly outside it leaves them empty.
    const float reach = 0.5f * std::sqrt(float(w * w + h * h)) + 1;
    const float cx = float(W - 1) * 0.5f + offset.x, cy = float(H - 1) * 0.5f + offset.y;
    const int x0 = std::max(0, int(cx - reach)), x1 = std::min(W - 1, int(cx + reach));
    const int y0 = std::max(0, int(cy - reach)), y1 = std::min(H - 1, int(cy + reach));
    for (int y = y0; y <= y1; ++y) {
        uint8_t* row = layout.Row(y);
        for (int x = x0; x <= x1; ++x) {
            const float px = float(x) - cx, py = float(y) - cy;
            const int i = int(std::lround(c * px + s * py + float(w - 1) * 0.5f));
            const int j = int(std::lround(-s * px + c * py + float(h - 1) * 0.5f));
            if (i < 0 || j < 0 || i >= w || j >= h) continue;
            const uint8_t alpha = sleeve.Row(j)[size_t(i) * 4 + 3];
            uint8_t* dst = row + size_t(x) * 4;
            dst[0] = dst[1] = dst[2] = 255;
            // Taking the larger alpha lets the second sleeve overlap the first without its
            // transparent texels erasing what is already there.
            dst[3] = std::max(dst[3], alpha);
        }
    }
}

std::shared_ptr<eng::Material> MakeMaterial(eng::BuiltinShader shader) {
    // Without a current graphics device the result is null, so callers have to cope with a missing
    // material; BuildMasks stops in that case.
    const eng::GraphicsDevice* device = eng::GraphicsDevice::current();
    return device ? device->CreateMaterial(shader) : nullptr;
}

/// A scratch texture of GameManager holding `image` (created on first use, resized after).
std::shared_ptr<eng::Texture> KeepInScratch(std::shared_ptr<eng::Texture>& scratch, const eng::Image& image) {
    // The parameter is a reference to the owner's pointer, so a texture created here stays with
    // the owner. Later calls upload into that same texture object, which means whoever shares the
    // pointer sees the new picture.
    if (!scratch)
        scratch = eng::Texture::FromImage(image);
    else
        scratch->Upload(image);
    return scratch;
}

} // namespace

/// A PNG waiting for its worker thread: the pixels, where they go, and where to report.
struct ClothesMask::PendingFile {
    // The job owns these pixels through a shared pointer, independent of the image the caller goes
    // on to reuse.
    eng::Image image;
    std::string path;
};

// ---- creation and scenes ----

void ClothesMask::Awake() {
    // Subscribing comes before the duplicate check, so a rejected canvas is subscribed too;
    // OnSceneLoaded ignores it and OnDestroy removes the subscription.
    sceneToken_ = eng::SceneManager::sceneLoaded.Subscribe(
        this, [this](eng::Scene& scene, eng::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
    if (instance && instance != this) {
        // The older canvas, with everything placed on it, stays.
        eng::Destroy(RootOf(gameObject()));
        return;
    }
    instance = this;
    eng::GameObject* root = RootOf(gameObject());
    // The capture camera draws this layer alone, so the root's layer and the camera's cullingMask
    // have to use the same constant.
    root->layer = kCaptureLayer;
    eng::DontDestroyOnLoad(root);
    MakeCaptureCamera();
    CreateSaveFolders();
}

void ClothesMask::MakeCaptureCamera() {
    // The camera is a separate root object that also survives scene loads, which is why OnDestroy
    // has to destroy it explicitly. Its fully transparent background leaves alpha 0 wherever
    // nothing is drawn, as the cut-out pieces need.
    eng::GameObject* go = eng::GameObject::Create("ClothesMaskCaptureCamera");
    auto* camera = go->AddComponent<eng::Camera>();
    camera->cullingMask = 1u << kCaptureLayer;
    camera->backgroundColor = {0, 0, 0, 0};
    camera->SetEnabled(false); // it draws only when asked to (Render)
    eng::DontDestroyOnLoad(go);
    captureCamera_ = camera;
}

void ClothesMask::Start() {
    // A duplicate rejected in Awake must not load a garment or change any scale.
    if (instance != this) return;
    LoadClothes();
    SetActiveForCapturing(0);
    safeAreaSize = ClothesSaveFormat::SafeAreaSize(eng::Input::screenWidth(), eng::Input::screenHeight());
    // Without a garment the border is zero, which also skips the wide-screen correction and its
    // division by border.y.
    const Vector2Int border = atlasHolder ? atlasHolder->borderSizeDelta : Vector2Int{};
    safeScaleRatio = ClothesSaveFormat::SafeScaleRatio(safeAreaSize, border.x, border.y);
    // On screens wider than 2:1 the canvas is shorter than the capture window: the garment is shown smaller
    // so it stays whole on screen (the files are made at scale 1 whatever the display scale).
    if (eng::Input::screenWidth() > 0 && border.y > 0) {
        // The canvas has a fixed reference width, so its height follows the screen's shape: on a
        // 2500 x 1000 screen it is 0.4 of that width. If the canvas came out 800 units high and
        // the border were 1000, the limit would be (800 - 24) / 1000 = 0.776. Taking the minimum
        // means this step can only shrink the garment.
        const float canvasHeight = ClothesSaveFormat::kReferenceCanvasWidth * float(eng::Input::screenHeight()) /
                                   float(eng::Input::screenWidth());
        safeScaleRatio = std::min(safeScaleRatio, (canvasHeight - 2 * kScreenMargin) / float(border.y));
    }
    SetCanvasScale(safeScaleRatio);
}

void ClothesMask::OnDestroy() {
    if (eng::Camera* camera = captureCamera_.get()) eng::Destroy(camera->gameObject());
    // The subscribed callback captures this object, so it has to be removed before the object goes
    // away.
    if (sceneToken_) eng::SceneManager::sceneLoaded.Unsubscribe(sceneToken_);
    sceneToken_ = 0;
    // A duplicate being destroyed must leave the surviving canvas registered, so the pointer is
    // cleared only by its owner.
    if (instance == this) instance = nullptr;
}

void ClothesMask::OnSceneLoaded(eng::Scene& scene, eng::LoadSceneMode) {
    if (instance != this) return;
    switch (EffectOf(scene.name())) {
    case SceneEffect::Edit:
        PlaceAt(kEditPosition, true);
        break;
    case SceneEffect::Show:
        PlaceAt(kEditPosition, false);
        break;
    case SceneEffect::Hide:
        PlaceAt(kHiddenPosition, false);
        break;
    case SceneEffect::Keep:
        break;
    case SceneEffect::Destroy:
        eng::Destroy(RootOf(gameObject()));
        break;
    }
}

// The canvas outlives the scene it came from, so it is bound again to the current main camera at
// each placement. Hiding is just a move to another position: the object stays active and keeps
// everything placed on it.
void ClothesMask::PlaceAt(eng::Vec2 position, bool canInteract) {
    if (eng::GameObject* root = RootOf(gameObject()))
        if (auto* canvas = root->GetComponent<eng::Canvas>()) canvas->SetWorldCamera(eng::Camera::main());
    if (auto* rt = gameObject()->rectTransform()) rt->SetAnchoredPosition(position);
    if (PatternInteractController* frame = patternInteractController.get()) frame->canInteract = canInteract;
}

// The kind's name is part of the save folders, the file paths and the sample's resource path, so
// these have to agree on it. It is read afresh from the current selection at each call.
std::string ClothesMask::KindName() const {
    return std::string(ResourceItemTypeName(GameDataState::currentSelectedClothesItemType));
}

void ClothesMask::CreateSaveFolders() const {
    const std::string data = eng::DataFolder::Path();
    const std::string clothes = eng::DataFolder::Join(data, GameDataState::saveClothesImageFolderName);
    const std::string icons = eng::DataFolder::Join(data, GameDataState::saveIconImageFolderName);
    if (!eng::Files::Exists(clothes)) {
        eng::Files::CreateDirectories(clothes);
        eng::Files::CreateDirectories(icons);
    }
    const std::string kind = KindName();
    if (!eng::Files::Exists(eng::DataFolder::Join(clothes, kind))) {
        eng::Files::CreateDirectories(eng::DataFolder::Join(clothes, kind));
        eng::Files::CreateDirectories(eng::DataFolder::Join(icons, kind));
    }
}

// ---- loading the garment ----

void ClothesMask::LoadClothes() {
    // Reset first, because the sleeve checks below only ever set it to true.
    clothesHasHand = false;
    if (AtlasRegionLoader* loader = AtlasRegionLoader::instance) atlasHolder = loader->atlasHolder;
    if (!atlasHolder) {
        // The scene opened by itself (no child wears a garment): the first built-in sample of the kind.
        const std::string kind = KindName();
        // A kind named Shirt would load SampleClothes/Shirt/Shirt0.
        atlasHolder = SkeletonAtlasAssetHolder::LoadFromResources("SampleClothes/" + kind + "/" + kind + "0");
    }
    SkeletonAtlasAssetHolder* holder = atlasHolder.get();
    // Body texture and body material are both required; leaving here means no pictures are laid
    // out and no masks are built.
    if (!holder || !holder->bodyTexture || !holder->bodyMaterial) {
        eng::Log::Warning("ClothesMask: no garment to work on");
        return;
    }
    // A writable copy of the body piece becomes the body material's texture.
    holder->bodyMaterial->SetMainTexture(holder->bodyTexture);
    eng::ReadTexturePixels(*holder->bodyTexture, bodyPixels_);
    texWidth_Body = bodyPixels_.width(), texHeight_Body = bodyPixels_.height();
    pixels_Body = bodyPixels_.bytes();
    drawingTexture_Body = eng::Texture::FromImage(bodyPixels_);
    if (drawingTexture_Body) holder->bodyMaterial->SetTexture(targetTexture, drawingTexture_Body);
    if (drawingTexture_Body) holder->bodyMaterial->SetMainTexture(drawingTexture_Body);
    if (holder->leftHandMaterial) clothesHasHand = true;
    if (holder->rightHandMaterial) clothesHasHand = true;
    // Cleared before reading so that a garment lacking a piece does not inherit the previous one's
    // pixels. The save treats an empty sleeve image as no sleeve, and an empty base image as no
    // base for the icon.
    leftPixels_ = {}, rightPixels_ = {}, basePixels_ = {};
    if (holder->leftHandMaterial && holder->leftHandTexture)
        eng::ReadTexturePixels(*holder->leftHandTexture, leftPixels_);
    if (holder->rightHandMaterial && holder->rightHandTexture)
        eng::ReadTexturePixels(*holder->rightHandTexture, rightPixels_);
    if (holder->baseTexture) eng::ReadTexturePixels(*holder->baseTexture, basePixels_);

    auto garmentLook = MakeMaterial(eng::BuiltinShader::Garment);
    const auto bodySprite = eng::Sprite::Create(drawingTexture_Body ? drawingTexture_Body : holder->bodyTexture);
    const eng::Vec2 bodyAt{float(holder->bodyOffset.x), float(holder->bodyOffset.y)};
    // The garment's body and its shadow layer share one sprite, size and position so that they
    // coincide; the same pairing is made for each sleeve in LayOutSleeve.
    for (eng::UIImage* image : {selfImage_Body.get(), shadowLayerImage_Body.get()}) {
        if (!image) continue;
        image->SetSprite(bodySprite);
        image->SetNativeSize();
        image->rectTransform()->SetAnchoredPosition(bodyAt);
    }
    for (eng::UIImage* image : {selfImage_Body.get(), selfImage_LeftHand.get(), selfImage_RightHand.get()})
        if (image) image->SetMaterial(garmentLook);
    // A sleeve texture is passed on only if the sleeve also has a material; null makes
    // LayOutSleeve blank that side.
    LayOutSleeve(selfImage_LeftHand.get(), shadowLayerImage_LeftHand.get(),
                 holder->leftHandMaterial ? holder->leftHandTexture : nullptr, holder->leftHandOffset_Spread,
                 holder->leftHandRotateAngle);
    LayOutSleeve(selfImage_RightHand.get(), shadowLayerImage_RightHand.get(),
                 holder->rightHandMaterial ? holder->rightHandTexture : nullptr, holder->rightHandOffset_Spread,
                 holder->rightHandRotateAngle);
    // This area has the size of the picture that BuildMasks composes for the sleeves, and
    // FollowMasks uses its world rectangle to place that mask. Changing one size without the other
    // would stretch the sleeve mask.
    if (eng::RectTransform* area = layoutArea.get())
        area->SetSizeDelta({float(holder->borderSizeDelta.x), float(holder->borderSizeDelta.y)});
    BuildMasks();
    if (PatternInteractController* frame = patternInteractController.get()) frame->ShowHandPreview(clothesHasHand);
}

void ClothesMask::LayOutSleeve(eng::UIImage* image, eng::UIImage* shadow, const std::shared_ptr<eng::Texture>& texture,
                               eng::Vec2 position, float angle) {
    for (eng::UIImage* part : {image, shadow}) {
        if (!part) continue;
        // A missing sleeve is emptied rather than skipped, so nothing from an earlier layout
        // remains; the zero size leaves the image no area to cover.
        if (!texture) {
            part->SetSprite(nullptr);
            part->rectTransform()->SetSizeDelta({0, 0});
            continue;
        }
        part->SetSprite(eng::Sprite::Create(texture));
        part->SetNativeSize();
        part->rectTransform()->SetAnchoredPosition(position);
        part->transform()->SetLocalRotation(angle);
    }
}

void ClothesMask::BuildMasks() {
    SkeletonAtlasAssetHolder* holder = atlasHolder.get();
    // The mask materials are created once and afterwards only given new textures, so a rebuild
    // keeps the same material objects.
    if (!maskMaterial_Body) maskMaterial_Body = MakeMaterial(eng::BuiltinShader::Mask);
    if (!maskMaterial_Hand) maskMaterial_Hand = MakeMaterial(eng::BuiltinShader::Mask);
    if (!holder || !maskMaterial_Body || !maskMaterial_Hand) return;
    maskMaterial_Body->SetTexture("_MaskTex", drawingTexture_Body ? drawingTexture_Body : holder->bodyTexture);
    // Both sleeves share one mask covering the whole flat layout, whereas the body has a mask of
    // its own size. The minimum of 1 avoids an image without pixels when the border is zero.
    eng::Image sleeves(std::max(1, holder->borderSizeDelta.x), std::max(1, holder->borderSizeDelta.y));
    LaySleeve(sleeves, leftPixels_, holder->leftHandOffset_Spread, holder->leftHandRotateAngle);
    LaySleeve(sleeves, rightPixels_, holder->rightHandOffset_Spread, holder->rightHandRotateAngle);
    maskMaterial_Hand->SetTexture("_MaskTex", eng::Texture::FromImage(sleeves));
    // The frame's tile previews are clipped as the placed copies will be.
    if (PatternInteractController* frame = patternInteractController.get()) {
        if (PatternImage* preview = frame->patternImage_Body.get(); preview && preview->selfImage)
            preview->selfImage->SetMaterial(maskMaterial_Body);
        if (PatternImage* preview = frame->patternImage_Hand.get(); preview && preview->selfImage)
            preview->selfImage->SetMaterial(maskMaterial_Hand);
    }
    // Each material layer is given the same size and place as its mask: the body layer matches the
    // body picture, the hand layer the whole layout.
    if (eng::UIImage* body = materialImage_Body.get()) {
        body->SetMaterial(maskMaterial_Body);
        body->rectTransform()->SetSizeDelta({float(bodyPixels_.width()), float(bodyPixels_.height())});
        body->rectTransform()->SetAnchoredPosition({float(holder->bodyOffset.x), float(holder->bodyOffset.y)});
    }
    if (eng::UIImage* hand = materialImage_Hand.get()) {
        hand->SetMaterial(maskMaterial_Hand);
        hand->rectTransform()->SetSizeDelta({float(holder->borderSizeDelta.x), float(holder->borderSizeDelta.y)});
        // With no sleeves to clip against, the hand layer is switched off altogether.
        hand->gameObject()->SetActive(clothesHasHand);
    }
}

void ClothesMask::LateUpdate() {
    // Updating late in the frame lets the masks pick up movement made by the frame's ordinary
    // updates.
    FollowMasks();
}

void ClothesMask::FollowMasks() {
    // The masks follow the garment's place in the world (the canvas moves, changes scale, and is laid out
    // anew for a capture target).
    auto follow = [](const std::shared_ptr<eng::Material>& material, eng::RectTransform* area) {
        // A missing material or area is skipped, leaving its last rectangle in place. The vector
        // holds the world rectangle's x, y, width and height, in that order.
        if (!material || !area) return;
        const eng::Rect r = area->WorldRect();
        material->SetVector("_MaskRect", {r.x, r.y, r.width, r.height});
    };
    follow(maskMaterial_Body, selfImage_Body ? selfImage_Body->rectTransform() : nullptr);
    follow(maskMaterial_Hand, layoutArea.get());
}

void ClothesMask::SetActiveForCapturing(float value) {
    // LoadClothes gives the body and both sleeves the same material object, so the right sleeve
    // needs no entry of its own here.
    for (eng::UIImage* image : {selfImage_Body.get(), selfImage_LeftHand.get()})
        if (image && image->material()) image->material()->SetFloat(kActiveForCapturing, value);
}

void ClothesMask::SetCanvasScale(float scale) {
    // The scale goes on this object, not on the canvas root. Saving switches it to 1 and returns
    // it to safeScaleRatio at the end.
    transform()->SetLocalScale({scale, scale, 1});
}

void ClothesMask::SetInteractForUI() {
    PatternInteractController* frame = patternInteractController.get();
    if (!frame) return;
    // Interaction is off for the rest of this frame, so the press that used the UI does not also
    // act on the pattern frame. The next frame turns it on, whatever it was before.
    frame->canInteract = false;
    frame->currentInteractState = InteractState::NotInteract;
    // The reference is passed as an argument because a coroutine copies its parameters into its
    // own frame, while captures would die with the temporary lambda. It is looked up again after
    // the wait in case the controller has been destroyed.
    StartRoutine([](eng::Ref<PatternInteractController> f) -> eng::Routine {
        co_await eng::NextFrame{};
        if (PatternInteractController* c = f.get()) c->canInteract = true;
    }(patternInteractController));
}

// ---- saving ----

void ClothesMask::SaveClothes() {
    // A request made during a save is dropped: the routine reuses one screenshot buffer, one
    // readback and the same scratch textures, so two runs would overwrite each other. The flag is
    // cleared once the files are finished.
    if (saving_) return;
    saving_ = true;
    SetActiveForCapturing(1);
    StartRoutine(SaveRoutine());
}

void ClothesMask::MarkFrame() {
    // Called just before each wait, with frameStart_ set again after it, so waiting time is not
    // counted. If 9 ms have passed and StartCapture took 4 of them, the entries are 5 and 4.
    // Resetting the render time keeps it from being charged to the next frame too.
    frameMs_.push_back(NowMs() - frameStart_ - frameRenderMs_);
    renderMs_.push_back(frameRenderMs_);
    frameRenderMs_ = 0;
}

bool ClothesMask::StartCapture(int w, int h) {
    eng::GameObject* root = RootOf(gameObject());
    auto* canvas = root ? root->GetComponent<eng::Canvas>() : nullptr;
    eng::Camera* camera = captureCamera_.get();
    // The target is at least as high as the window, so a wide screen's short canvas never cuts the garment.
    const int targetHeight =
        std::max(h, ClothesSaveFormat::CaptureTargetHeight(eng::Input::screenWidth(), eng::Input::screenHeight()));
    // Recorded before the checks, so CollectCapture knows which size to provide even when the
    // capture could not start.
    targetImageWidth = w, targetImageHeight = h;
    if (!camera || !canvas || w <= 0 || h <= 0) return false;
    const double renderStart = NowMs();
    auto target = eng::RenderTarget::Create(int(ClothesSaveFormat::kReferenceCanvasWidth), targetHeight, true);
    if (!target) return false;
    // The canvas's camera and render mode are remembered here and put back right after the render,
    // so the player's view continues as before.
    eng::Component* shownWith = canvas->worldCamera();
    const eng::RenderMode mode = canvas->renderMode();
    canvas->SetRenderMode(eng::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    camera->targetTexture = target;
    // The order matters: the layout for the new target moves the garment in the world, and the
    // masks have to follow before the render or they would clip at the old place. The same pair is
    // repeated once the canvas is restored.
    canvas->UpdateCameraLayout();
    FollowMasks();
    camera->Render();
    camera->targetTexture = nullptr;
    canvas->SetWorldCamera(shownWith);
    canvas->SetRenderMode(mode);
    canvas->UpdateCameraLayout();
    FollowMasks();
    // The window to read is worked out from the garment's current anchored position, so a capture
    // does not depend on the garment being centred.
    const eng::Vec2 at = gameObject()->rectTransform()->anchoredPosition();
    int left = 0, bottom = 0;
    ClothesSaveFormat::CaptureOrigin(targetHeight, w, h, at, left, bottom);
    // This only queues the read; the pixels are fetched by CollectCapture after the caller has
    // waited a frame.
    const bool started = readback_.Start(*target, left, bottom, w, h);
    // The GL render (with queuing its read) is counted apart from the save's own main-thread work.
    frameRenderMs_ += NowMs() - renderStart;
    return started;
}

void ClothesMask::CollectCapture() {
    // A failed read still leaves an image of the requested size, at least 1 x 1, so the cutting
    // steps can run without a special case and the save reaches its end.
    if (!readback_.Collect(screenshotColorArray))
        screenshotColorArray.Resize(std::max(1, targetImageWidth), std::max(1, targetImageHeight),
                                    eng::PixelFormat::RGBA32);
    captureWidth = screenshotColorArray.width(), captureHeight = screenshotColorArray.height();
}

void ClothesMask::WriteFile(const std::string& folderName, const std::string& fileName, const eng::Image& image) {
    auto file = std::make_shared<PendingFile>();
    // The image is copied because SaveRoutine reuses the same one for its next piece while the
    // worker may still be encoding. The path is also settled here, before the work leaves the
    // calling thread.
    file->image = image;
    file->path = ClothesSaveFormat::FilePath(eng::DataFolder::Path(), folderName, KindName(), fileName);
    // The job captures shared pointers and not this object, so it can finish even if the canvas is
    // destroyed first.
    std::shared_ptr<eng::BackgroundWriter> writer = writer_;
    std::shared_ptr<std::atomic<int>> running = encodesRunning_, failed = encodeFailures_;
    // Counted before posting and released only after the bytes are with the writer. SaveRoutine
    // checks this count before the writer's idle state, so there is no moment in which a file on
    // its way looks finished.
    running->fetch_add(1);
    auto job = [file, writer, running, failed] {
        std::vector<uint8_t> bytes = eng::EncodePng(file->image);
        if (bytes.empty()) {
            eng::Log::Error("ClothesMask: %s could not be encoded", file->path.c_str());
            failed->fetch_add(1);
        } else {
            writer->Write(file->path, std::move(bytes));
        }
        running->fetch_sub(1);
    };
    // If the work cannot be posted, it is done at once on the calling thread: slower, but the file
    // and the counters come out the same.
    if (!eng::AssetSystem::PostWork(job)) job();
}

eng::Routine ClothesMask::SaveRoutine() {
    frameMs_.clear();
    renderMs_.clear();
    frameStart_ = NowMs();
    // The failure counters run on across saves, so their values now are the baseline from which
    // this save's failures are worked out.
    const size_t writesFailedBefore = writer_->FailedWrites();
    const int encodesFailedBefore = encodeFailures_->load();
    SkeletonAtlasAssetHolder* holder = atlasHolder.get();
    // The time and the item index are read once, so the pieces and the icon of one save share them
    // in their file names even though they are written frames apart.
    const int64_t ticks = eng::Clock::LocalTicks();
    const int index = GameDataState::currentSelectedClothesItemIndex;
    GameManager* manager = GameManager::instance;
    // Without a GameManager these locals hold the textures instead. They live in the coroutine's
    // frame, so they last across the waits until the icon is taken.
    std::shared_ptr<eng::Texture> spareLeft, spareRight, spareBody, spareIcon;
    auto scratch = [&](std::shared_ptr<eng::Texture> GameManager::*field,
                       std::shared_ptr<eng::Texture>& spare) -> std::shared_ptr<eng::Texture>& {
        return manager ? manager->*field : spare;
    };
    const CaptureWindowSize window = safeAreaSize;

    // The body and its shadow are hidden for the first capture so that they cannot cover or blend
    // into the sleeves.
    for (eng::UIImage* image : {selfImage_Body.get(), shadowLayerImage_Body.get()})
        if (image) image->gameObject()->SetActive(false);
    MarkFrame();
    co_await eng::EndOfFrame{};
    frameStart_ = NowMs();

    // At scale 1 a saved piece does not depend on the display scale of the device. This scale
    // holds for all the captures and is undone only after the icon.
    SetCanvasScale(1);
    StartCapture(window.x, window.y);
    MarkFrame();
    co_await eng::NextFrame{};
    frameStart_ = NowMs();
    CollectCapture();

    eng::Image piece;
    struct Sleeve {
        bool has;
        // Pixels and spare textures are held by reference, so the garment must not be loaded anew
        // while the routine is running.
        const eng::Image& pixels;
        eng::Vec2 offset;
        float angle;
        std::shared_ptr<eng::Texture> GameManager::*scratch;
        std::shared_ptr<eng::Texture>& spare;
        const char* slot;
    };
    // A sleeve counts only if its pixels were read as well, which keeps an empty image away from
    // ExtractSleeve.
    const Sleeve sleeves[] = {
        {holder && holder->leftHandMaterial && !leftPixels_.empty(), leftPixels_,
         holder ? holder->leftHandOffset_Spread : eng::Vec2{}, holder ? holder->leftHandRotateAngle : 0,
         &GameManager::leftHandTexture, spareLeft, "LeftHand"},
        {holder && holder->rightHandMaterial && !rightPixels_.empty(), rightPixels_,
         holder ? holder->rightHandOffset_Spread : eng::Vec2{}, holder ? holder->rightHandRotateAngle : 0,
         &GameManager::rightHandTexture, spareRight, "RightHand"},
    };
    for (const Sleeve& sleeve : sleeves) {
        if (!sleeve.has) continue;
        ClothesSaveFormat::ExtractSleeve(screenshotColorArray, {targetImageWidth, targetImageHeight}, sleeve.pixels,
                                         sleeve.offset, sleeve.angle, piece);
        KeepInScratch(scratch(sleeve.scratch, sleeve.spare), piece);
        WriteFile(GameDataState::saveClothesImageFolderName, ClothesSaveFormat::FileName(index, sleeve.slot, ticks),
                  piece);
        // Each sleeve ends its own frame, so extraction, upload and copying do not pile up in a
        // single long one.
        MarkFrame();
        co_await eng::NextFrame{};
        frameStart_ = NowMs();
    }

    // The body returns for the second capture and the sleeves are not hidden; ExtractBody receives
    // the body's own pixels and offset to find its piece in the picture.
    for (eng::UIImage* image : {selfImage_Body.get(), shadowLayerImage_Body.get()})
        if (image) image->gameObject()->SetActive(true);
    MarkFrame();
    co_await eng::EndOfFrame{};
    frameStart_ = NowMs();

    StartCapture(window.x, window.y);
    MarkFrame();
    co_await eng::NextFrame{};
    frameStart_ = NowMs();
    CollectCapture();
    ClothesSaveFormat::ExtractBody(screenshotColorArray, {targetImageWidth, targetImageHeight}, bodyPixels_,
                                   holder ? holder->bodyOffset.x : 0, holder ? holder->bodyOffset.y : 0, piece);
    KeepInScratch(scratch(&GameManager::bodyTexture, spareBody), piece);
    WriteFile(GameDataState::saveClothesImageFolderName, ClothesSaveFormat::FileName(index, "Body", ticks), piece);
    MarkFrame();
    co_await eng::NextFrame{};
    frameStart_ = NowMs();

    // The icon: the saved pieces put together as worn, photographed once more.
    struct Finish {
        eng::RawImage* image;
        std::shared_ptr<eng::Texture> texture;
        Vector2Int at;
    };
    // These use the worn offsets, where the sleeve captures used the spread ones. A side without a
    // sleeve gets a null texture and is skipped, so an old scratch picture cannot appear in the
    // icon.
    const Finish finishes[] = {
        {leftHandImage_Finish.get(), sleeves[0].has ? scratch(&GameManager::leftHandTexture, spareLeft) : nullptr,
         holder ? holder->leftHandOffset : Vector2Int{}},
        {rightHandImage_Finish.get(), sleeves[1].has ? scratch(&GameManager::rightHandTexture, spareRight) : nullptr,
         holder ? holder->rightHandOffset : Vector2Int{}},
        {bodyImage_Finish.get(), scratch(&GameManager::bodyTexture, spareBody),
         holder ? holder->bodyOffset : Vector2Int{}},
    };
    for (const Finish& f : finishes) {
        if (!f.image || !f.texture) continue;
        f.image->SetTexture(f.texture);
        f.image->SetNativeSize();
        f.image->rectTransform()->SetAnchoredPosition({float(f.at.x), float(f.at.y)});
        f.image->gameObject()->SetActive(true);
    }
    SetActiveForCapturing(1);
    MarkFrame();
    co_await eng::EndOfFrame{};
    frameStart_ = NowMs();

    // The icon's window takes the size of the base picture, or 1 x 1 when there is none; in that
    // case the screenshot itself stands in as the base below.
    StartCapture(std::max(1, basePixels_.width()), std::max(1, basePixels_.height()));
    MarkFrame();
    co_await eng::NextFrame{};
    frameStart_ = NowMs();
    CollectCapture();
    ClothesSaveFormat::BuildIcon(screenshotColorArray, basePixels_.empty() ? screenshotColorArray : basePixels_, piece);
    KeepInScratch(scratch(&GameManager::iconTexture, spareIcon), piece);
    const std::string iconName = ClothesSaveFormat::FileName(index, "Icon", ticks);
    // The name is published before the icon is on disk; code that needs the file itself has to
    // wait for OnSaveClothesSuccess.
    GameDataState::lastSaveClothesName = iconName;
    WriteFile(GameDataState::saveIconImageFolderName, iconName, piece);
    for (const Finish& f : finishes)
        if (f.image) f.image->gameObject()->SetActive(false);
    MarkFrame();
    co_await eng::NextFrame{};
    frameStart_ = NowMs();

    SetCanvasScale(safeScaleRatio);
    // This event means the pictures have been taken and the display scale is back, while files may
    // still be in the making.
    OnScreenshotClothesSuccess.Invoke();
    SetActiveForCapturing(0);
    MarkFrame();
    co_await eng::NextFrame{};

    // The files reach the disk off the main thread; the notification waits for them (or their failure).
    while (encodesRunning_->load() != 0 || !writer_->Idle())
        co_await eng::NextFrame{};
    // Write and encoding failures are added up after subtracting the baselines: with 2 failures
    // before the save and 3 now, this save lost 1 file.
    failedWrites_ = int(writer_->FailedWrites() - writesFailedBefore) + (encodeFailures_->load() - encodesFailedBefore);
    if (failedWrites_ > 0) eng::Log::Error("ClothesMask: %d garment files were not written", failedWrites_.load());
    // Cleared before the event, so a listener may start another save straight away. The event also
    // fires when files failed; failedWrites_ tells the two outcomes apart.
    saving_ = false;
    OnSaveClothesSuccess.Invoke();
}

} // namespace game
