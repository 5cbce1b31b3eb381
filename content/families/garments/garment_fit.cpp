/*
 * Pairs the tops of each child with that child's bottoms and writes one text row per outfit into
 * each of two tables. Garments lists the items of one kind, AddOutfits crosses two such lists, and
 * both tables receive their rows in the same order under the same key. The leg values depend on
 * the child, so boy and girl outfits are added by separate calls.
 */
#include "content/families/garments/garment_fit.h"

#include <charconv>

#include "content/families/garments/garment_design.h"

namespace content::garments {
namespace {

using catalogue::GarmentDefaultType;
using catalogue::GarmentModelType;
using catalogue::GarmentSampleType;

/// One top or bottom of an outfit as the outfit cache names it.
struct Worn {
    ItemType type;
    int index;
    const Design* design; // nullptr for the child's default clothes
    const GarmentKind* kind;
};

// Lists models, then samples, then defaults, which also fixes the row order. The stored pointers
// refer to the designs and to the static array behind Kinds(), so they are not owned here.
std::vector<Worn> Garments(int k, const std::vector<int>& defaultIndexes) {
    const GarmentKind& kind = Kinds()[size_t(k)];
    std::vector<Worn> out;
    for (int i = 0; i < kind.models; ++i)
        out.push_back({GarmentModelType(k), i, &ModelDesign(kind, i), &kind});
    for (int i = 0; i < kind.samples; ++i)
        out.push_back({GarmentSampleType(k), i, &SampleDesign(kind, i), &kind});
    for (int i : defaultIndexes)
        out.push_back({GarmentDefaultType(k), i, nullptr, &kind});
    return out;
}

// If the type numbers were 2 and 5, top 0 over default bottom -1 would give "2,0,5,-1".
std::string Key(const Worn& top, const Worn& bottom) {
    return std::to_string(int(top.type)) + "," + std::to_string(top.index) + "," + std::to_string(int(bottom.type)) +
           "," + std::to_string(bottom.index);
}

bool WideBottom(const Worn& b) {
    if (!b.design) return false;
    switch (b.design->cut) {
    case Cut::Wide:
    case Cut::Flare:
    case Cut::Circle:
    case Cut::Tutu:
    case Cut::Tiered:
    case Cut::Bubble:
        return true;
    default:
        return false;
    }
}

void AddOutfits(FitTables& t, const std::vector<Worn>& tops, const std::vector<Worn>& bottoms, bool boy) {
    for (const Worn& top : tops)
        for (const Worn& bottom : bottoms) {
            const std::string key = Key(top, bottom);
            // The child's default bottoms have a waistband; their default tops are drawn to be worn outside.
            const bool tucked =
                top.design && top.design->tucked && (!bottom.design || TakesTuck(*bottom.kind, *bottom.design));
            t.dataCivil.push_back(key + "_" + (tucked ? "True" : "False"));
            // Only an untucked loose top over a wide bottom gets 1.05; a default on either side
            // has no design and leaves the scale at 1.
            const float shirt = top.design && !tucked && LooseTop(*top.design) && WideBottom(bottom) ? 1.05f : 1.0f;
            const int legs = bottom.design ? int(LegsOf(*bottom.kind, *bottom.design)) : int(Legs::Regular);
            const LegValues v = boy ? BoyLegs(legs) : GirlLegs(legs);
            // A boy's slim trousers under an unscaled shirt end the row with
            // "_1,True,-0.4,True,0.43".
            t.dataScaleBone.push_back(key + "_" + ShortestDecimal(shirt) + ",True," + ShortestDecimal(v.left) +
                                      ",True," + ShortestDecimal(v.right));
        }
}

} // namespace

// Keep the parameter a float: to_chars finds the fewest digits that read back as the same value of
// its type, so 1.05f widened to double would print a long tail of digits.
std::string ShortestDecimal(float v) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, end);
}

// A number that matches neither Slim nor Wide gets the regular values.
LegValues BoyLegs(int legs) {
    switch (Legs(legs)) {
    case Legs::Slim:
        return {-0.4f, 0.43f};
    case Legs::Wide:
        return {-0.56f, 0.56f};
    default:
        return {-0.4843885f, 0.4861729f};
    }
}

LegValues GirlLegs(int legs) {
    switch (Legs(legs)) {
    case Legs::Slim:
        return {-0.32f, 0.35f};
    case Legs::Wide:
        return {-0.44f, 0.46f};
    default:
        return {-0.3615495f, 0.3935509f};
    }
}

FitTables MakeFitTables() {
    FitTables t;
    // Boy: shirts (k 0) over trousers (k 1); defaults of characters 0..2 are -1..-3.
    AddOutfits(t, Garments(0, {-1, -2, -3}), Garments(1, {-1, -2, -3}), true);
    // Girl: shirts (k 5) over trousers (k 4; her default trousers are -1) and skirts (k 6; -2 and -3).
    std::vector<Worn> bottoms = Garments(4, {-1});
    for (const Worn& w : Garments(6, {-2, -3}))
        bottoms.push_back(w);
    AddOutfits(t, Garments(5, {-1, -2, -3}), bottoms, false);
    return t;
}

nlohmann::json ToJson(const FitTables& t) {
    return {{"formatVersion", 1}, {"dataCivil", t.dataCivil}, {"dataScaleBone", t.dataScaleBone}};
}

} // namespace content::garments
