#pragma once
// DrawAndCutSceneScript: the chalk-and-scissors scene, after measuring. The chosen garment's chalk outline lies
// on a piece of cloth of the garment's colour; the player traces it dash by dash with the chalk (a hint hand
// shows the first stretch), the chalk leaves and the scissors slide in, the player cuts along the same dashes,
// and the cut garment shows on a grey backdrop with a celebration. The next button leads on to sewing (on the
// first visit once the cut is done). The tracing rules are the tracing controller's
// (drawn_and_cut_line_transform.h); the layout and the scene data are in draw_and_cut_scene_builder.cpp.
//
// The garment's picture is its template's baseTexture (the clothes loader's atlasHolder); a scene opened
// without one shows the garment's shaded base picture instead.
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"
#include "game/workshop/draw_outline_script.h"

namespace eng {
class GameObject;
class RectTransform;
class Scene;
class SpriteRenderer;
class Transform;
} // namespace eng

namespace game {

class DrawnAndCutLine_Transform;
class FlowMenuButton;

class DrawAndCutSceneScript : public eng::Behaviour {
public:
    static constexpr const char* kSceneName = "DrawAndCutScene";
    /// The garment fits a box of this many pixels of a 1920-pixel-wide screen, at 100 pixels a unit.
    static constexpr float kFitWidth = 1000, kFitHeight = 700;
    static constexpr float kPixelsPerUnit = 100;
    /// The cut garment's tint (8-bit colour).
    static constexpr eng::Color kFinalTint{148 / 255.f, 214 / 255.f, 198 / 255.f, 1};

    // The pictures at the screen's edge: where they rest, where they go when their tool is done, how fast.
    static constexpr float kPictureRestX = 6;
    static constexpr float kPictureAwayX = 800, kPictureAwayY = 255;
    static constexpr eng::Vec2 kPictureHidden{2000, 0};
    static constexpr float kAwayXSeconds = 0.5f, kAwayYSeconds = 0.25f;
    static constexpr float kScissorsDelay = 0.5f, kScissorsInSeconds = 0.5f;

    eng::Ref<eng::SpriteRenderer> clothImage;
    /// Where the outline is centred (world).
    eng::Ref<eng::Transform> safeAreaForCut;
    eng::Ref<DrawnAndCutLine_Transform> drawOutlineContainer;
    eng::Ref<DrawOutlineScript> drawOutlineScript;
    eng::Ref<eng::RectTransform> chalkRectTrans;
    eng::Ref<eng::RectTransform> scissorRectTrans;
    eng::Ref<eng::GameObject> greyBackground;
    eng::Ref<eng::GameObject> effectWhenFinish;
    eng::Ref<FlowMenuButton> nextButton;
    /// The pictures the outline is built with (scene data).
    DrawOutlineScript::Sprites outlineSprites;
    /// The cloth reaches this far beyond the garment on every side (world units).
    static constexpr float kClothMargin = 0.6f;
    /// The celebration's scale per world unit of the garment's larger side.
    static constexpr float kEffectPerGarmentUnit = 0.3f;
    float clothMargin = kClothMargin;

    /// The garment's scale: min(700 / e / h, 1000 / e / w) with e = 1920 / (W x 10 / H) / 100, for a w x h
    /// picture on a W x H screen.
    static float FitScale(float textureWidth, float textureHeight, float screenWidth, float screenHeight);

    void FinishChalkTool();
    void FinishScissorTool();
    void ShowSemiFinishProduct();
    void HideChalkImmediately();
    void HideScissorsImmediately();

protected:
    void Start() override;

private:
    void LoadOutline(bool isTutorial);
    /// The cloth under the outline's dashes (scaled by `scale`), clothMargin to spare on every side; the
    /// celebration as large as the garment asks.
    void FitCloth(const authoring::OutlineData& outline, float scale);
    void ShowEffect();
};

/// Builds the draw-and-cut scene (registered as "DrawAndCutScene").
void BuildDrawAndCutScene(eng::Scene& scene);

} // namespace game
