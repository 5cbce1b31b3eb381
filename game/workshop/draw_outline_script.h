#pragma once
// DrawOutlineScript: one garment's chalk outline in the draw-and-cut scene. It holds the dash points
// ("DashPoint_0", "DashPoint_1", ... in path order, each turned to point along the path), the larger corner
// points ("StepPoint_0", ... at the start of every stretch) and the cut garment (`finalClothes`, hidden until
// the end). The outline files are made by the authoring tool (workshop/authoring) in the content build, one
// per garment kind and index, at OutlinePath(kind, index); Create builds the object from one.
//
//     auto data = DrawOutlineScript::Load(DrawOutlineScript::OutlinePath(ResourceItemType::Boy_Shirt, 3));
//     DrawOutlineScript* outline = DrawOutlineScript::Create(*data, parent, sprites);
//     outline->dotPointsList[0]->color = eng::Color(0, 1, 0, 1);   // reached with the chalk
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"
#include "game/core/item_kinds.h"
#include "game/workshop/authoring/setup_outline.h"

namespace eng {
class GameObject;
class Sprite;
class SpriteRenderer;
class Transform;
} // namespace eng

namespace game {

class DrawOutlineScript : public eng::Behaviour {
public:
    /// Depth of the dashes and the corner points in the outline (corners in front).
    static constexpr float kDashZ = -1;
    static constexpr float kCornerZ = -2;

    /// The pictures an outline is built with.
    struct Sprites {
        std::shared_ptr<eng::Sprite> dash;
        std::shared_ptr<eng::Sprite> corner;
        /// Sorting order of the cut garment; dashes and corners draw above it.
        int order = 0;
    };

    eng::Ref<eng::GameObject> dotPointsContainer;
    std::vector<eng::Ref<eng::SpriteRenderer>> dotPointsList;
    eng::Ref<eng::GameObject> stepPointsContainer;
    std::vector<eng::Ref<eng::SpriteRenderer>> stepPointsList;
    eng::Ref<eng::SpriteRenderer> finalClothes;

    /// "DrawPrefab/Boy_Shirt/Shirt_{index}" and the like; "" for a kind that is not a garment.
    static std::string OutlinePath(ResourceItemType kind, int index);
    /// The outline file at `path` (built-in resources, without extension); nullopt (one log line) when it is
    /// missing or damaged.
    static std::optional<authoring::OutlineData> Load(const std::string& path);
    /// The outline object under `parent`, at local position zero, finished (white points, lists filled, the
    /// cut garment hidden).
    static DrawOutlineScript* Create(const authoring::OutlineData& data, eng::Transform* parent,
                                     const Sprites& sprites);

    /// Fills the lists from the containers' children, whitens every point and hides the cut garment.
    void FinishSetting();
    /// The outline's problems (also logged): a cut garment without its sprite, corner or dash lists that do
    /// not match their containers.
    std::vector<std::string> CheckEverything() const;
};

} // namespace game
