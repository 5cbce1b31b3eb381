#pragma once
// IronSceneScript: the iron scene. The sewn garment lies creased on the ironing board. The spray button
// sends a water spray over it (the spray skeleton sits, flies four hops and goes home) while the steam
// rises; then the spray button leaves, the iron button slides in and the iron becomes the tool. Ironing
// (IronScript on the garment) fades the creases and the steam and fills the progress bar; when the creases
// are gone the iron button leaves, a finishing effect plays over the garment and a grey backdrop shows.
// Nothing is kept for later scenes; coming here ends a return from decorating.
//
// The layout is in iron_scene_builder.cpp (BuildIronScene).
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/routine.h"
#include "engine/scene/behaviour.h"
#include "game/ui/tool_type_button.h"

namespace eng {
class GameObject;
class RectTransform;
class Scene;
class SkeletonGraphic;
class Texture;
class Transform;
class UIImage;
} // namespace eng

namespace game {

class IronScript;
class IronSceneScript;

/// The spray's tool button: its own press behaviour, then the spray routine.
class SprayButtonScript : public ToolTypeButton {
public:
    eng::Ref<IronSceneScript> ironSceneScript;

protected:
    void OnClickButton() override;
};

class IronSceneScript : public eng::Behaviour {
public:
    static constexpr const char* kSceneName = "IronScene";
    /// The garment fills at most this share of the canvas's height and this many units of its width.
    static constexpr float kHeightShare = 0.8f;
    static constexpr float kWidestGarment = 883.2f;
    /// The spray's hops (anchored positions in tool_Canvas), each this long.
    static constexpr eng::Vec2 kSprayHops[] = {{335, 50}, {240, -80}, {450, -250}, {650, 0}};
    static constexpr float kHopSeconds = 0.4f;
    static constexpr float kSteamFadeSeconds = 1.5f;
    /// Where the steam rises, as shares of the garment's size from its centre (one per steam image).
    static constexpr eng::Vec2 kSteamShare[] = {{-0.40f, 0.14f}, {-0.13f, 0.22f}, {0.14f, 0.13f}};
    /// The buttons' moves at the end of the spray and at the finish.
    static constexpr float kButtonsOutX = 800;
    static constexpr float kSprayOutY = 320;

    eng::Ref<eng::UIImage> maskImage;
    std::vector<eng::Ref<eng::UIImage>> list_Steam;
    eng::Ref<eng::SkeletonGraphic> waterSprayAnim;
    eng::Ref<eng::Transform> tool_Canvas;
    eng::Ref<SprayButtonScript> but_waterSpray;
    eng::Ref<ToolTypeButton> but_Iron;
    eng::Ref<eng::GameObject> effectWhenFinish;
    eng::Ref<eng::GameObject> greyBackground;
    eng::Ref<IronScript> iron;
    eng::Vec2 cacheRectTransPos{};

    /// The garment's size on a canvas `canvasHeight` high for a texture of `textureSize` pixels.
    static eng::Vec2 GarmentSize(eng::Vec2 textureSize, float canvasHeight);
    /// The spray button was pressed (after its own behaviour).
    void Spray();
    bool sprayed() const { return sprayed_; }

protected:
    void Start() override;

private:
    eng::Routine SprayRoutine();
    void FinishSpray();
    void FinishIron();
    void PlaceGarment();

    bool spraying_ = false;
    bool sprayed_ = false;
};

/// Builds the iron scene (registered as "IronScene").
void BuildIronScene(eng::Scene& scene);

} // namespace game
