/*
 * Turns a garment kind and index into an outline path, loads that outline and builds its scene
 * objects. Create puts the dashes, the corners and the cut garment under one root, so moving or
 * scaling the root carries them together. It ends with FinishSetting, which gathers the point
 * renderers into lists and hides the cut garment. CheckEverything later compares those lists with
 * the containers they came from.
 */
#include "game/workshop/draw_outline_script.h"

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/workshop/authoring/outline_file.h"

namespace game {
namespace {

struct OutlineFolder {
    ResourceItemType kind;
    const char* folder;
    const char* name;
};

// The folder follows the kind's name but the file name does not always: both trouser kinds use
// "Pant", so Girl_Trouser with index 2 gives "DrawPrefab/Girl_Trouser/Pant_2".
constexpr OutlineFolder kFolders[] = {
    {ResourceItemType::Boy_Shirt, "Boy_Shirt", "Shirt"},      {ResourceItemType::Boy_Trouser, "Boy_Trouser", "Pant"},
    {ResourceItemType::Boy_Suit, "Boy_Suit", "Suit"},         {ResourceItemType::Girl_Dress, "Girl_Dress", "Dress"},
    {ResourceItemType::Girl_Trouser, "Girl_Trouser", "Pant"}, {ResourceItemType::Girl_Shirt, "Girl_Shirt", "Shirt"},
    {ResourceItemType::Girl_Skirt, "Girl_Skirt", "Skirt"},
};

eng::SpriteRenderer* AddPoint(eng::Transform* parent, const std::string& name, eng::Vec2 at, float z, float turn,
                              const std::shared_ptr<eng::Sprite>& sprite, int order) {
    eng::GameObject* go = eng::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition({at.x, at.y, z});
    go->transform()->SetLocalRotation(turn);
    auto* renderer = go->AddComponent<eng::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = order;
    return renderer;
}

} // namespace

std::string DrawOutlineScript::OutlinePath(ResourceItemType kind, int index) {
    for (const OutlineFolder& f : kFolders)
        if (f.kind == kind) return std::string("DrawPrefab/") + f.folder + "/" + f.name + "_" + std::to_string(index);
    // A kind with no row gives an empty path, which Load reports as a missing outline without
    // trying to read it.
    return "";
}

// Returns nothing both when the file cannot be loaded and when its content does not parse; the two
// cases log different messages.
std::optional<authoring::OutlineData> DrawOutlineScript::Load(const std::string& path) {
    std::optional<nlohmann::json> json = path.empty() ? std::nullopt : eng::Resources::LoadJson(path);
    if (!json) {
        eng::Log::Error("no outline at '%s'", path.c_str());
        return std::nullopt;
    }
    std::string error;
    std::optional<authoring::OutlineData> data = authoring::OutlineFromJson(*json, &error);
    if (!data) eng::Log::Error("outline '%s' is damaged: %s", path.c_str(), error.c_str());
    return data;
}

DrawOutlineScript* DrawOutlineScript::Create(const authoring::OutlineData& data, eng::Transform* parent,
                                             const Sprites& sprites) {
    eng::GameObject* root = eng::GameObject::Create(data.name, parent);
    auto* outline = root->AddComponent<DrawOutlineScript>();
    eng::GameObject* dots = eng::GameObject::Create("DotPoints", root->transform());
    eng::GameObject* steps = eng::GameObject::Create("StepPoints", root->transform());
    for (size_t i = 0; i < data.dashes.size(); ++i)
        AddPoint(dots->transform(), "DashPoint_" + std::to_string(i), data.dashes[i].position, kDashZ,
                 data.dashes[i].rotation, sprites.dash, sprites.order + 1);
    for (size_t i = 0; i < data.corners.size(); ++i)
        AddPoint(steps->transform(), "StepPoint_" + std::to_string(i), data.corners[i], kCornerZ, 0, sprites.corner,
                 sprites.order + 2);
    // The garment takes the lowest order, with dashes one above and corners two above: 4, 5 and 6
    // when sprites.order is 4. It has no picture yet; the caller sets one after Create returns.
    eng::GameObject* cut = eng::GameObject::Create("FinalClothes", root->transform());
    outline->finalClothes = cut->AddComponent<eng::SpriteRenderer>();
    outline->finalClothes->sortingOrder = sprites.order;
    outline->dotPointsContainer = dots;
    outline->stepPointsContainer = steps;
    // Must come last: it reads both containers and finalClothes, so points added afterwards would
    // be absent from the lists.
    outline->FinishSetting();
    return outline;
}

// Clearing the lists first lets this run again without duplicates. Each point is set back to
// white, and a child without a SpriteRenderer is passed over, which leaves its list shorter than
// the container.
void DrawOutlineScript::FinishSetting() {
    dotPointsList.clear();
    stepPointsList.clear();
    auto fill = [](eng::GameObject* container, std::vector<eng::Ref<eng::SpriteRenderer>>& list) {
        if (!container) return;
        for (const auto& child : container->children())
            if (auto* renderer = child->GetComponent<eng::SpriteRenderer>()) {
                renderer->color = eng::Color::White();
                list.push_back(renderer);
            }
    };
    fill(dotPointsContainer.get(), dotPointsList);
    fill(stepPointsContainer.get(), stepPointsList);
    if (eng::SpriteRenderer* cut = finalClothes.get()) cut->gameObject()->SetActive(false);
}

std::vector<std::string> DrawOutlineScript::CheckEverything() const {
    // Only the name and the two list sizes are filled in; the resized dashes and corners hold
    // default values, so the check can rely on their number but not on their positions.
    authoring::OutlineData counted;
    counted.name = gameObject()->name;
    counted.dashes.resize(dotPointsList.size());
    counted.corners.resize(stepPointsList.size());
    const eng::SpriteRenderer* cut = finalClothes.get();
    // The name is empty until the garment has been given its picture, so a check made straight
    // after Create sees no sprite name.
    const std::string spriteName = cut && cut->sprite ? cut->sprite->name : "";
    const size_t corners = stepPointsContainer ? stepPointsContainer->children().size() : 0;
    const size_t dashes = dotPointsContainer ? dotPointsContainer->children().size() : 0;
    std::vector<std::string> problems = authoring::CheckOutline(counted, spriteName, corners, dashes);
    for (const std::string& p : problems)
        eng::Log::Error("%s", p.c_str());
    return problems;
}

} // namespace game
