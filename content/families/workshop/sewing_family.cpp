// The sewing scene's art, as built-in resources:
//   builtin/Scenes/Sewing/<Picture>.png       backdrop, item table, tabs and their icons, the machine's bed
//                                             and its shadow, guide dot, stitch, border dot, confetti
//   builtin/Scenes/Sewing/Cloth_<k>.png       the cloth pieces
//   builtin/Scenes/Sewing/Base_<k>.json       the prepared sewing bases: each cloth's seam with the guide
//                                             dots, stitches and border dots laid out by InitGuidePoint
//   builtin/Scenes/Sewing/SewingMachine.json, .atlas, .png   the machine's rig (skins "1".."8")
//   builtin/Scenes/Sewing/layout.json         the thread colours by clew and the machine's sizes
// and a contact sheet preview/sewing.png. docs/CONTENT.md ("Sewing and ironing art") describes the files.
#include <cmath>
#include <stdexcept>

#include "content/core/canvas.h"
#include "content/core/content_writer.h"
#include "content/core/family.h"
#include "content/core/item_catalogue.h"
#include "content/core/palette.h"
#include "content/families/catalogue/game_catalogue.h"
#include "content/families/workshop/rig_output.h"
#include "content/families/workshop/sewing_art.h"
#include "game/workshop/sewing_guide_points.h"

namespace content::sewing {
namespace {

using nlohmann::json;

/// One prepared base: its cloth, the seam's corners (cloth units from the cloth's centre) and settings.
struct BaseDesign {
    int cloth = 0;
    eng::Vec2 size;
    std::vector<eng::Vec2> corners;
    float dragSpeed = 220;
};

const std::vector<BaseDesign>& Designs() {
    static const std::vector<BaseDesign> designs = {
        {0, {860, 600}, {{-340, 200}, {340, 200}, {340, -190}, {-340, -190}}, 230},
        {1, {900, 620}, {{-250, 215}, {250, 215}, {355, -215}, {-355, -215}, {-250, 215}}, 230},
        {2, {900, 620}, {{-380, 40}, {-210, 210}, {210, 210}, {390, 20}, {0, -225}}, 210},
    };
    return designs;
}

constexpr game::SeamSpacing kSpacing{
    .guidePointDistance = 46, .borderguidePointDistance = 22, .deltaOffsetDistance = 30, .borderDotSize = 8};

json Point(eng::Vec2 v) {
    return json::array({v.x, v.y});
}

json Dots(const std::vector<game::GuideDot>& dots) {
    json list = json::array();
    for (const game::GuideDot& d : dots) {
        json j = {{"name", d.name}, {"position", Point(d.position)}};
        if (d.stitch)
            j["stitch"] = {{"position", Point(d.stitch->position)},
                           {"width", d.stitch->width},
                           {"height", d.stitch->height},
                           {"angle", d.stitch->angle}};
        list.push_back(std::move(j));
    }
    return list;
}

/// A stretch along (1, -1) (or its reverse) cannot be sewn with a measure that adds x and y; keep them out.
void CheckDesign(const BaseDesign& d) {
    for (size_t k = 0; k + 1 < d.corners.size(); ++k) {
        const eng::Vec2 v = d.corners[k + 1] - d.corners[k];
        if (std::fabs(v.x + v.y) < 1e-3f * v.Length())
            throw std::runtime_error("sewing base: a stretch runs along (1, -1)");
    }
}

json BaseJson(const BaseDesign& d, int k) {
    CheckDesign(d);
    const game::PreparedSeam seam = game::InitGuidePoint(d.corners, kSpacing);
    json corners = json::array();
    for (eng::Vec2 c : d.corners)
        corners.push_back(Point(c));
    return {{"name", "Base_" + std::to_string(k)},
            {"cloth", "Scenes/Sewing/Cloth_" + std::to_string(d.cloth)},
            {"clothSize", Point(d.size)},
            {"corners", corners},
            {"guidePoints", Dots(seam.guidePoints)},
            {"leftPoints", Dots(seam.leftPoints)},
            {"rightPoints", Dots(seam.rightPoints)},
            {"dragSpeed", d.dragSpeed},
            {"limit", 0},
            {"guideDotSize", 22},
            {"borderDotSize", kSpacing.borderDotSize}};
}

json LayoutJson() {
    json colours = json::array();
    for (const eng::Color& c : palette::Cycle)
        colours.push_back(json::array({c.r, c.g, c.b, c.a}));
    return {{"threadColors", colours},
            {"machineSize", Point({1000, 900})},
            {"bedSize", Point({1300, 170})},
            {"bedCenter", Point({150, -40})}};
}

void Generate(ContentWriter& out) {
    if (catalogue::ItemCount(catalogue::ItemType::Needle) > MachineLookCount())
        throw std::runtime_error("sewing: more needles than machine looks");
    std::vector<eng::Image> sheet;
    for (const Picture& p : DrawScenePictures()) {
        out.WriteBuiltinPng(p.path + ".png", p.image);
        sheet.push_back(p.image);
    }
    for (size_t k = 0; k < Designs().size(); ++k) {
        const BaseDesign& d = Designs()[k];
        const eng::Image cloth = DrawCloth(d.cloth, int(d.size.x), int(d.size.y));
        out.WriteBuiltinPng("Scenes/Sewing/Cloth_" + std::to_string(d.cloth) + ".png", cloth);
        out.WriteBuiltinJson("Scenes/Sewing/Base_" + std::to_string(k) + ".json", BaseJson(d, int(k)));
        sheet.push_back(cloth);
    }
    out.WriteBuiltinJson("Scenes/Sewing/layout.json", LayoutJson());

    const MachineRig machine = MakeMachineRig();
    WriteUiRig(out, "Scenes/Sewing", machine.rig, machine.pictures, sheet);
    out.WritePreview("sewing", ContactSheet(sheet, 256, 8));
}

TAILOR_FAMILY("sewing", Generate);

} // namespace

} // namespace content::sewing
