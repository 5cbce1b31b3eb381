/*
 * Reads numbered JSON descriptions of a seam and builds the cloth objects from them.
 * LoadSewingBases walks the numbers and passes each file to ReadSewingBase, whose PreparedBase
 * later goes to BuildSewingBase to become a tree of UI objects and the lists of a
 * SewingMachineScript. The helpers Point and Dots report bad data by throwing, so they belong
 * inside the try block of ReadSewingBase. Dots and corners keep their file order all the way into
 * the script's lists.
 */
#include "game/workshop/sewing_base.h"

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/ui/scene_widgets.h"
#include "game/workshop/sewing_machine_script.h"

namespace game {
namespace {

using nlohmann::json;

constexpr const char* kDotPicture = "Scenes/Sewing/GuideDot";
constexpr const char* kStitchPicture = "Scenes/Sewing/Stitch";
constexpr const char* kBorderPicture = "Scenes/Sewing/BorderDot";
/// A stitch waits unseen until its dot is passed.
constexpr eng::Color kStitchWaiting{1, 1, 1, 0};
constexpr eng::Color kBorderInk{0.45f, 0.36f, 0.42f, 0.75f};

// Numbers past the second are ignored, so [3, 4, 9] reads as (3, 4). A shorter array or a
// non-numeric entry throws.
eng::Vec2 Point(const json& v) {
    if (!v.is_array() || v.size() < 2) throw json::type_error::create(302, "a point is two numbers", &v);
    return {v[0].get<float>(), v[1].get<float>()};
}

// A value that isn't an array gives no dots, but a dot without a name or position throws and so
// rejects the whole base.
std::vector<GuideDot> Dots(const json& list) {
    std::vector<GuideDot> dots;
    if (!list.is_array()) return dots;
    for (const json& d : list) {
        GuideDot dot{d.at("name").get<std::string>(), Point(d.at("position")), std::nullopt};
        // A stitch that is absent or null leaves the dot without one. Once it is an object,
        // position, width and angle are required and only the height has a default.
        if (auto s = d.find("stitch"); s != d.end() && s->is_object())
            dot.stitch = GuideStitch{Point(s->at("position")), s->at("width").get<float>(), s->value("height", 8.0f),
                                     s->at("angle").get<float>()};
        dots.push_back(std::move(dot));
    }
    return dots;
}

eng::UIImage* AddPiece(eng::Transform* parent, const std::string& name, const std::string& picture, eng::Vec2 at,
                       eng::Vec2 size, eng::Color color) {
    eng::GameObject* go = eng::GameObject::CreateUI(name, parent);
    go->rectTransform()->SetAnchoredPosition(at);
    go->rectTransform()->SetSizeDelta(size);
    auto* image = go->AddComponent<eng::UIImage>();
    image->SetRaycastTarget(false); // the cloth is dragged by the scene's own touch rule, not as a UI control
    // A picture that can't be loaded leaves the piece in place, sized and coloured but without a
    // sprite.
    if (auto sprite = widgets::LoadSpriteOrNull(picture)) image->SetSprite(std::move(sprite));
    image->SetColor(color);
    return image;
}

} // namespace

// Cloth, clothSize, corners and guidePoints must be present; the other keys are optional.
std::optional<PreparedBase> ReadSewingBase(const json& j, const std::string& label) {
    try {
        PreparedBase base;
        base.name = j.value("name", label);
        base.clothPicture = j.at("cloth").get<std::string>();
        base.clothSize = Point(j.at("clothSize"));
        for (const json& c : j.at("corners"))
            base.corners.push_back(Point(c));
        base.seam.guidePoints = Dots(j.at("guidePoints"));
        base.seam.leftPoints = Dots(j.value("leftPoints", json::array()));
        base.seam.rightPoints = Dots(j.value("rightPoints", json::array()));
        // The fallback is the value the struct already holds, so the defaults are kept in one
        // place, PreparedBase.
        base.dragSpeed = j.value("dragSpeed", base.dragSpeed);
        base.limit = j.value("limit", base.limit);
        base.guideDotSize = j.value("guideDotSize", base.guideDotSize);
        base.borderDotSize = j.value("borderDotSize", base.borderDotSize);
        // Thrown as JSON exceptions so that broken rules end in the same catch, log line and
        // nullopt as unreadable data.
        if (base.corners.size() < 2) throw json::other_error::create(501, "a seam needs two corners", &j);
        if (base.dragSpeed <= 0) throw json::other_error::create(501, "dragSpeed must be positive", &j);
        return base;
    } catch (const json::exception& e) {
        eng::Log::Warning("sewing: %s does not read (%s)", label.c_str(), e.what());
        return std::nullopt;
    }
}

// A missing number or a file that yields no JSON ends the series, while one whose content is
// rejected is only skipped. An index in the result can therefore differ from the file number: if
// Base_1 is rejected, Base_2 lands at index 1.
std::vector<PreparedBase> LoadSewingBases() {
    std::vector<PreparedBase> bases;
    for (int k = 0; k < PreparedBase::kMaxBases; ++k) {
        const std::string path = PreparedBase::kPathStem + std::to_string(k);
        if (!eng::Resources::Exists(path)) break; // the series ends at the first number not made
        std::optional<json> j = eng::Resources::LoadJson(path);
        if (!j) break;
        if (auto base = ReadSewingBase(*j, path)) bases.push_back(std::move(*base));
    }
    return bases;
}

SewingMachineScript* BuildSewingBase(eng::Transform* parent, const PreparedBase& base) {
    eng::UIImage* cloth = AddPiece(parent, "SewingBase", base.clothPicture, {}, base.clothSize, widgets::kWhite);
    eng::Transform* t = cloth->transform();
    auto* script = cloth->gameObject()->AddComponent<SewingMachineScript>();
    script->dragSpeed = base.dragSpeed;
    script->limit = base.limit;
    const eng::Vec2 border{base.borderDotSize, base.borderDotSize};
    for (const auto* side : {&base.seam.leftPoints, &base.seam.rightPoints})
        for (const GuideDot& d : *side)
            AddPiece(t, d.name, kBorderPicture, d.position, border, kBorderInk);
    // Each dot carries the stitch back to the dot before it (its first child).
    const eng::Vec2 dotSize{base.guideDotSize, base.guideDotSize};
    // The stitch is made a child of its dot, so its position and angle are relative to that dot
    // and not to the cloth.
    for (const GuideDot& d : base.seam.guidePoints) {
        eng::UIImage* dot = AddPiece(t, d.name, kDotPicture, d.position, dotSize, SewingMachineScript::kDotWaiting);
        if (d.stitch) {
            eng::UIImage* stitch = AddPiece(dot->transform(), d.name + "_Stitch", kStitchPicture, d.stitch->position,
                                            {d.stitch->width, d.stitch->height}, kStitchWaiting);
            stitch->transform()->SetLocalRotation(d.stitch->angle);
        }
        script->sewingGuidePointList.push_back(dot);
    }
    // Corners become empty objects of zero size that only mark positions. Corner i is named
    // SewingStep_i and sits at index i of sewingStepList.
    for (size_t i = 0; i < base.corners.size(); ++i) {
        eng::GameObject* corner = eng::GameObject::CreateUI("SewingStep_" + std::to_string(i), t);
        corner->rectTransform()->SetAnchoredPosition(base.corners[i]);
        corner->rectTransform()->SetSizeDelta({0, 0});
        script->sewingStepList.push_back(corner->rectTransform());
    }
    return script;
}

} // namespace game
