// The two shop keepers as rigs in the child rigs' format (Spine 4.2 JSON with a text atlas, loaded with
// SkeletonJsonOptions::scale = 0.01): the tailor, a cheerful lady with a bun, round glasses, an apron and a
// tape measure, and the cashier, a young man with curls, a waistcoat and a bow tie. Both are grown-ups, about
// 1.3 times as tall as the children, with the same bones and slots so they share one set of animations.
// Origin: on the floor between the feet. One skin, "default".
//
// Bones: root -> hip -> body -> head -> hair; body -> arm_L -> hand_L, arm_R -> hand_R; hip -> leg_L ->
// foot_L, leg_R -> foot_R. Slots, back to front: hair_back, leg_L, leg_R, shoe_L, shoe_R, body, arm_L,
// hand_L, arm_R, hand_R, head, eyes, mouth, hair_front, glasses (the tailor's; empty on the cashier).
#include <cmath>
#include <functional>
#include <map>

#include "content/families/shop/shop_art.h"

namespace content::shop {

using eng::Color;
using scene_art::Box;
using scene_art::Dark;
using scene_art::kPi;
using scene_art::Light;
using scene_art::ScenePainter;

namespace {

/// Atlas pixels per rig unit: the keepers are shown at kCharacterScale in a shop 12 units tall.
constexpr double kKeeperPx = 0.42;
// Outline widths in rig units: kOutline for the big shapes and kThin for the small details laid on
// top of them.
constexpr double kOutline = 5, kThin = 3.8;

// Body measurements (rig units, setup pose).
constexpr double kHipY = 470, kShoulderX = 150, kShoulderY = 860, kArmLength = 330, kLegX = 62, kAnkleY = 60;
// The head is an ellipse from y 932 to 1248. Its lower edge has to stay below 945, the top of the
// neck in DrawBody, or a gap opens between the two.
constexpr double kHeadY = 1090, kHeadRx = 165, kHeadRy = 158;

// The flag and colours that the Draw functions branch on and paint with. bottom is read only in
// the cashier's branches, because the tailor's dress is painted in top from shoulder to hem.
struct Look {
    bool tailor = true;
    Color skin, hair, eyes, top, trim, bottom, shoes;
};

// The values are positional, so their order must follow the fields of Look: tailor, skin, hair,
// eyes, top, trim, bottom, shoes.
Look LookOf(bool tailor) {
    if (tailor)
        return {true,
                {0.99f, 0.82f, 0.69f, 1},
                {0.72f, 0.36f, 0.22f, 1},
                {0.36f, 0.52f, 0.30f, 1},
                {0.38f, 0.72f, 0.70f, 1},
                {1.00f, 0.96f, 0.88f, 1},
                {0.38f, 0.72f, 0.70f, 1},
                palette::Coral};
    return {false,
            {0.72f, 0.50f, 0.36f, 1},
            palette::HairBlack,
            {0.40f, 0.26f, 0.16f, 1},
            {0.98f, 0.96f, 0.86f, 1},
            {0.58f, 0.44f, 0.74f, 1},
            {0.26f, 0.32f, 0.55f, 1},
            {0.56f, 0.36f, 0.24f, 1}};
}

// The part of the setup pose that each picture covers, in rig units. The same box sizes the
// painted picture and places its region on the bone, so a change here keeps both in step, but a
// drawing must fit inside its box. At kKeeperPx the head's 430 by 390 units become about 181 by
// 164 pixels. Moods of the eyes or mouth share one box, so swapping them does not shift the face.
std::map<std::string, Box> Frames() {
    return {
        {"head", {-215, 900, 215, 1290}},        {"eyes", {-120, 1030, 120, 1180}},
        {"mouth", {-70, 960, 70, 1060}},         {"hair_back", {-250, 860, 250, 1440}},
        {"hair_front", {-235, 1010, 235, 1340}}, {"glasses", {-140, 1050, 140, 1160}},
        {"body", {-215, 250, 215, 960}},         {"arm_L", {-215, 470, -85, 905}},
        {"arm_R", {85, 470, 215, 905}},          {"hand_L", {-205, 440, -95, 560}},
        {"hand_R", {95, 440, 205, 560}},         {"leg_L", {-115, 40, -10, 480}},
        {"leg_R", {10, 40, 115, 480}},           {"shoe_L", {-160, -10, 20, 95}},
        {"shoe_R", {-20, -10, 160, 95}},
    };
}

// The brows belong to the eyes pictures and not to the head, so they can change with the mood.
// Multiplying x by side mirrors one brow to the other half of the face, and lift moves it upwards.
void Brows(ScenePainter& p, const Look& look, double lift) {
    for (int side : {-1, 1})
        p.Arc3(side * 98, 1148 + lift, side * 80, 1162 + lift, side * 56, 1162 + lift, side * 40, 1152 + lift,
               Dark(look.hair, 0.3f), 5);
}

void DrawHead(ScenePainter& p, const Look& look) {
    // The ears come before the face, so the head ellipse, 165 wide to each side, covers their
    // inner halves and leaves about 30 units showing.
    for (int side : {-1, 1}) {
        p.Circle(side * 162, 1080, 32);
        p.Style(look.skin, kOutline, false, false);
    }
    p.Ellipse(0, kHeadY, kHeadRx, kHeadRy);
    p.Style(look.skin, kOutline, false, true);
    for (int side : {-1, 1}) {
        p.Ellipse(side * 100, 1040, 26, 15);
        p.Fill(palette::Pink.WithAlpha(0.5f));
    }
    p.Arc3(-8, 1068, -4, 1060, 4, 1060, 8, 1068, Dark(look.skin, 0.45f), 3.5);
    // Freckles for the cashier, three on each cheek at x 86, 100 and 114. The i % 2 term drops the
    // middle one by 10, to 1052, so they don't form a straight row.
    if (!look.tailor)
        for (int side : {-1, 1})
            for (int i = 0; i < 3; ++i) {
                p.Circle(side * (86 + i * 14), 1062 - (i % 2) * 10, 3.5);
                p.Fill(Dark(look.skin, 0.3f));
            }
}

// mood is one of the names after "eyes/" in Skin and MakeKeeper. The brows rise by 8 for "happy"
// and stay at their base height for the others.
void DrawEyes(ScenePainter& p, const Look& look, const std::string& mood) {
    p.Eyes(0, 1098, 70, 30, mood, look.eyes, look.tailor);
    Brows(p, look, mood == "happy" ? 8 : 0);
}

// Handles "smile", "grin" and "o". There is no fallback branch, so any other mood draws nothing
// and gives an empty picture.
void DrawMouth(ScenePainter& p, const std::string& mood) {
    const Color inside{0.62f, 0.16f, 0.20f, 1};
    if (mood == "smile") {
        p.Arc3(-32, 1020, -18, 998, 18, 998, 32, 1020, palette::Outline, 5.5);
    } else if (mood == "grin") {
        // The mouth's outline is needed twice, first to fill and clip and then to stroke, with the
        // tongue and teeth drawn in between, so it is kept in a lambda.
        auto shape = [&]() {
            p.NewPath();
            p.Move(-38, 1022);
            p.Curve(-12, 1017, 12, 1017, 38, 1022);
            p.Curve(34, 986, 16, 976, 0, 976);
            p.Curve(-16, 976, -34, 986, -38, 1022);
            p.Close();
        };
        shape();
        p.Fill(inside, true);
        // The clip keeps the tongue and teeth inside the lips: the tongue reaches down to y 965
        // while the mouth ends at 976, and the teeth are 40 wide to each side against 38. Save and
        // Restore limit the clip to these two shapes.
        p.Save();
        p.ClipPath();
        p.Ellipse(0, 978, 22, 13);
        p.Fill(palette::Coral);
        p.Rect(-40, 1010, 40, 1024);
        p.Fill(palette::White);
        p.Restore();
        // Stroked after the clip is lifted, so the line keeps its full width and lies over the
        // edges of the teeth and tongue.
        shape();
        p.Stroke(palette::Outline, kThin);
    } else if (mood == "o") {
        p.Ellipse(0, 1004, 13, 17);
        p.Fill(inside, true);
        p.Stroke(palette::Outline, kThin);
    }
}

void DrawHairBack(ScenePainter& p, const Look& look) {
    // The order is pencil, bun, back of the head. The bun hides the middle of the pencil, whose
    // upper end lies about 127 from the bun's centre against a radius of 78, and the large ellipse
    // then hides the bun's base between 1252 and 1308.
    if (look.tailor) {
        // A round bun on top with a pencil through it.
        p.Capsule(-70, 1360, 90, 1420, 9);
        p.Style(palette::Sun, 3, false, false);
        p.Circle(0, 1330, 78);
        p.Style(look.hair, kOutline);
        p.Arc3(-40, 1350, -10, 1380, 30, 1370, 44, 1330, Dark(look.hair, 0.3f), 3.5);
        p.Ellipse(0, 1130, 182, 178);
        p.Style(look.hair, kOutline, true, false);
    } else {
        // Larger than the head and centred 40 units higher, so a rim of hair shows around the face
        // once the head is drawn in front.
        p.Ellipse(0, 1130, 176, 168);
        p.Style(look.hair, kOutline, true, false);
    }
}

void DrawHairFront(ScenePainter& p, const Look& look) {
    // Smooth takes a flat list of x, y pairs. Here the first eight points run over the top of the
    // head from left to right, and the last six come back along the forehead.
    if (look.tailor) {
        // Hair swept back to the bun, a soft wave over the forehead.
        p.Smooth({-178, 1100, -172, 1200, -120, 1270, -30, 1298, 60,  1292, 140, 1256, 180,  1190,
                  182,  1100, 160,  1150, 110,  1186, 40,  1176, -20, 1200, -80, 1180, -140, 1160});
        p.Style(look.hair, kOutline);
        p.Arc3(-100, 1250, -60, 1230, -10, 1240, 30, 1270, Dark(look.hair, 0.3f), 3.5);
        p.Arc3(40, 1262, 80, 1240, 120, 1230, 150, 1200, Dark(look.hair, 0.3f), 3.5);
    } else {
        // Short curls all over the top and a pencil behind the ear.
        p.Capsule(148, 1040, 196, 1190, 12);
        p.Style(palette::Sun, 3, false, false);
        p.Polyline({196, 1190, 205, 1215}, palette::Outline, 4);
        // The outer edge of the curls, left to right. The loop below adds the fringe from right to
        // left, so the points go once round the shape without crossing.
        std::vector<double> pts = {-172, 1090, -168, 1190, -120, 1266, -40, 1300,
                                   40,   1300, 120,  1266, 168,  1190, 172, 1090};
        // Nine points from x 160 to -160 in steps of 40. Odd points sit higher than even ones,
        // which makes the waves, and the fabs term lowers the fringe towards the temples: y is
        // 1112 at x 160, 1148 at 120 and 1168 at 0.
        for (int i = 0; i <= 8; ++i) {
            const double x = 160 - 320.0 * i / 8;
            pts.push_back(x), pts.push_back((i % 2 ? 1190 : 1168) - std::fabs(x) * 0.35);
        }
        p.Smooth(pts);
        p.Style(look.hair, kOutline);
        // Seven light arcs spread over the crown at 30 to 150 degrees. The first is near (113,
        // 1205) and the middle one at (0, 1260).
        for (int i = 0; i < 7; ++i) {
            const double a = (30 + i * 20) * kPi / 180, x = std::cos(a) * 130, y = 1150 + std::sin(a) * 110;
            p.Arc(x, y, 14, 200, 340);
            p.Stroke(Light(look.hair, 0.25f).WithAlpha(0.6f), 3);
        }
    }
}

void DrawGlasses(ScenePainter& p) {
    for (int side : {-1, 1}) {
        // The lenses are centred 70 to each side, and their faint white fill leaves the eyes
        // visible, since the glasses have their own slot in front of them.
        p.Circle(side * 70, 1100, 46);
        p.Fill(palette::White.WithAlpha(0.18f), true);
        p.Stroke(palette::Rose, 7);
        p.Polyline({side * 116.0, 1108, side * 150.0, 1116}, palette::Rose, 6);
    }
    // The bridge. The inner edges of the rims are at about 24 on each side, so ends at 26 overlap
    // them and leave no gap.
    p.Arc3(-26, 1108, -10, 1120, 10, 1120, 26, 1108, palette::Rose, 6);
}

// The neck goes first so that the collar covers its lower end. The top is covered by the head,
// whose slot comes after the body.
void DrawBody(ScenePainter& p, const Look& look) {
    // Neck.
    p.Rect(-34, 860, 34, 945, 10);
    p.Style(look.skin, kOutline, true, false);
    if (look.tailor) {
        // A dress with a full skirt, an apron over it and a tape measure round the neck.
        p.RoundPoly({-150, 880, 50, 150, 880, 50, 120, 600, 20, 200, 290, 30, -200, 290, 30, -120, 600, 20});
        p.Style(look.top, kOutline);
        p.Arc3(-40, 900, -20, 866, 20, 866, 40, 900, look.trim, 8);
        // RoundPoly takes triples of x, y and corner radius. The skirt of the apron comes first,
        // then the bib above it, then the band across the waist.
        p.RoundPoly({-100, 720, 16, 100, 720, 16, 150, 330, 30, -150, 330, 30});
        p.Style(look.trim, kOutline, true, true);
        p.RoundPoly({-70, 720, 10, 70, 720, 10, 64, 820, 14, -64, 820, 14});
        p.Style(look.trim, kThin, false, false);
        p.Rect(-120, 610, 120, 640, 8);
        p.Style(palette::Pink, kThin, false, false);
        // A pocket with scissors.
        p.Rect(20, 420, 120, 530, 16);
        p.Style(Light(palette::Pink, 0.3f), kThin, false, false);
        for (int side : {-1, 1}) {
            p.Circle(70 + side * 18, 566, 16);
            p.Stroke(palette::Red, 6);
        }
        // The two blades cross at about y 529, just below the pocket's top edge at 530.
        p.Polyline({60, 550, 84, 500}, palette::Grey, 7);
        p.Polyline({80, 550, 56, 500}, palette::Grey, 7);
        // The tape.
        p.Arc3(-46, 900, -80, 800, -60, 690, -70, 600, palette::Sun, 16);
        p.Arc3(46, 900, 80, 820, 66, 720, 74, 640, palette::Sun, 16);
        // Five marks down each side of the tape. The right end hangs shorter, so its marks are 45
        // apart instead of 50: the last ones are at 630 and 660, still above the ends at 600 and
        // 640. Adding or subtracting i lets the marks drift with the curve.
        for (int i = 0; i < 5; ++i) {
            const double y0 = 830.0 - i * 50, y1 = 840.0 - i * 45;
            p.Polyline({-72.0 + i, y0, -62.0 + i, y0}, palette::Outline, 2.5);
            p.Polyline({70.0 - i, y1, 80.0 - i, y1}, palette::Outline, 2.5);
        }
    } else {
        // Shirt, a waistcoat with buttons, trousers from the waist and a bow tie.
        p.RoundPoly({-150, 884, 50, 150, 884, 50, 134, 470, 20, -134, 470, 20});
        p.Style(look.top, kOutline);
        p.RoundPoly({-138, 500, 16, 138, 500, 16, 140, 300, 20, 14, 280, 10, -14, 280, 10, -140, 300, 20});
        p.Style(look.bottom, kOutline, true, false);
        // The belt hides the line where the trousers start over the shirt. The waistcoat is drawn
        // later and overlaps the belt in turn.
        p.Rect(-138, 480, 138, 520, 8);
        p.Style(Dark(look.bottom, 0.2f), kThin, false, false);
        p.RoundPoly({-136, 860, 40, -34, 860, 10, 0, 700, 12, 34,   860, 10,
                     136,  860, 40, 130, 520, 20, 0, 500, 10, -130, 520, 20});
        p.Style(look.trim, kOutline);
        // Buttons at y 660, 600 and 540, between the point of the neckline at 700 and the hem at
        // about 500.
        for (int i = 0; i < 3; ++i) {
            p.Circle(0, 660 - i * 60, 10);
            p.Style(palette::Sun, 3, false, false);
        }
        p.Rect(-96, 700, -40, 720, 4);
        p.Fill(Dark(look.trim, 0.2f));
        // Two triangles meet at (0, 870), and the knot drawn afterwards covers their tips. The
        // 52.0 matters: side * 52 would be a non-constant int, which a braced list of doubles
        // rejects as narrowing.
        for (int side : {-1, 1}) {
            p.RoundPoly({0, 870, 6, side * 52.0, 900, 12, side * 52.0, 840, 12});
            p.Style(palette::Red, kThin, false, true);
        }
        p.Circle(0, 870, 14);
        p.Style(Dark(palette::Red, 0.1f), kThin, false, false);
    }
}

// The arm is painted hanging straight down from the shoulder, as in the setup pose, so its top
// lies around the origin of the arm bone at (150, 860), or -150 on the left, and it turns about
// the shoulder.
void DrawArm(ScenePainter& p, const Look& look, int side) {
    const double x = side * kShoulderX, wrist = kShoulderY - kArmLength;
    p.Capsule(x, kShoulderY - 10, x, wrist + 20, 34);
    p.Style(look.skin, kOutline, true, false);
    if (look.tailor) {
        p.RoundPoly({x - 52, 760, 16, x + 52, 760, 16, x + 46, 860, 40, x - 46, 860, 40});
        p.Style(look.top, kOutline, false, true);
        p.Polyline({x - 48, 772, x + 48, 772}, look.trim, 7);
    } else {
        // Long sleeves rolled to the elbow.
        p.RoundPoly({x - 44, 650, 12, x + 44, 650, 12, x + 46, 860, 40, x - 46, 860, 40});
        p.Style(look.top, kOutline, true, true);
        p.Rect(x - 46, 636, x + 46, 680, 14);
        p.Style(Dark(look.top, 0.08f), kThin, false, false);
    }
}

// The centre at y 500 equals kShoulderY - kArmLength - 30, where Bones puts the hand bone. It is a
// literal, so it has to be changed together with those constants.
void DrawHand(ScenePainter& p, const Look& look, int side) {
    const double cx = side * kShoulderX, cy = 500;
    // The thumb points towards the body on both sides. It is drawn before the palm, which covers
    // all but about 5 units of it.
    p.Circle(cx - side * 22, cy + 18, 15);
    p.Style(look.skin, kThin, false, false);
    p.Circle(cx, cy, 38);
    p.Style(look.skin, kOutline, true, true);
    if (look.tailor && side < 0) {
        // A pincushion on the wrist.
        p.Rect(cx - 38, cy + 34, cx + 38, cy + 50, 6);
        p.Style(palette::Sun, kThin, false, false);
        p.Ellipse(cx, cy + 60, 30, 22);
        p.Style(palette::Red, kThin, false, true);
        for (int i = -1; i <= 1; ++i) {
            p.Polyline({cx + i * 14, cy + 70, cx + i * 20, cy + 95}, palette::Grey, 3);
            p.Circle(cx + i * 20, cy + 97, 5);
            p.Fill(palette::Cycle[size_t(i + 4)]);
        }
    }
}

// The leg starts at hip height, but the body's slot is in front, so the skirt or the trousers'
// upper part hides the joint while the leg swings.
void DrawLeg(ScenePainter& p, const Look& look, int side) {
    const double x = side * kLegX;
    if (look.tailor) {
        p.Capsule(x, kHipY, x, kAnkleY, 36);
        p.Style(look.skin, kOutline, true, false);
    } else {
        p.RoundPoly({x - 44, kHipY, 10, x + 44, kHipY, 10, x + 42, kAnkleY - 10, 10, x - 42, kAnkleY - 10, 10});
        p.Style(look.bottom, kOutline, true, false);
        // The crease starts at y 320, behind the lower edge of the trousers in the body picture,
        // so it seems to run on from under them.
        p.Polyline({x, kHipY - 150, x, kAnkleY + 20}, Dark(look.bottom, 0.2f), 3);
    }
}

// The sole is at y 4, which leaves room for the lower half of the 5-unit outline above the floor
// at 0. The shoe's top at 76 reaches over the end of the leg at the ankle, as shoes have the later
// slots.
void DrawShoe(ScenePainter& p, const Look& look, int side) {
    const double cx = side * 70;
    p.RoundPoly({cx - 68, 4, 18, cx + 68, 4, 18, cx + 66, 46, 34, cx + 24, 76, 26, cx - 24, 76, 26, cx - 66, 46, 34});
    p.Style(look.shoes, kOutline);
    if (look.tailor) {
        p.Circle(cx, 56, 12);
        p.Style(palette::Sun, 3, false, false);
    } else {
        p.Polyline({cx - 66, 16, cx + 66, 16}, Light(look.shoes, 0.4f), 6);
    }
}

// Fills a rig owned by the caller, held by reference, so that rig must outlive the builder. Run
// Bones, Slots and Skin in that order: slots name bones, and regions are placed relative to them.
struct Builder {
    spine::SkeletonWriter& rig;
    std::map<std::string, Box> frames = Frames();

    // Parents are added before their children, as the Spine format requires. Offsets are relative
    // to the parent, while the drawings use heights above the floor, so the parents' heights are
    // subtracted: the head gets 920 - 470 - 20 = 430.
    void Bones() {
        rig.AddBone({.name = "root"});
        rig.AddBone({.name = "hip", .parent = "root", .length = 40, .y = kHipY});
        rig.AddBone({.name = "body", .parent = "hip", .length = 400, .y = 20});
        rig.AddBone({.name = "head", .parent = "body", .length = 260, .y = 920 - kHipY - 20});
        rig.AddBone({.name = "hair", .parent = "head", .length = 120, .y = 300});
        for (int side : {-1, 1}) {
            const std::string s = side < 0 ? "L" : "R";
            rig.AddBone({.name = "arm_" + s,
                         .parent = "body",
                         .length = kArmLength,
                         .x = side * kShoulderX,
                         .y = kShoulderY - kHipY - 20});
            // The arm bone is not turned, so down is negative y: 860 - 330 - 30 puts the hand at
            // 500.
            rig.AddBone({.name = "hand_" + s, .parent = "arm_" + s, .length = 40, .y = -kArmLength - 30});
            // Turned by -90 degrees, the leg's own x axis points down. That is why the foot below
            // is offset along x: 410 units from the hip at 470 end at the ankle, y 60.
            rig.AddBone(
                {.name = "leg_" + s, .parent = "hip", .length = kHipY - kAnkleY, .x = side * kLegX, .rotation = -90});
            rig.AddBone({.name = "foot_" + s, .parent = "leg_" + s, .length = 40, .x = kHipY - kAnkleY});
        }
    }

    // The attachment given here is the one shown in the setup pose, and must be a name that Skin
    // adds to the same slot.
    void Slot(const std::string& name, const std::string& bone, const std::string& attachment) {
        rig.AddSlot({.name = name, .bone = bone, .attachment = attachment});
    }

    // The order of the calls is the drawing order, back to front. Both legs come before both
    // shoes, and each hand follows its own arm.
    void Slots(bool glasses) {
        Slot("hair_back", "hair", "hair_back");
        for (const char* s : {"L", "R"})
            Slot(std::string("leg_") + s, std::string("leg_") + s, std::string("leg_") + s);
        for (const char* s : {"L", "R"})
            Slot(std::string("shoe_") + s, std::string("foot_") + s, std::string("shoe_") + s);
        Slot("body", "body", "body");
        for (const char* s : {"L", "R"}) {
            Slot(std::string("arm_") + s, std::string("arm_") + s, std::string("arm_") + s);
            Slot(std::string("hand_") + s, std::string("hand_") + s, std::string("hand_") + s);
        }
        Slot("head", "head", "head");
        Slot("eyes", "head", "eyes/open");
        Slot("mouth", "head", "mouth/smile");
        Slot("hair_front", "head", "hair_front");
        // Both keepers get this slot so that their slot lists stay equal. Only the tailor has
        // something in it, under the same flag that Skin and MakeKeeper use.
        Slot("glasses", "head", glasses ? "glasses" : "");
    }

    // Places a picture by the centre and size of its box: the eyes' box gives centre (0, 1105) and
    // size 240 by 150. name serves as both attachment and picture name, so it must equal the name
    // given to Picture. An unknown frame makes at() throw std::out_of_range.
    void Attach(const std::string& slot, const std::string& bone, const std::string& name, const std::string& frame) {
        const Box& f = frames.at(frame);
        rig.GetSkin("default").Set(
            slot, name, rig.RegionAt(bone, (f.x0 + f.x1) / 2, (f.y0 + f.y1) / 2, f.width(), f.height(), name));
    }

    void Skin(bool glasses) {
        // The back hair hangs on the hair bone and can sway by itself, while the front hair is
        // fixed to the head so that it stays put on the forehead.
        Attach("hair_back", "hair", "hair_back", "hair_back");
        Attach("hair_front", "head", "hair_front", "hair_front");
        Attach("head", "head", "head", "head");
        if (glasses) Attach("glasses", "head", "glasses", "glasses");
        // The moods are separate attachments in one slot, so an animation can switch between them.
        // MakeKeeper repeats these names when painting; a new mood needs both lists and a branch
        // in its Draw function where one is chosen by name.
        for (const char* mood : {"open", "blink", "happy"})
            Attach("eyes", "head", std::string("eyes/") + mood, "eyes");
        for (const char* mood : {"smile", "grin", "o"})
            Attach("mouth", "head", std::string("mouth/") + mood, "mouth");
        Attach("body", "body", "body", "body");
        for (const char* s : {"L", "R"}) {
            const std::string lr = s;
            Attach("arm_" + lr, "arm_" + lr, "arm_" + lr, "arm_" + lr);
            Attach("hand_" + lr, "hand_" + lr, "hand_" + lr, "hand_" + lr);
            Attach("leg_" + lr, "leg_" + lr, "leg_" + lr, "leg_" + lr);
            Attach("shoe_" + lr, "foot_" + lr, "shoe_" + lr, "shoe_" + lr);
        }
    }
};

// Paints one picture covering the frame at kKeeperPx. draw runs before the return and is not
// stored, so the callers' lambdas may capture locals and loop variables by reference.
KeeperPicture Picture(const std::string& name, const Box& frame, const std::function<void(ScenePainter&)>& draw) {
    ScenePainter p(frame, kKeeperPx);
    draw(p);
    return {name, p.Image()};
}

} // namespace

// Builds the skeleton first, then paints one picture for each attachment that Skin made. Both
// halves depend on the same tailor flag and the same names.
KeeperRig MakeKeeper(bool tailor) {
    KeeperRig out{spine::SkeletonWriter(tailor ? "Tailor" : "Cashier"), {}};
    Builder b{out.rig};
    b.Bones();
    b.Slots(tailor);
    b.Skin(tailor);
    // Called once the bones, slots and attachments that animations refer to are in place.
    AddKeeperAnimations(out.rig, tailor);

    const Look look = LookOf(tailor);
    // The pictures use the builder's own boxes, the ones its regions were placed with, so size and
    // position can't drift apart.
    const auto& f = b.frames;
    auto& pics = out.pictures;
    pics.push_back(Picture("head", f.at("head"), [&](ScenePainter& p) { DrawHead(p, look); }));
    for (const char* mood : {"open", "blink", "happy"})
        pics.push_back(
            Picture(std::string("eyes/") + mood, f.at("eyes"), [&](ScenePainter& p) { DrawEyes(p, look, mood); }));
    for (const char* mood : {"smile", "grin", "o"})
        pics.push_back(
            Picture(std::string("mouth/") + mood, f.at("mouth"), [&](ScenePainter& p) { DrawMouth(p, mood); }));
    pics.push_back(Picture("hair_back", f.at("hair_back"), [&](ScenePainter& p) { DrawHairBack(p, look); }));
    pics.push_back(Picture("hair_front", f.at("hair_front"), [&](ScenePainter& p) { DrawHairFront(p, look); }));
    if (tailor) pics.push_back(Picture("glasses", f.at("glasses"), [&](ScenePainter& p) { DrawGlasses(p); }));
    pics.push_back(Picture("body", f.at("body"), [&](ScenePainter& p) { DrawBody(p, look); }));
    // side mirrors the drawing and lr picks the matching box and name, so -1 must go with "_L"
    // here as it does in Bones.
    for (int side : {-1, 1}) {
        const std::string lr = side < 0 ? "_L" : "_R";
        pics.push_back(Picture("arm" + lr, f.at("arm" + lr), [&](ScenePainter& p) { DrawArm(p, look, side); }));
        pics.push_back(Picture("hand" + lr, f.at("hand" + lr), [&](ScenePainter& p) { DrawHand(p, look, side); }));
        pics.push_back(Picture("leg" + lr, f.at("leg" + lr), [&](ScenePainter& p) { DrawLeg(p, look, side); }));
        pics.push_back(Picture("shoe" + lr, f.at("shoe" + lr), [&](ScenePainter& p) { DrawShoe(p, look, side); }));
    }
    return out;
}

} // namespace content::shop
