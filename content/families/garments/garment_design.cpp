/*
 * Holds the look of each catalogue model and built-in sample garment as tables of Design values,
 * and answers a few questions about how a design is worn. Rows are written with the chained
 * setters of Row, and Build strips them down to plain Designs. ModelDesign and SampleDesign choose
 * a table by the kind's k, check the index and return a reference into it. The tables are
 * function-local statics, built on first use and unchanged afterwards, so those references stay
 * valid while the program runs. A row's position is its garment index, which makes row order part
 * of the data.
 */
#include "content/families/garments/garment_design.h"

#include <stdexcept>

namespace content::garments {
namespace {

namespace p = palette;
using C = eng::Color;

/// A row of the tables: the design with chained setters, so each model reads as one line.
struct Row {
    // Starts with Design's own defaults, and a row changes only the fields its chain names.
    // Changing a default in Design therefore changes every row that leaves that field out.
    Design d;
    // The two colours are the only values a row must give.
    Row(C main, C accent) { d.main = main, d.accent = accent; }
    // The setters share one pattern: the comma expression assigns the field, then yields *this for
    // the next call. Calls may come in any order, but if two of them write the same field the last
    // one wins.
    Row& fill(Fill f) { return d.fill = f, *this; }
    Row& neck(Neck n) { return d.neck = n, *this; }
    // Sets both sides and the sleeve length together. One-shoulder designs use it with a single
    // side, as in sleeves(false, true, S::Flutter). With both sides false the garment is
    // sleeveless, though the length is still stored.
    Row& sleeves(bool left, bool right, SleeveLen len = SleeveLen::Short) {
        return d.leftSleeve = left, d.rightSleeve = right, d.sleeve = len, *this;
    }
    // Shorthand for the usual case of two equal sleeves. It overwrites all three sleeve fields, so
    // it should not be combined with sleeves in one row.
    Row& both(SleeveLen len) { return sleeves(true, true, len); }
    // A step, not a measure: the tables use 0 to 3. LooseTop counts 3 and above as a long top.
    Row& length(int l) { return d.length = l, *this; }
    // One enum serves tops, trousers, skirts and dresses, so not every value suits every kind.
    // Beyond the drawn shape, the cut also decides the results of LegsOf, TakesTuck and LooseTop.
    Row& cut(Cut c) { return d.cut = c, *this; }
    // Goes with Cut::Tiered; each tiered row in the tables states its own number of tiers.
    Row& tiers(int t) { return d.tiers = t, *this; }
    Row& pockets(int n) { return d.pockets = n, *this; }
    Row& buttons(int n) { return d.buttons = n, *this; }
    // Set in the tables only together with buttons(6).
    Row& doubleBreasted() { return d.doubleBreasted = true, *this; }
    Row& motif(Motif m) { return d.motif = m, *this; }
    // Like the other setters without a parameter, this can only switch its flag on. A row leaves a
    // feature out by not calling the setter.
    Row& belt() { return d.belt = true, *this; }
    Row& bow() { return d.bow = true, *this; }
    // Kept apart from bowTie as a flag of its own, so nothing here stops a row from setting both.
    // No row in the tables does.
    Row& tie() { return d.tie = true, *this; }
    Row& bowTie() { return d.bowTie = true, *this; }
    Row& zip() { return d.zip = true, *this; }
    Row& cuffs() { return d.cuffs = true, *this; }
    Row& sideStripe() { return d.sideStripe = true, *this; }
    Row& patches() { return d.patches = true, *this; }
    // On trousers this also makes TakesTuck return false.
    Row& drawstring() { return d.drawstring = true, *this; }
    // Makes TakesTuck return false for skirts and trousers alike.
    Row& elastic() { return d.elastic = true, *this; }
    Row& lace() { return d.lace = true, *this; }
    // Describes the top itself, and only shirt rows set it. Whether a bottom accepts a tucked top
    // is a separate question, answered by TakesTuck.
    Row& tucked() { return d.tucked = true, *this; }
    // The trouser half of a suit, stored apart from length and cut, which describe the jacket in
    // suit rows. LegsOf and LooseTop read cut and length, so this call does not change their
    // answers.
    Row& legs(int length, Cut cut) { return d.legLength = length, d.legCut = cut, *this; }
};

using S = SleeveLen;
// Extra colours derived from the palette, so a change to the palette reaches them as well.
const C kNavy = p::Shade(p::Blue);
const C kDenim = p::Blue;
const C kKhaki = p::Highlight(p::Brown);

// Keeps the order of the rows, so the position in the braces becomes the index in the returned
// vector. Elements of an initializer_list are const, so each Design is copied out, not moved.
std::vector<Design> Build(std::initializer_list<Row> rows) {
    std::vector<Design> out;
    for (const Row& r : rows)
        out.push_back(r.d);
    return out;
}

// ---- catalogue models ----

const std::vector<Design>& BoyShirts() {
    // Built once on the first call, which C++ makes thread-safe, and shared after that. The 12
    // rows match the Boy_Shirt models in kGarmentCounts; raising that count needs new rows here,
    // or ModelDesign throws for the added indices. New rows belong at the end, since inserting one
    // would give every later garment another look. Index 7 has length 3, so LooseTop is true for
    // it.
    static const auto t = Build({
        Row(p::Sky, p::White).neck(Neck::Crew).both(S::Short).cut(Cut::Straight).motif(Motif::Star),
        Row(p::White, p::Sky).neck(Neck::Collar).both(S::Long).cut(Cut::Curved).buttons(5).pockets(1).cuffs().tucked(),
        Row(p::Lime, p::Green).fill(Fill::StripesH).neck(Neck::Crew).both(S::Short).cut(Cut::Band),
        Row(p::Orange, p::White).neck(Neck::Polo).both(S::Short).cut(Cut::Straight).buttons(3).tucked(),
        Row(p::Sky, p::Blue)
            .fill(Fill::Check)
            .neck(Neck::Collar)
            .both(S::Long)
            .cut(Cut::Curved)
            .buttons(5)
            .pockets(2)
            .tucked(),
        Row(p::Red, p::White).neck(Neck::Crew).sleeves(false, false).cut(Cut::Straight).motif(Motif::Circle),
        Row(p::Teal, p::Sky).fill(Fill::StripesV).neck(Neck::V).both(S::Elbow).cut(Cut::Straight),
        Row(p::Sun, p::Orange).neck(Neck::Henley).both(S::Long).length(3).cut(Cut::Curved).buttons(3).cuffs(),
        Row(p::Violet, p::Pink).neck(Neck::Turtle).both(S::Long).cut(Cut::Band).cuffs(),
        Row(p::Grey, p::Sky).neck(Neck::Crew).both(S::Long).cut(Cut::Band).pockets(1).cuffs().drawstring(),
        Row(p::Coral, p::Cream)
            .fill(Fill::Yoke)
            .neck(Neck::Crew)
            .both(S::Short)
            .cut(Cut::Straight)
            .motif(Motif::Anchor),
        Row(p::Cream, p::Blue)
            .fill(Fill::Dots)
            .neck(Neck::Collar)
            .both(S::Short)
            .cut(Cut::Straight)
            .buttons(4)
            .pockets(1)
            .tucked(),
    });
    return t;
}

// Twelve rows, as many as the Girl_Shirt models in kGarmentCounts. The one-shoulder shirts, 4 and
// 10, each have a single sleeve, on opposite sides. LooseTop is true for index 3 because of its
// peplum cut and for index 11 because of its length of 3.
const std::vector<Design>& GirlShirts() {
    static const auto t = Build({
        Row(p::Pink, p::White).neck(Neck::Crew).both(S::Puff).cut(Cut::Straight).motif(Motif::Heart),
        Row(p::White, p::Rose).neck(Neck::PeterPan).both(S::Long).cut(Cut::Curved).buttons(4).cuffs().tucked(),
        Row(p::Sun, p::Coral).fill(Fill::StripesH).neck(Neck::Boat).both(S::Elbow).cut(Cut::Straight),
        Row(p::Lime, p::Green).neck(Neck::V).sleeves(false, false).cut(Cut::Peplum),
        Row(p::Violet, p::Pink).neck(Neck::OneShoulder).sleeves(false, true, S::Flutter).cut(Cut::Curved),
        Row(p::Teal, p::Sun).neck(Neck::Crew).both(S::Short).length(0).cut(Cut::Band).motif(Motif::Star),
        Row(p::Rose, p::White).fill(Fill::Dots).neck(Neck::Square).both(S::Flutter).cut(Cut::Straight),
        Row(p::Sky, p::White).neck(Neck::Polo).both(S::Short).cut(Cut::Straight).buttons(2).tucked(),
        Row(p::Coral, p::Sun).fill(Fill::Check).neck(Neck::V).both(S::Long).cut(Cut::Curved).cuffs(),
        Row(p::Cream, p::Pink).neck(Neck::Collar).both(S::Puff).cut(Cut::Straight).buttons(4).bow().tucked(),
        Row(p::Orange, p::Cream)
            .neck(Neck::OneShoulder)
            .sleeves(true, false, S::Long)
            .cut(Cut::Straight)
            .motif(Motif::Flower),
        Row(p::Green, p::Lime).fill(Fill::StripesV).neck(Neck::Turtle).both(S::Long).length(3).cut(Cut::Curved),
    });
    return t;
}

// Twelve rows in index order. LegsOf turns the cuts into leg shapes: row 7 is Slim and gives
// Legs::Slim, rows 0 and 5 are Regular and give Legs::Regular, so moving or recutting these rows
// changes the legs. TakesTuck refuses rows 2 (jogger with drawstring), 6 (elastic) and 9
// (drawstring) and accepts the rest.
const std::vector<Design>& BoyTrousers() {
    // 0 and 5 are the regular cut, 7 the slim one: the leg placing by bottom garment expects it.
    static const auto t = Build({
        Row(kDenim, p::Sun).cut(Cut::Regular).length(3).pockets(2).belt(),
        Row(p::Brown, p::Sun).cut(Cut::Wide).length(3).pockets(3).belt(),
        Row(p::Grey, p::Red).cut(Cut::Jogger).length(3).sideStripe().drawstring(),
        Row(p::Sky, p::White).cut(Cut::Regular).length(0).pockets(2).cuffs(),
        Row(p::Green, p::Lime).fill(Fill::Check).cut(Cut::Regular).length(3).belt(),
        Row(p::Cream, p::Brown).cut(Cut::Regular).length(3).pockets(2).cuffs(),
        Row(p::Red, p::White).cut(Cut::Wide).length(0).sideStripe().elastic(),
        Row(p::Teal, p::Sun).cut(Cut::Slim).length(3).pockets(2).belt(),
        Row(p::Orange, p::Brown).cut(Cut::Wide).length(1).pockets(3),
        Row(p::Violet, p::Sky).fill(Fill::StripesV).cut(Cut::Wide).length(3).drawstring(),
        Row(p::Sun, p::Orange).cut(Cut::Regular).length(2).patches().pockets(2),
        Row(kNavy, p::Sky).cut(Cut::Regular).length(3).patches().belt(),
    });
    return t;
}

// The longest table, with 24 rows for indices 0 to 23, matching the Girl_Trouser models in
// kGarmentCounts. The flared rows 7, 15 and 23 share Legs::Wide with the wide ones, because LegsOf
// treats the two cuts alike.
const std::vector<Design>& GirlTrousers() {
    // 2 and 22 are the regular cut (leg placing by bottom garment).
    static const auto t = Build({
        Row(p::Pink, p::White).cut(Cut::Slim).length(3).elastic(),
        Row(p::Sky, p::White).cut(Cut::Regular).length(0).pockets(2).cuffs(),
        Row(kDenim, p::Sun).cut(Cut::Regular).length(3).pockets(2).belt(),
        Row(p::Violet, p::Pink).cut(Cut::Wide).length(3).elastic().bow(),
        Row(p::Coral, p::White).cut(Cut::Slim).length(2).bow(),
        Row(p::Lime, p::White).cut(Cut::Jogger).length(3).sideStripe().drawstring(),
        Row(p::Sun, p::Coral).cut(Cut::Wide).length(0).elastic().lace(),
        Row(p::Teal, p::Sun).cut(Cut::Flare).length(3).belt(),
        Row(p::Rose, p::White).fill(Fill::Dots).cut(Cut::Slim).length(2).elastic(),
        Row(p::Cream, p::Brown).cut(Cut::Wide).length(1).pockets(2).belt(),
        Row(p::Red, p::Sun).fill(Fill::Check).cut(Cut::Regular).length(3).belt(),
        Row(p::Green, p::Lime).cut(Cut::Wide).length(1).pockets(3),
        Row(p::Orange, p::Sun).fill(Fill::StripesV).cut(Cut::Slim).length(3),
        Row(p::Grey, p::Pink).cut(Cut::Jogger).length(3).patches().drawstring(),
        Row(p::Pink, p::Rose).cut(Cut::Regular).length(3).elastic().belt().bow(),
        Row(p::Sky, p::Blue).cut(Cut::Flare).length(2).cuffs(),
        Row(p::Brown, p::Orange).fill(Fill::StripesV).cut(Cut::Regular).length(3).pockets(2),
        Row(p::Violet, p::White).fill(Fill::Dots).cut(Cut::Regular).length(0).cuffs(),
        Row(p::Cream, p::Teal).cut(Cut::Wide).length(3).sideStripe(),
        Row(p::Coral, p::Sun).cut(Cut::Slim).length(3).motif(Motif::Star).elastic(),
        Row(p::Lime, p::Green).cut(Cut::Regular).length(1).cuffs().pockets(2),
        Row(p::Teal, p::White).cut(Cut::Wide).length(0).drawstring().sideStripe(),
        Row(p::Blue, p::Sky).cut(Cut::Regular).length(3).pockets(2).belt().patches(),
        Row(p::Rose, p::Pink).fill(Fill::Check).cut(Cut::Flare).length(3),
    });
    return t;
}

// Twelve suits, where cut and length describe the jacket or waistcoat. Only rows 3, 6 and 10 call
// legs; the other suits take their trouser length and cut from Design's defaults.
const std::vector<Design>& BoySuits() {
    static const auto t = Build({
        Row(p::Blue, p::Red).neck(Neck::Lapel).both(S::Long).cut(Cut::Curved).buttons(2).pockets(3).tie(),
        Row(p::Grey, p::Sky)
            .neck(Neck::Lapel)
            .both(S::Long)
            .cut(Cut::Straight)
            .buttons(6)
            .doubleBreasted()
            .pockets(2)
            .bowTie(),
        Row(p::Brown, p::Sun).neck(Neck::V).sleeves(false, false).cut(Cut::Pointed).buttons(4).pockets(2).tie(),
        Row(p::Green, p::Sun)
            .neck(Neck::Stand)
            .both(S::Long)
            .cut(Cut::Band)
            .zip()
            .pockets(2)
            .cuffs()
            .legs(3, Cut::Jogger),
        Row(kNavy, p::White).neck(Neck::Shawl).both(S::Long).cut(Cut::Curved).buttons(1).bowTie(),
        Row(p::Red, p::Cream).neck(Neck::V).both(S::Long).cut(Cut::Band).buttons(5).pockets(2).cuffs(),
        Row(p::Sky, p::Sun)
            .neck(Neck::Collar)
            .both(S::Long)
            .cut(Cut::Band)
            .buttons(4)
            .pockets(2)
            .cuffs()
            .legs(0, Cut::Regular),
        Row(kKhaki, p::Brown).neck(Neck::Collar).both(S::Long).cut(Cut::Straight).buttons(4).pockets(4).belt(),
        Row(p::Violet, p::Pink)
            .fill(Fill::Check)
            .neck(Neck::Lapel)
            .both(S::Long)
            .cut(Cut::Curved)
            .buttons(3)
            .pockets(2)
            .tie(),
        Row(p::Teal, p::Sun)
            .fill(Fill::Check)
            .neck(Neck::V)
            .sleeves(false, false)
            .cut(Cut::Pointed)
            .buttons(5)
            .bowTie(),
        Row(p::Orange, p::Brown)
            .neck(Neck::Stand)
            .both(S::Long)
            .length(0)
            .cut(Cut::Band)
            .zip()
            .cuffs()
            .pockets(2)
            .legs(1, Cut::Wide),
        Row(p::Shade(p::Grey), p::Red)
            .neck(Neck::Lapel)
            .both(S::Long)
            .length(3)
            .cut(Cut::Tails)
            .buttons(6)
            .doubleBreasted()
            .patches(),
    });
    return t;
}

// Eighteen rows, so indices 0 to 17, which covers the index 16 that the design mini-game needs.
// Each dress states its length, from 1 to 3, and the tiered ones (2, 12 and 17) state their tiers
// too.
const std::vector<Design>& GirlDresses() {
    static const auto t = Build({
        Row(p::Pink, p::White).neck(Neck::Crew).both(S::Puff).cut(Cut::ALine).length(2).belt(),
        Row(p::Sky, p::White).fill(Fill::Dots).neck(Neck::Square).sleeves(false, false).cut(Cut::Circle).length(1),
        Row(p::Violet, p::Pink).neck(Neck::V).both(S::Flutter).cut(Cut::Tiered).tiers(3).length(3),
        Row(p::Sun, p::Orange).neck(Neck::Square).both(S::Short).cut(Cut::Pleated).length(2),
        Row(p::Red, p::White).neck(Neck::PeterPan).both(S::Long).cut(Cut::ALine).length(2).buttons(4).cuffs(),
        Row(p::Teal, p::Sun).neck(Neck::OneShoulder).sleeves(false, true, S::Flutter).cut(Cut::ALine).length(3),
        Row(p::Lime, p::Green)
            .fill(Fill::StripesH)
            .neck(Neck::Crew)
            .sleeves(false, false)
            .cut(Cut::Shift)
            .length(1)
            .pockets(2),
        Row(p::Coral, p::Pink).neck(Neck::Sweetheart).sleeves(false, false).cut(Cut::Tutu).length(1).belt(),
        Row(p::Rose, p::Sun).neck(Neck::V).both(S::Elbow).cut(Cut::Wrap).length(2).belt(),
        Row(p::Green, p::White)
            .fill(Fill::Check)
            .neck(Neck::Collar)
            .both(S::Short)
            .cut(Cut::ALine)
            .length(2)
            .buttons(5)
            .pockets(2),
        Row(p::Cream, p::Rose).neck(Neck::Crew).both(S::Long).cut(Cut::Circle).length(3).lace().belt(),
        Row(p::Blue, p::White).neck(Neck::Sailor).both(S::Short).cut(Cut::Pleated).length(2).bow(),
        Row(p::Orange, p::Sun).neck(Neck::Square).sleeves(false, false).cut(Cut::Tiered).tiers(2).length(1),
        Row(p::Pink, p::Violet).neck(Neck::OneShoulder).sleeves(true, false, S::Flutter).cut(Cut::Circle).length(2),
        Row(p::Sky, p::Blue).fill(Fill::StripesV).neck(Neck::Boat).both(S::Puff).cut(Cut::Shift).length(1).bow(),
        Row(p::Violet, p::White).fill(Fill::Dots).neck(Neck::Crew).both(S::Long).cut(Cut::ALine).length(3).cuffs(),
        Row(p::Sun, p::Pink)
            .neck(Neck::Sweetheart)
            .sleeves(false, false)
            .cut(Cut::Bubble)
            .length(1)
            .belt()
            .motif(Motif::Flower),
        Row(p::Teal, p::Lime).fill(Fill::Check).neck(Neck::Square).both(S::Elbow).cut(Cut::Tiered).tiers(3).length(2),
    });
    return t;
}

// Twelve rows. TakesTuck refuses index 6, a tutu with elastic, and index 9, a bubble skirt; the
// other ten accept a tucked top. The cut has no effect on the legs, since LegsOf answers Regular
// for every skirt.
const std::vector<Design>& GirlSkirts() {
    static const auto t = Build({
        Row(p::Pink, p::White).cut(Cut::ALine).length(2),
        Row(p::Sky, p::White).cut(Cut::Pleated).length(0),
        Row(p::Violet, p::White).fill(Fill::Dots).cut(Cut::Circle).length(2),
        Row(p::Red, p::Sun).fill(Fill::Check).cut(Cut::Pleated).length(2),
        Row(kDenim, p::Sun).cut(Cut::Pencil).length(0).buttons(4).pockets(2),
        Row(p::Sun, p::Orange).cut(Cut::Tiered).tiers(3).length(2),
        Row(p::Coral, p::Pink).cut(Cut::Tutu).length(0).elastic(),
        Row(p::Green, p::Lime).cut(Cut::Wrap).length(2).bow(),
        Row(p::Teal, p::Sky).cut(Cut::ALine).length(3).sideStripe(),
        Row(p::Rose, p::Pink).cut(Cut::Bubble).length(0).bow(),
        Row(p::Lime, p::White).fill(Fill::StripesH).cut(Cut::ALine).length(0).pockets(2),
        Row(p::Cream, p::Rose).cut(Cut::Circle).length(3).lace().belt(),
    });
    return t;
}

// ---- built-in samples: finished garments, patterned and decorated ----

const std::vector<Design>& Samples(int k) {
    // One table per kind, in the same order as the cases of Models: boy shirts, boy trousers, boy
    // suits, girl dresses, girl trousers, girl shirts, girl skirts. This is not the order of
    // kGarmentCounts, which puts suits before trousers, so the two must not share an index. Each
    // table has 8 rows, the sample count given there. The first call builds all seven at once.
    // Many rows leave out cut or length and so rely on Design's defaults.
    static const std::vector<Design> t[7] = {
        Build({
            Row(p::Blue, p::Sky).fill(Fill::StripesH).neck(Neck::Crew).both(S::Short).motif(Motif::Anchor),
            Row(p::Green, p::Sun).fill(Fill::Dots).neck(Neck::Collar).both(S::Short).buttons(4).tucked(),
            Row(p::Orange, p::Red)
                .fill(Fill::Yoke)
                .neck(Neck::Crew)
                .both(S::Long)
                .cut(Cut::Band)
                .cuffs()
                .motif(Motif::Star),
            Row(p::Red, p::White)
                .fill(Fill::Check)
                .neck(Neck::Collar)
                .both(S::Long)
                .cut(Cut::Curved)
                .buttons(5)
                .pockets(2)
                .tucked(),
            Row(p::Teal, p::Lime).fill(Fill::StripesV).neck(Neck::Polo).both(S::Short).buttons(3).tucked(),
            Row(p::Violet, p::Sun).neck(Neck::Crew).both(S::Elbow).cut(Cut::Band).motif(Motif::Circle),
            Row(p::Sun, p::Blue).fill(Fill::Dots).neck(Neck::V).sleeves(false, false).motif(Motif::Star),
            Row(p::Sky, p::White).fill(Fill::StripesH).neck(Neck::Henley).both(S::Long).buttons(3).cuffs(),
        }),
        Build({
            Row(kDenim, p::Orange).fill(Fill::StripesV).cut(Cut::Regular).length(3).belt().pockets(2),
            Row(p::Lime, p::Green).fill(Fill::Check).cut(Cut::Regular).length(0).cuffs(),
            Row(p::Brown, p::Sun).cut(Cut::Jogger).length(3).sideStripe().patches(),
            Row(p::Sky, p::Blue).fill(Fill::Dots).cut(Cut::Wide).length(1).pockets(3),
            Row(p::Grey, p::Sun).fill(Fill::Check).cut(Cut::Slim).length(3).belt(),
            Row(p::Orange, p::White).cut(Cut::Wide).length(0).sideStripe().drawstring(),
            Row(p::Green, p::Brown).fill(Fill::StripesV).cut(Cut::Regular).length(2).cuffs().pockets(2),
            Row(kNavy, p::Red).cut(Cut::Jogger).length(3).sideStripe().motif(Motif::Star),
        }),
        Build({
            Row(p::Red, p::Sun).fill(Fill::Check).neck(Neck::Lapel).both(S::Long).buttons(3).pockets(3).bowTie(),
            Row(p::Teal, p::White)
                .fill(Fill::StripesV)
                .neck(Neck::V)
                .sleeves(false, false)
                .cut(Cut::Pointed)
                .buttons(4)
                .tie(),
            Row(p::Sun, p::Blue)
                .neck(Neck::Stand)
                .both(S::Long)
                .cut(Cut::Band)
                .zip()
                .cuffs()
                .motif(Motif::Star)
                .legs(0, Cut::Regular),
            Row(kNavy, p::Sun)
                .fill(Fill::StripesV)
                .neck(Neck::Lapel)
                .both(S::Long)
                .cut(Cut::Tails)
                .length(3)
                .buttons(6)
                .doubleBreasted(),
            Row(p::Green, p::White).fill(Fill::Check).neck(Neck::Shawl).both(S::Long).buttons(1).bowTie(),
            Row(p::Brown, p::Orange)
                .fill(Fill::StripesV)
                .neck(Neck::Collar)
                .both(S::Long)
                .cut(Cut::Straight)
                .buttons(4)
                .pockets(4)
                .belt(),
            Row(p::Sky, p::Red).neck(Neck::Stand).both(S::Long).length(0).cut(Cut::Band).zip().motif(Motif::Anchor),
            Row(p::Rose, p::Sun)
                .fill(Fill::Dots)
                .neck(Neck::V)
                .sleeves(false, false)
                .cut(Cut::Pointed)
                .buttons(4)
                .bowTie(),
        }),
        Build({
            Row(p::Pink, p::White).fill(Fill::Dots).neck(Neck::PeterPan).both(S::Puff).cut(Cut::Circle).belt(),
            Row(p::Sky, p::Sun).fill(Fill::StripesH).neck(Neck::Sailor).both(S::Short).cut(Cut::Pleated).bow(),
            Row(p::Violet, p::Sun)
                .fill(Fill::Check)
                .neck(Neck::Square)
                .sleeves(false, false)
                .cut(Cut::Tiered)
                .tiers(3)
                .length(3),
            Row(p::Rose, p::White)
                .neck(Neck::Sweetheart)
                .both(S::Flutter)
                .cut(Cut::Tutu)
                .length(1)
                .lace()
                .motif(Motif::Flower),
            Row(p::Lime, p::Pink)
                .fill(Fill::Dots)
                .neck(Neck::Crew)
                .sleeves(false, false)
                .cut(Cut::Bubble)
                .length(1)
                .belt(),
            Row(p::Coral, p::White)
                .fill(Fill::StripesV)
                .neck(Neck::PeterPan)
                .both(S::Long)
                .cut(Cut::ALine)
                .buttons(4)
                .cuffs(),
            Row(p::Teal, p::Sun)
                .neck(Neck::OneShoulder)
                .sleeves(true, false, S::Flutter)
                .cut(Cut::Circle)
                .length(3)
                .motif(Motif::Star),
            Row(p::Sun, p::Rose).fill(Fill::Check).neck(Neck::Square).both(S::Puff).cut(Cut::Wrap).belt(),
        }),
        Build({
            Row(p::Pink, p::White).fill(Fill::Dots).cut(Cut::Slim).length(3).elastic(),
            Row(p::Teal, p::Sun).fill(Fill::Check).cut(Cut::Wide).length(1).belt(),
            Row(p::Violet, p::Pink).fill(Fill::StripesV).cut(Cut::Flare).length(3).bow(),
            Row(kDenim, p::Rose).cut(Cut::Regular).length(0).cuffs().motif(Motif::Heart),
            Row(p::Lime, p::Pink).fill(Fill::StripesV).cut(Cut::Jogger).length(3).sideStripe(),
            Row(p::Coral, p::Sun).fill(Fill::Dots).cut(Cut::Wide).length(0).elastic().lace(),
            Row(p::Sun, p::Blue).cut(Cut::Regular).length(2).patches().pockets(2),
            Row(p::Rose, p::Violet).fill(Fill::Check).cut(Cut::Slim).length(3).belt().bow(),
        }),
        Build({
            Row(p::Sun, p::White).fill(Fill::Dots).neck(Neck::PeterPan).both(S::Puff).bow().tucked(),
            Row(p::Lime, p::Teal).fill(Fill::StripesH).neck(Neck::Boat).both(S::Long).cuffs(),
            Row(p::Rose, p::Sun)
                .neck(Neck::OneShoulder)
                .sleeves(false, true, S::Flutter)
                .cut(Cut::Peplum)
                .motif(Motif::Heart),
            Row(p::Sky, p::Pink).fill(Fill::Check).neck(Neck::Collar).both(S::Short).buttons(4).tucked(),
            Row(p::Violet, p::White).fill(Fill::StripesH).neck(Neck::Crew).both(S::Puff).length(0).cut(Cut::Band),
            Row(p::Pink, p::Sun)
                .fill(Fill::Dots)
                .neck(Neck::Square)
                .sleeves(false, false)
                .cut(Cut::Peplum)
                .motif(Motif::Flower),
            Row(p::Teal, p::Pink).neck(Neck::Sailor).both(S::Short).bow(),
            Row(p::Orange, p::Sun).fill(Fill::Check).neck(Neck::V).both(S::Long).length(3).cut(Cut::Curved).cuffs(),
        }),
        Build({
            Row(p::Pink, p::Sun).fill(Fill::Dots).cut(Cut::Circle).length(2).belt(),
            Row(p::Blue, p::White).fill(Fill::StripesH).cut(Cut::Pleated).length(0),
            Row(p::Violet, p::Pink).cut(Cut::Tutu).length(0).elastic().motif(Motif::Star),
            Row(p::Green, p::Sun).fill(Fill::Check).cut(Cut::Tiered).tiers(2).length(2).bow(),
            Row(p::Sky, p::Pink).fill(Fill::Dots).cut(Cut::ALine).length(2).lace(),
            Row(p::Orange, p::Sun).fill(Fill::StripesV).cut(Cut::Pencil).length(0).buttons(3),
            Row(p::Rose, p::White).cut(Cut::Wrap).length(3).bow().sideStripe(),
            Row(p::Teal, p::Lime).fill(Fill::Check).cut(Cut::Bubble).length(0).belt(),
        }),
    };
    // The array is indexed without a check, so k must be 0 to 6. SampleDesign checks only the
    // index inside the chosen table.
    return t[k];
}

// Maps a kind's k to its catalogue table. The numbering has to stay in step with the order of the
// tables in Samples, or a kind would get its models from one garment type and its samples from
// another. Only the requested table is built.
const std::vector<Design>& Models(int k) {
    switch (k) {
    case 0:
        return BoyShirts();
    case 1:
        return BoyTrousers();
    case 2:
        return BoySuits();
    case 3:
        return GirlDresses();
    case 4:
        return GirlTrousers();
    case 5:
        return GirlShirts();
    // Kind 6, and also any number outside 0 to 5, so every path returns a table.
    default:
        return GirlSkirts();
    }
}

} // namespace

// Finds the design of a catalogue garment by its zero-based index. The result refers into the
// static table, so callers may keep the reference without copying.
const Design& ModelDesign(const GarmentKind& kind, int index) {
    const auto& table = Models(kind.k);
    // The size is cast to int so that a negative index is compared as a signed number and caught
    // before the size_t cast below. Boy shirts have 12 rows: index 11 is the last one accepted,
    // and 12 throws with the kind's name and the number in the message.
    if (index < 0 || index >= int(table.size()))
        throw std::runtime_error(std::string("no design for ") + kind.name + " " + std::to_string(index));
    return table[size_t(index)];
}

// The same lookup for built-in samples, which have an index range of their own: sample 0 and model
// 0 of a kind are different garments. With 8 rows per kind, indices 0 to 7 are accepted.
const Design& SampleDesign(const GarmentKind& kind, int index) {
    const auto& table = Samples(kind.k);
    // Throwing here makes a sample count larger than its table stop with a clear message instead
    // of reading past the end.
    if (index < 0 || index >= int(table.size()))
        throw std::runtime_error(std::string("no sample design for ") + kind.name + " " + std::to_string(index));
    return table[size_t(index)];
}

// Chooses the leg shape that goes with a bottom garment, from its cut alone. Fill, length and the
// legCut of suits play no part.
Legs LegsOf(const GarmentKind& kind, const Design& d) {
    // Skirts are settled before the switch, so their cut never reaches it.
    if (kind.type == ItemType::Girl_Skirt) return Legs::Regular;
    switch (d.cut) {
    case Cut::Slim:
    case Cut::Jogger:
        return Legs::Slim;
    case Cut::Wide:
    case Cut::Flare:
        return Legs::Wide;
    // Takes in Regular and also every cut meant for other garments. A new trouser cut lands here
    // too until it gets a case of its own.
    default:
        return Legs::Regular;
    }
}

// Tells whether a top can be worn tucked into this bottom garment. The answer depends on the waist
// details and the cut, and the rule differs between skirts and everything else.
bool TakesTuck(const GarmentKind& kind, const Design& d) {
    // Tutu and bubble shapes and elastic waists rule a skirt out. A drawstring is not considered
    // for skirts: a pleated skirt without elastic gives true, a tutu gives false even without
    // elastic.
    if (kind.type == ItemType::Girl_Skirt) return d.cut != Cut::Tutu && d.cut != Cut::Bubble && !d.elastic;
    // A jogger cut is enough to refuse, even when the row sets neither elastic nor drawstring, as
    // with the jogger trousers among the samples.
    return !d.elastic && !d.drawstring && d.cut != Cut::Jogger;
}

// True for tops that are long (length 3 or more) or have a peplum. The kind is not passed in, so
// the caller must hand over a top: full-length trousers also have length 3 and would count as
// loose. For example, a curved shirt with length 3 is loose, while a band-cut shirt with length 0
// is not.
bool LooseTop(const Design& d) {
    return d.length >= 3 || d.cut == Cut::Peplum;
}

} // namespace content::garments
