#pragma once
// The child rigs' fixed layout, shared by the rig family (child_rigs*.cpp) and by whoever draws pictures for
// the rigs' clothes slots (garment templates and samples): the rigs' units, where each clothes slot's picture
// sits on the body, and which slots and attachment-name prefixes each garment kind uses.
//
// A garment picture for a slot fills that slot's frame: its atlas region may have any pixel size of the
// frame's aspect (kPixelsPerUnit gives the size the game shows), because a re-pointed attachment keeps the
// rig's placement and size and only takes the region's pixels. Trousers, suits and dresses are meshes over
// their frame whose texture coordinates span the whole region, so their pictures must fill the frame in the
// same way (legs down to the frame's bottom, the waist at the top of the trouser frame).
#include "content/families/garment_counts.h"

namespace content::child_rig {

/// Atlas pixels per rig unit: the size at which the choose-model scene shows the model.
inline constexpr double kPixelsPerUnit = 0.6;
/// World units per rig unit at object scale 1 (SkeletonJsonOptions::scale for loading the rigs).
inline constexpr double kWorldPerUnit = 0.01;

/// A rectangle of skeleton space in the setup pose (rig units, y up, origin on the floor between the feet).
struct Frame {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    constexpr double width() const { return x1 - x0; }
    constexpr double height() const { return y1 - y0; }
    constexpr double centerX() const { return (x0 + x1) / 2; }
    constexpr double centerY() const { return (y0 + y1) / 2; }
};

// Picture frames of the clothes slots.
inline constexpr Frame kShirtFrame{-140, 300, 140, 660};      // "shirt", "shirt2" on bone "ao"
inline constexpr Frame kLeftSleeveFrame{-185, 350, -95, 650}; // "clothes/L_arm" on bone "arm_L"
inline constexpr Frame kRightSleeveFrame{95, 350, 185, 650};  // "clothes/R_arm" on bone "arm_R"
inline constexpr Frame kPantFrame{-130, 30, 130, 440};        // "pant": mesh on hip and both legs
inline constexpr Frame kSkirtFrame{-180, 170, 180, 445};      // "skirt" on bone "hip"
inline constexpr Frame kDressFrame{-185, 150, 185, 660};      // "dress": mesh on body and hip
inline constexpr Frame kSuitFrame{-150, 30, 150, 660};        // "clothes/suit": mesh on body, hip and legs
inline constexpr Frame kBowFrame{-60, 555, 60, 645};          // "bow0" on bone "ao"
inline constexpr Frame kStickerFrame{-55, 445, 55, 555};      // girl "sticker" on bone "body"
inline constexpr Frame kBeltFrame{-130, 395, 130, 445};       // girl "belt" on bone "hip"
inline constexpr Frame kLaceFrame{-190, 150, 190, 440};       // girl "voan" on bone "voan"

/// Where a garment kind goes: its body slots, whether it has sleeves (in "clothes/L_arm" and
/// "clothes/R_arm"), and the attachment-name prefixes (body, left sleeve, right sleeve) followed by the
/// garment number n = index + 1.
struct KindSlots {
    GarmentKind kind = GarmentKind::BoyShirt;
    const char* bodySlots[2] = {nullptr, nullptr};
    bool sleeves = false;
    const char* customPrefix[3] = {nullptr, nullptr, nullptr};
    const char* samplePrefix[3] = {nullptr, nullptr, nullptr};
    Frame bodyFrame;
};

inline constexpr KindSlots kKindSlots[] = {
    {GarmentKind::BoyShirt,
     {"shirt", "shirt2"},
     true,
     {"clothes/shirt", "clothes/L_arm", "clothes/R_arm"},
     {"clothes/macdinh/shirt", "clothes/macdinh/L_arm", "clothes/macdinh/R_arm"},
     kShirtFrame},
    {GarmentKind::GirlShirt,
     {"shirt", "shirt2"},
     true,
     {"clothes/shirt", "clothes/L_arm", "clothes/R_arm"},
     {"clothes/macdinh/shirt", "clothes/macdinh/L_arm", "clothes/macdinh/R_arm"},
     kShirtFrame},
    {GarmentKind::BoySuit,
     {"clothes/suit", nullptr},
     true,
     {"clothes/suit", "clothes/L_arm_suit", "clothes/R_arm_suit"},
     {"clothes/macdinh/suit", "clothes/macdinh/L_arm_suit", "clothes/macdinh/R_arm_suit"},
     kSuitFrame},
    // A dress sample uses the suit's names (in the dress slot).
    {GarmentKind::GirlDress,
     {"dress", nullptr},
     true,
     {"clothes/dress", "clothes/dress_L_arm", "clothes/dress_R_arm"},
     {"clothes/macdinh/suit", "clothes/macdinh/L_arm_suit", "clothes/macdinh/R_arm_suit"},
     kDressFrame},
    {GarmentKind::BoyTrouser, {"pant", nullptr}, false, {"clothes/pant"}, {"clothes/macdinh/pant"}, kPantFrame},
    {GarmentKind::GirlTrouser, {"pant", nullptr}, false, {"clothes/pant"}, {"clothes/macdinh/pant"}, kPantFrame},
    {GarmentKind::GirlSkirt, {"skirt", nullptr}, false, {"clothes/skirt"}, {"clothes/macdinh/skirt"}, kSkirtFrame},
};

/// The clothes slots of both rigs (the girl rig adds "sticker", "belt" and "voan").
inline constexpr const char* kClothesSlots[] = {"shirt", "shirt2", "clothes/L_arm", "clothes/R_arm", "clothes/suit",
                                                "dress", "skirt",  "pant",          "bow0"};
inline constexpr const char* kNothing = "clothes/nothing";

/// Design mini-game pieces on the girl rig: "clothes/sticker/stick" + (i + 1), "clothes/belt/belt" + (i + 1),
/// "clothes/voan/Decorate_Lace_" + i, for i = 0 .. kDesignPieces - 1.
inline constexpr int kDesignPieces = 9;

} // namespace content::child_rig
