// Contact sheets of the child rigs (preview/<rig>_skins.png, _poses.png, _garments.png), posed on the CPU
// from the rig data, for a person to check the looks, the animations and where garments sit.
#include <functional>

#include "content/core/canvas.h"
#include "content/core/content_writer.h"
#include "content/core/palette.h"
#include "content/core/skeleton_preview.h"
#include "content/families/child_rigs.h"

namespace content::child_rigs {

namespace {

// Size of one cell in canvas pixels. The height is also handed to ContactSheet with each batch of
// cells.
constexpr int kCellWidth = 360, kCellHeight = 520;

/// One cell: the pose set up by `setup`, at a fixed scale so cells compare, with the floor marked.
eng::Image Cell(const RigContent& rig, const PictureSet& pictures, const std::string& skin,
                const std::function<void(SkeletonPreview&)>& setup) {
    // Each cell gets its own SkeletonPreview, so attachments and animation set for one cell cannot
    // carry over into the next. The skin goes on before setup runs, which lets setup replace what
    // the skin shows.
    SkeletonPreview pose(rig.rig);
    pose.SetSkin(skin);
    setup(pose);
    Canvas canvas(kCellWidth, kCellHeight);
    canvas.Clear(palette::Paper);
    // The framed box is a constant, not the bounds of the posed figure. A raised arm or a wide
    // step therefore never changes the scale, and the boy and girl sheets can be compared too.
    const spine::Transform view = SkeletonPreview::FitView({-420, -60, 420, 1320}, kCellWidth, kCellHeight, 6);
    // Two floor points, 200 rig units either side of the origin, go through the same view as the
    // figure, so the floor mark follows its scale. Both lie at height 0, so the second height is
    // not needed.
    auto [fx0, fy] = view.Apply(-200, 0);
    auto [fx1, unused] = view.Apply(200, 0);
    (void)unused;
    // The centre and half width come from the two mapped points, while the 10 is plain canvas
    // pixels. It is filled before the pose is drawn so that the feet cover it.
    canvas.Ellipse((fx0 + fx1) / 2, fy, (fx1 - fx0) / 2, 10);
    canvas.Fill(palette::Outline.WithAlpha(0.12f));
    pose.Draw(canvas.cr(), pictures, view);
    return canvas.ToImage();
}

} // namespace

// Writes three sheets named after the rig. Looks must give at least three skins, because the
// garment cells index skins 0 to 2 directly.
void WritePreviews(ContentWriter& out, const RigContent& rig) {
    PictureSet pictures;
    for (const Picture& p : rig.pictures)
        pictures.Add(p.name, p.image);
    const bool girl = rig.rig.name() == "CharGirl";
    std::vector<std::string> skins;
    for (const Look& look : Looks(girl))
        skins.push_back(look.skin);

    // Every skin appears twice: first with an empty setup, so no animation is applied, then 1.2
    // into idle.
    std::vector<eng::Image> cells;
    for (const std::string& skin : skins)
        cells.push_back(Cell(rig, pictures, skin, [](SkeletonPreview&) {}));
    for (const std::string& skin : skins)
        cells.push_back(Cell(rig, pictures, skin, [](SkeletonPreview& p) { p.Apply("idle", 1.2); }));
    out.WritePreview(rig.rig.name() + "_skins", ContactSheet(cells, kCellHeight, 3));

    // One moment of an animation, passed on to SkeletonPreview::Apply.
    struct Shot {
        const char* animation;
        double time;
    };
    // An animation listed at several times shows its phases, such as walk_vui at 0, 0.2 and 0.4.
    const Shot shots[] = {{"chup_anh/1", 1.5},
                          {"chup_anh/2", 1.5},
                          {"chup_anh/3", 1.5},
                          {"chup_anh/4", 0.45},
                          {"chup_anh/5", 1.5},
                          {"chup_anh/6", 1.5},
                          {"chup_anh/7", 1.5},
                          {"chup_anh/8", 1.5},
                          {"chup_anh/9", 1.5},
                          {"walk_vui", 0},
                          {"walk_vui", 0.2},
                          {"walk_vui", 0.4},
                          {"walk_buon", 0.3},
                          {"thatvong", 2.0},
                          {"lencan/buoc_len_can", 0},
                          {"lencan/buoc_len_can", 0.3},
                          {"lencan/buoc_len_can", 0.6},
                          {"lencan/dung", 0.5},
                          {"lencan/sai", 0.2},
                          {"suy_nghi", 0.8},
                          {"yolo", 0.55}};
    // The vector is reused, so without this the skin cells would appear again on the pose sheet.
    cells.clear();
    int i = 0;
    // Shots take the skins in turn: with three skins, shots 0, 1, 2, 3 use skins 0, 1, 2, 0.
    // Capturing by reference is fine because Cell runs the setup before it returns.
    for (const Shot& s : shots)
        cells.push_back(Cell(rig, pictures, skins[size_t(i++) % skins.size()],
                             [&](SkeletonPreview& p) { p.Apply(s.animation, s.time); }));
    out.WritePreview(rig.rig.name() + "_poses", ContactSheet(cells, kCellHeight, 7));

    // Garment number 1 of each kind on the body (placeholder pictures), worn over and tucked in.
    auto wear = [](std::vector<std::pair<const char*, const char*>> slots) {
        // The list is captured by value because the returned setup outlives wear's parameter.
        return [slots](SkeletonPreview& p) {
            // Empties the clothing slots first, so nothing from the skin shows beside the test
            // garment. The named slots are filled afterwards; in the other order this loop would
            // wipe them.
            for (const char* s : {"shirt", "shirt2", "pant", "skirt", "dress", "clothes/suit", "clothes/L_arm",
                                  "clothes/R_arm", "bow0"})
                p.SetAttachment(s, child_rig::kNothing);
            for (auto [slot, name] : slots)
                p.SetAttachment(slot, name);
        };
    };
    cells.clear();
    const auto shirtOut = wear({{"shirt2", "clothes/shirt1"},
                                {"clothes/L_arm", "clothes/L_arm1"},
                                {"clothes/R_arm", "clothes/R_arm1"},
                                {"pant", "clothes/pant1"}});
    // The tucked shirt uses the shirt slot instead of shirt2 and also sets mask_shirt, which wear
    // does not clear. The bottom is a skirt for the girl and trousers for the boy.
    const auto shirtIn = wear({{"shirt", "clothes/macdinh/shirt1"},
                               {"mask_shirt", "mask_pant"},
                               {"clothes/L_arm", "clothes/macdinh/L_arm1"},
                               {"clothes/R_arm", "clothes/macdinh/R_arm1"},
                               {girl ? "skirt" : "pant", girl ? "clothes/skirt1" : "clothes/macdinh/pant1"}});
    cells.push_back(Cell(rig, pictures, skins[0], shirtOut));
    cells.push_back(Cell(rig, pictures, skins[1], shirtIn));
    cells.push_back(Cell(rig, pictures, skins[2], [&](SkeletonPreview& p) {
        shirtOut(p);
        p.Apply("walk_vui", 0.2);
    }));
    if (girl) {
        cells.push_back(Cell(rig, pictures, skins[0],
                             wear({{"dress", "clothes/dress1"},
                                   {"clothes/L_arm", "clothes/dress_L_arm1"},
                                   {"clothes/R_arm", "clothes/dress_R_arm1"}})));
        cells.push_back(Cell(rig, pictures, skins[1], [&](SkeletonPreview& p) {
            // wear only builds a setup, so the trailing call with p applies it at once. The
            // sticker, belt and voan slots are outside its clearing list and are set separately.
            wear({{"dress", "clothes/macdinh/suit1"},
                  {"clothes/L_arm", "clothes/macdinh/L_arm_suit1"},
                  {"clothes/R_arm", "clothes/macdinh/R_arm_suit1"}})(p);
            p.SetAttachment("sticker", "clothes/sticker/stick1");
            p.SetAttachment("belt", "clothes/belt/belt1");
            p.SetAttachment("voan", "clothes/voan/Decorate_Lace_0");
        }));
        cells.push_back(Cell(rig, pictures, skins[2], [&](SkeletonPreview& p) {
            // No arm slots are named, so wear leaves both of them empty and the dress shows
            // without sleeves.
            wear({{"dress", "clothes/dress2"}})(p);
            p.Apply("chup_anh/6", 1.5);
        }));
    } else {
        const auto suit = wear({{"clothes/suit", "clothes/suit1"},
                                {"clothes/L_arm", "clothes/L_arm_suit1"},
                                {"clothes/R_arm", "clothes/R_arm_suit1"}});
        cells.push_back(Cell(rig, pictures, skins[0], suit));
        cells.push_back(Cell(rig, pictures, skins[1], [&](SkeletonPreview& p) {
            suit(p);
            p.Apply("walk_vui", 0.2);
        }));
        cells.push_back(Cell(rig, pictures, skins[2], [&](SkeletonPreview& p) {
            shirtIn(p);
            p.Apply("chup_anh/7", 1.5);
        }));
    }
    out.WritePreview(rig.rig.name() + "_garments", ContactSheet(cells, kCellHeight, 3));
}

} // namespace content::child_rigs
