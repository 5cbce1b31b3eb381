#pragma once
// Internal pieces of the child rig family (child_rigs.cpp builds and writes the rigs, child_rigs_art.cpp
// draws the pictures, child_rigs_anim.cpp makes the animations, child_rigs_preview.cpp the contact sheets).
#include <string>
#include <vector>

#include "content/core/skeleton_writer.h"
#include "content/families/child_rig_layout.h"
#include "engine/base/math.h"
#include "engine/render/image.h"

namespace content {
class ContentWriter;
}

namespace content::child_rigs {

enum class HairStyle { Pigtails, Bob, Puffs, Swoop, Curly, Spiky };
enum class TopStyle { Tee, Tank, Blouse, Polo, Stripes };
enum class BottomStyle { Jeans, Shorts, Trousers, Skirt };

/// One look of a child: the skin "girl1" .. "boy3" and what makes it different.
struct Look {
    std::string skin;
    bool girl = true;
    eng::Color skinTone;
    eng::Color hair;
    eng::Color eyes;
    HairStyle hairStyle = HairStyle::Pigtails;
    /// The default clothes (attachments numbered 0).
    TopStyle top = TopStyle::Tee;
    eng::Color topColor;
    eng::Color topTrim;
    bool sleeves = true;
    BottomStyle bottom = BottomStyle::Jeans;
    eng::Color bottomColor;
    eng::Color shoes;
    bool bow = false;
};

/// The three looks of the girl or of the boy, in skin order (index k -> skin k + 1).
const std::vector<Look>& Looks(bool girl);

/// A picture for the atlas and the frame (skeleton space, setup pose) it was drawn for.
struct Picture {
    std::string name;
    child_rig::Frame frame;
    eng::Image image;
    /// A mesh spans it edge to edge: packed with its borders.
    bool mesh = false;
};

/// The pictures of one look, named "<skin>/<part>": head, eyes/open, eyes/blink, eyes/happy, eyes/sad,
/// hair_back, hair_front, body, arm_L, arm_R, hand_L, hand_R, leg_L, leg_R, shoe_L, shoe_R and the default
/// clothes shirt0, L_arm0, R_arm0, pant0 (+ skirt0, bow0 for girls) that the look wears.
std::vector<Picture> DrawLook(const Look& look);
/// Pictures every look shares: the mouths ("mouth/smile", "mouth/grin", "mouth/o", "mouth/sad"), the empty
/// picture "nothing" and the garment placeholders "placeholder/<slot kind>".
std::vector<Picture> DrawShared(bool girl);

/// The frames of the body parts (also used to place their attachments).
child_rig::Frame PartFrame(const std::string& part);

/// Every animation of the rig.
void AddAnimations(spine::SkeletonWriter& rig);

/// A rig and every picture its attachments name.
struct RigContent {
    spine::SkeletonWriter rig;
    std::vector<Picture> pictures;
};

/// The girl's ("CharGirl") or the boy's ("CharBoy") rig with its pictures.
RigContent MakeRig(bool girl);

/// Contact sheets of a rig: every skin in the setup pose, poses of some animations, the garment places.
void WritePreviews(ContentWriter& out, const RigContent& rig);

} // namespace content::child_rigs
