// The child rigs: the girl and the boy model as built-in resources
//   builtin/CharacterPrefab/CharGirl.json, CharGirl.atlas, CharGirl.png
//   builtin/CharacterPrefab/CharBoy.json,  CharBoy.atlas,  CharBoy.png
// in the Spine 4.2 JSON and text atlas formats, loaded with SkeletonJsonOptions::scale = 0.01. Each has one
// skin per look ("girl1".."girl3", "boy1".."boy3"), the clothes slots with "clothes/nothing", the default
// clothes numbered 0 per look, an attachment for every garment number of every kind (Custom/Model and
// Sample prefixes) placed on the body, the tuck mask, the proportion bones "ao", "L_day", "R_day" (and the
// girl's "voan" with the design mini-game's slots), and every animation the scenes play. docs/CONTENT.md
// describes the layout and the names.
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include "content/core/atlas_packer.h"
#include "content/core/content_writer.h"
#include "content/core/family.h"
#include "content/families/child_rigs.h"

namespace content::child_rigs {

using namespace spine;
using child_rig::Frame;

namespace {

double Smoothstep(double e0, double e1, double x) {
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

using Weights = std::vector<std::pair<std::string, double>>;

/// The two legs' share of a vertex at x: the left leg left of the middle, the right leg right of it. The
/// grids have columns close either side of the middle, so only the empty gap between the legs stretches
/// when they part.
Weights Legs(double x, double share) {
    if (x < 0) return {{"leg_L", share}};
    return {{"leg_R", share}};
}

Weights Join(Weights a, const Weights& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// Trousers: the waist follows the hip, each trouser leg its leg, blended from the crotch up.
Weights PantWeights(double x, double y) {
    const double hip = Smoothstep(255, 345, y);
    return Join({{"hip", hip}}, Legs(x, 1 - hip));
}

/// A suit: the jacket follows the body, the trousers as PantWeights.
Weights SuitWeights(double x, double y) {
    const double body = Smoothstep(400, 460, y);
    const double hip = (1 - body) * Smoothstep(255, 345, y);
    return Join({{"body", body}, {"hip", hip}}, Legs(x, 1 - body - hip));
}

/// A dress: the bodice follows the body, the skirt the hip.
Weights DressWeights(double, double y) {
    const double body = Smoothstep(390, 470, y);
    return {{"body", body}, {"hip", 1 - body}};
}

struct Builder {
    SkeletonWriter& rig;
    bool girl;

    Region At(const std::string& bone, const Frame& f, const std::string& path) const {
        return rig.RegionAt(bone, f.centerX(), f.centerY(), f.width(), f.height(), path);
    }

    void Bones() {
        rig.AddBone({.name = "root"});
        rig.AddBone({.name = "hip", .parent = "root", .length = 40, .y = 330});
        // The legs hang from "L_day" and "R_day", whose local y the proportion step sets (a garment's leg
        // placing). Their parent squeezes its y axis so that one unit of that y moves a leg only 5 rig units
        // sideways, and each of them scales it back for the leg below. The setup value 1 world unit (100 rig
        // units) is what the game sets when an outfit has no placing of its own.
        rig.AddBone({.name = "legs_fit", .parent = "hip", .rotation = -90, .scaleY = 0.05});
        for (const char* side : {"L", "R"}) {
            const bool left = side[0] == 'L';
            const std::string day = std::string(side) + "_day";
            rig.AddBone({.name = day, .parent = "legs_fit", .y = 100, .scaleY = 20});
            rig.AddBone({.name = std::string("leg_") + side, .parent = day, .length = 268, .y = left ? -60.0 : 50.0});
            rig.AddBone(
                {.name = std::string("foot_") + side, .parent = std::string("leg_") + side, .length = 40, .x = 268});
        }
        rig.AddBone({.name = "body", .parent = "hip", .length = 240, .y = 40});
        rig.AddBone({.name = "ao", .parent = "body", .length = 60, .y = 250});
        for (const char* side : {"L", "R"}) {
            const double x = side[0] == 'L' ? -140 : 140;
            rig.AddBone({.name = std::string("arm_") + side, .parent = "body", .length = 200, .x = x, .y = 230});
            rig.AddBone(
                {.name = std::string("hand_") + side, .parent = std::string("arm_") + side, .length = 40, .y = -238});
        }
        rig.AddBone({.name = "head", .parent = "body", .length = 200, .y = 260});
        rig.AddBone({.name = "hair", .parent = "head", .length = 100, .y = 270});
        if (girl) rig.AddBone({.name = "voan", .parent = "hip", .length = 60, .y = 90});
    }

    void Slots() {
        auto add = [&](const char* name, const char* bone, const std::string& attachment) {
            rig.AddSlot({.name = name, .bone = bone, .attachment = attachment});
        };
        add("hair_back", "hair", "hair_back");
        add("leg_L", "leg_L", "leg_L");
        add("leg_R", "leg_R", "leg_R");
        add("shoe_L", "foot_L", "shoe_L");
        add("shoe_R", "foot_R", "shoe_R");
        add("body", "body", "body");
        add("mask_shirt", "hip", "nothing");
        add("shirt", "ao", child_rig::kNothing);
        add("pant", "hip", girl ? "pant0" : "pant0");
        add("skirt", "hip", girl ? "skirt0" : child_rig::kNothing);
        add("shirt2", "ao", "shirt0");
        add("dress", "body", child_rig::kNothing);
        add("clothes/suit", "body", child_rig::kNothing);
        if (girl) {
            add("voan", "voan", child_rig::kNothing);
            add("belt", "hip", child_rig::kNothing);
            add("sticker", "body", child_rig::kNothing);
        }
        add("bow0", "ao", girl ? "bow0" : child_rig::kNothing);
        for (const char* side : {"L", "R"}) {
            const std::string s = side;
            rig.AddSlot({.name = "arm_" + s, .bone = "arm_" + s, .attachment = "arm_" + s});
            rig.AddSlot({.name = "clothes/" + s + "_arm", .bone = "arm_" + s, .attachment = s + "_arm0"});
            rig.AddSlot({.name = "hand_" + s, .bone = "hand_" + s, .attachment = "hand_" + s});
        }
        add("head", "head", "head");
        add("eyes", "head", "eyes/open");
        add("mouth", "head", "mouth/smile");
        add("hair_front", "head", "hair_front");
    }

    /// Shared attachments: empty ones, the tuck mask, the mouths, every garment number and the design pieces.
    void DefaultSkin() {
        Skin& skin = rig.GetSkin("default");
        const Region nothing{.path = "nothing", .width = 8, .height = 8};
        for (const char* slot : child_rig::kClothesSlots)
            skin.Set(slot, child_rig::kNothing, nothing);
        if (girl)
            for (const char* slot : {"voan", "belt", "sticker"})
                skin.Set(slot, child_rig::kNothing, nothing);
        // The tuck mask keeps a tucked shirt above the waistband of the bottom garment.
        skin.Set("mask_shirt", "nothing", nothing);
        skin.Set("mask_shirt", "mask_pant",
                 Clipping{.end = "shirt",
                          .vertices = rig.LocalVertices("hip", {-230, 412, -230, 770, 230, 770, 230, 412}),
                          .color = "ce3a3aff"});
        for (const char* mood : {"smile", "grin", "o", "sad"}) {
            const std::string name = std::string("mouth/") + mood;
            skin.Set("mouth", name, At("head", PartFrame("mouth"), name));
        }

        // The mesh shapes every trouser, suit and dress attachment shares (as linked meshes).
        const Mesh pant = GridMesh(rig, {-130, -100, -65, -30, -14, -5, 5, 14, 30, 65, 100, 130},
                                   {30, 80, 140, 200, 255, 290, 320, 350, 400, 440}, PantWeights, "placeholder/pant");
        const Mesh suit =
            GridMesh(rig, {-150, -120, -80, -40, -14, -5, 5, 14, 40, 80, 120, 150},
                     {30, 90, 160, 230, 290, 320, 350, 410, 450, 500, 560, 610, 660}, SuitWeights, "placeholder/suit");
        const Mesh dress = GridMesh(rig, {-185, -130, -70, 0, 70, 130, 185},
                                    {150, 230, 310, 390, 430, 470, 540, 600, 660}, DressWeights, "placeholder/dress");

        for (const child_rig::KindSlots& ks : child_rig::kKindSlots) {
            const GarmentCount& count = CountOf(ks.kind);
            if (count.girl != girl) continue;
            for (int sample = 0; sample < 2; ++sample) {
                const char* const* prefix = sample ? ks.samplePrefix : ks.customPrefix;
                const int total = sample ? count.samples : count.models;
                for (int n = 1; n <= total; ++n) {
                    const std::string num = std::to_string(n);
                    for (const char* slot : ks.bodySlots) {
                        if (!slot) continue;
                        const std::string name = prefix[0] + num;
                        const std::string s = slot;
                        if (s == "shirt" || s == "shirt2") {
                            skin.Set(s, name, At("ao", child_rig::kShirtFrame, "placeholder/shirt"));
                        } else if (s == "skirt") {
                            skin.Set(s, name, At("hip", child_rig::kSkirtFrame, "placeholder/skirt"));
                        } else {
                            const Mesh& shape = s == "pant" ? pant : s == "dress" ? dress : suit;
                            const std::string parent = std::string(ks.customPrefix[0]) + "1";
                            if (name == parent)
                                skin.Set(s, name, shape);
                            else
                                skin.Set(s, name,
                                         LinkedMesh{.path = shape.path,
                                                    .parent = parent,
                                                    .width = shape.width,
                                                    .height = shape.height});
                        }
                    }
                    if (ks.sleeves) {
                        skin.Set("clothes/L_arm", prefix[1] + num,
                                 At("arm_L", child_rig::kLeftSleeveFrame, "placeholder/L_arm"));
                        skin.Set("clothes/R_arm", prefix[2] + num,
                                 At("arm_R", child_rig::kRightSleeveFrame, "placeholder/R_arm"));
                    }
                }
            }
        }
        if (girl) {
            for (int i = 0; i < child_rig::kDesignPieces; ++i) {
                skin.Set("sticker", "clothes/sticker/stick" + std::to_string(i + 1),
                         At("body", child_rig::kStickerFrame, "placeholder/sticker"));
                skin.Set("belt", "clothes/belt/belt" + std::to_string(i + 1),
                         At("hip", child_rig::kBeltFrame, "placeholder/belt"));
                skin.Set("voan", "clothes/voan/Decorate_Lace_" + std::to_string(i),
                         At("voan", child_rig::kLaceFrame, "placeholder/lace"));
            }
        }
    }

    /// One look's body, face, hair and default clothes. Defaults a look does not wear show nothing, so the
    /// setup pose of every skin shows exactly that look's own outfit.
    void LookSkin(const Look& look, const std::vector<Picture>& pictures) {
        Skin& skin = rig.GetSkin(look.skin);
        const std::string s = look.skin + "/";
        auto has = [&](const std::string& name) {
            for (const Picture& p : pictures)
                if (p.name == name) return true;
            return false;
        };
        auto part = [&](const char* slot, const char* bone, const std::string& name) {
            skin.Set(slot, name, At(bone, PartFrame(name.substr(0, name.find('/'))), s + name));
        };
        part("hair_back", "hair", "hair_back");
        part("hair_front", "head", "hair_front");
        part("head", "head", "head");
        for (const char* mood : {"open", "blink", "happy", "sad"})
            skin.Set("eyes", std::string("eyes/") + mood, At("head", PartFrame("eyes"), s + "eyes/" + mood));
        part("body", "body", "body");
        for (const char* side : {"L", "R"}) {
            const std::string lr = side;
            part(("arm_" + lr).c_str(), ("arm_" + lr).c_str(), "arm_" + lr);
            part(("hand_" + lr).c_str(), ("hand_" + lr).c_str(), "hand_" + lr);
            part(("leg_" + lr).c_str(), ("leg_" + lr).c_str(), "leg_" + lr);
            part(("shoe_" + lr).c_str(), ("foot_" + lr).c_str(), "shoe_" + lr);
        }
        const Region nothing{.path = "nothing", .width = 8, .height = 8};
        for (const char* slot : {"shirt", "shirt2"})
            skin.Set(slot, "shirt0", At("ao", child_rig::kShirtFrame, s + "shirt0"));
        skin.Set("clothes/L_arm", "L_arm0",
                 has(s + "L_arm0") ? At("arm_L", child_rig::kLeftSleeveFrame, s + "L_arm0") : nothing);
        skin.Set("clothes/R_arm", "R_arm0",
                 has(s + "R_arm0") ? At("arm_R", child_rig::kRightSleeveFrame, s + "R_arm0") : nothing);
        if (has(s + "pant0"))
            skin.Set("pant", "pant0",
                     LinkedMesh{.path = s + "pant0",
                                .parent = "clothes/pant1",
                                .width = child_rig::kPantFrame.width(),
                                .height = child_rig::kPantFrame.height()});
        else
            skin.Set("pant", "pant0", nothing);
        if (girl) {
            skin.Set("skirt", "skirt0", has(s + "skirt0") ? At("hip", child_rig::kSkirtFrame, s + "skirt0") : nothing);
            skin.Set("bow0", "bow0", has(s + "bow0") ? At("ao", child_rig::kBowFrame, s + "bow0") : nothing);
        }
    }
};

} // namespace

RigContent MakeRig(bool girl) {
    RigContent out{SkeletonWriter(girl ? "CharGirl" : "CharBoy"), DrawShared(girl)};
    for (const Look& look : Looks(girl)) {
        std::vector<Picture> pictures = DrawLook(look);
        out.pictures.insert(out.pictures.end(), std::make_move_iterator(pictures.begin()),
                            std::make_move_iterator(pictures.end()));
    }
    Builder b{out.rig, girl};
    b.Bones();
    b.Slots();
    b.DefaultSkin();
    for (const Look& look : Looks(girl))
        b.LookSkin(look, out.pictures);
    AddAnimations(out.rig);

    // Every picture an attachment names is drawn.
    std::set<std::string> drawn;
    for (const Picture& p : out.pictures)
        drawn.insert(p.name);
    for (const Skin* skin : out.rig.skins())
        for (const auto& [slot, atts] : skin->attachments)
            for (const auto& [name, att] : atts) {
                std::string path;
                if (const auto* r = std::get_if<Region>(&att)) path = r->path.empty() ? name : r->path;
                if (const auto* m = std::get_if<Mesh>(&att)) path = m->path.empty() ? name : m->path;
                if (const auto* l = std::get_if<LinkedMesh>(&att)) path = l->path.empty() ? name : l->path;
                if (!path.empty() && !drawn.count(path))
                    throw std::runtime_error(skin->name + "/" + slot + "/" + name + ": no picture '" + path + "'");
            }
    return out;
}

namespace {

void Generate(ContentWriter& out) {
    for (bool girl : {true, false}) {
        const RigContent content = MakeRig(girl);
        const std::string path = "CharacterPrefab/" + content.rig.name();
        AtlasPacker packer;
        for (const Picture& p : content.pictures)
            packer.Add(p.name, p.image, !p.mesh);
        packer.Pack(content.rig.name());
        out.WriteBuiltinText(path + ".json", content.rig.ToText());
        packer.Write(out, path);
        WritePreviews(out, content);
    }
}

TAILOR_FAMILY("child_rigs", Generate);

} // namespace

} // namespace content::child_rigs
