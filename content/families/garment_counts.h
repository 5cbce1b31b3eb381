#pragma once
// How many catalogue garments (models, item indices 0 .. models - 1) and built-in sample garments (sample
// indices 0 .. samples - 1) exist of each garment kind. The child rigs carry attachments for every garment
// number n = index + 1 up to these counts, and the garment family makes exactly these templates and
// samples, so both take the numbers from here.
//
// The smallest counts the game's own tables need: the design mini-game dresses girl models in the dresses
// of catalogue index up to 16, and the leg placing table names girl trousers 22 and boy trousers 7.
namespace content {

enum class GarmentKind { BoyShirt, BoySuit, BoyTrouser, GirlDress, GirlShirt, GirlSkirt, GirlTrouser };

struct GarmentCount {
    GarmentKind kind = GarmentKind::BoyShirt;
    /// The kind's name as items and addresses spell it ("Boy_Shirt").
    const char* name = "";
    bool girl = false;
    int models = 0;
    int samples = 0;
};

inline constexpr GarmentCount kGarmentCounts[] = {
    {GarmentKind::BoyShirt, "Boy_Shirt", false, 12, 8},      {GarmentKind::BoySuit, "Boy_Suit", false, 12, 8},
    {GarmentKind::BoyTrouser, "Boy_Trouser", false, 12, 8},  {GarmentKind::GirlDress, "Girl_Dress", true, 18, 8},
    {GarmentKind::GirlShirt, "Girl_Shirt", true, 12, 8},     {GarmentKind::GirlSkirt, "Girl_Skirt", true, 12, 8},
    {GarmentKind::GirlTrouser, "Girl_Trouser", true, 24, 8},
};

constexpr const GarmentCount& CountOf(GarmentKind kind) {
    for (const GarmentCount& c : kGarmentCounts)
        if (c.kind == kind) return c;
    return kGarmentCounts[0];
}

} // namespace content
