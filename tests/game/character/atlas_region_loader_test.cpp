// The clothes loader on the real child rigs and generated garments: which attachment each slot shows and
// which garment region and texture it samples, after Model, Sample, Custom and Default changes; the outfit
// cache; the bow; template references; and failed or damaged loads.
#include <functional>
#include <set>

#include "engine/ui/button.h"
#include "tests/game/character/character_fixture.h"

namespace game::testing {
namespace {

using RT = ResourceItemType;

// Drives the clothes loader on a child's skeleton and compares what the slots hold afterwards with
// tables of expected names. A test makes a child, applies one or more garment changes and reads
// the slots back through the fixture's helpers. Within one child the loader's remembered outfit
// and its atlasHolder carry over from change to change, so the order of the steps matters. Sample
// and default changes are direct calls, while model and custom changes are routines that must run
// to their end before the slots are read. The last test leaves the skeleton out and feeds
// hand-made JSON and file readers to the holder's builder.
class ClothesLoaderTest : public CharacterTest {};

/// "SHIRT" stands for the shirt slot the tuck state uses (the other one must then show nothing).
struct Expect {
    // A slot name of the skeleton, or SHIRT, which is resolved when the check runs because a
    // change can alter which shirt slot is in use.
    const char* slot;
    // The attachment name the slot must show; a slot the loader has emptied shows clothes/nothing.
    const char* attachment;
    const char* region; // "" when the slot must show the rig's own picture or nothing
};

// Each row puts one garment on a new child and checks the slots it fills together with some it
// must clear or leave to the default clothes. Names count from 1 and indices from 0: Boy_Suit with
// index 1 must show clothes/suit2 with region suit2, while pant, shirt and shirt2 show
// clothes/nothing.
TEST_F(ClothesLoaderTest, ModelAndSampleGarmentsPointTheirSlotsAtTheirRegions) {
    struct Case {
        CharacterType child;
        // True takes the direct sample change; false loads a template through the Model helper.
        bool sample;
        RT kind;
        int index;
        std::vector<Expect> expect;
    };
    const auto boy = CharacterType::babyBoy, girl = CharacterType::babyGirl;
    const Case cases[] = {
        // Garment index 0 uses the attachments numbered 1.
        {boy,
         false,
         RT::Boy_Shirt,
         0,
         {{"SHIRT", "clothes/shirt1", "shirt1"},
          {"clothes/L_arm", "clothes/L_arm1", "L_arm1"},
          {"clothes/R_arm", "clothes/R_arm1", "R_arm1"},
          {"pant", "pant0", ""}}},
        {boy, false, RT::Boy_Trouser, 0, {{"pant", "clothes/pant1", "pant1"}, {"SHIRT", "shirt0", ""}}},
        {boy,
         false,
         RT::Boy_Suit,
         1,
         {{"clothes/suit", "clothes/suit2", "suit2"},
          {"clothes/L_arm", "clothes/L_arm_suit2", "L_arm_suit2"},
          {"clothes/R_arm", "clothes/R_arm_suit2", "R_arm_suit2"},
          {"pant", "clothes/nothing", ""},
          {"shirt", "clothes/nothing", ""},
          {"shirt2", "clothes/nothing", ""}}},
        {girl,
         false,
         RT::Girl_Dress,
         0,
         {{"dress", "clothes/dress1", "dress1"},
          {"clothes/L_arm", "clothes/dress_L_arm1", "dress_L_arm1"},
          {"clothes/R_arm", "clothes/dress_R_arm1", "dress_R_arm1"},
          {"skirt", "clothes/nothing", ""}}},
        {girl, false, RT::Girl_Skirt, 2, {{"skirt", "clothes/skirt3", "skirt3"}, {"pant", "clothes/nothing", ""}}},
        {girl, false, RT::Girl_Trouser, 1, {{"pant", "clothes/pant2", "pant2"}, {"skirt", "clothes/nothing", ""}}},
        // Sample index 0 uses clothes/macdinh/..1, whose region drops "clothes/" and "macdinh/".
        {boy,
         true,
         RT::Boy_Shirt,
         0,
         {{"SHIRT", "clothes/macdinh/shirt1", "shirt1"},
          {"clothes/L_arm", "clothes/macdinh/L_arm1", "L_arm1"},
          {"clothes/R_arm", "clothes/macdinh/R_arm1", "R_arm1"}}},
        {boy, true, RT::Boy_Trouser, 4, {{"pant", "clothes/macdinh/pant5", "pant5"}}},
        {boy, true, RT::Boy_Suit, 0, {{"clothes/suit", "clothes/macdinh/suit1", "suit1"}}},
        // A dress sample takes the suit's names, in the dress slot.
        {girl,
         true,
         RT::Girl_Dress,
         0,
         {{"dress", "clothes/macdinh/suit1", "suit1"},
          {"clothes/L_arm", "clothes/macdinh/L_arm_suit1", "L_arm_suit1"},
          {"clothes/R_arm", "clothes/macdinh/R_arm_suit1", "R_arm_suit1"}}},
        {girl, true, RT::Girl_Shirt, 1, {{"SHIRT", "clothes/macdinh/shirt2", "shirt2"}}},
        {girl, true, RT::Girl_Skirt, 3, {{"skirt", "clothes/macdinh/skirt4", "skirt4"}}},
        {girl, true, RT::Girl_Trouser, 7, {{"pant", "clothes/macdinh/pant8", "pant8"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ResourceItemTypeName(c.kind)) + (c.sample ? " sample " : " model ") +
                     std::to_string(c.index));
        // Makes a new child for each row, so that a garment remembered from the row before cannot
        // come back as the other half.
        MakeChild(c.child, 0);
        // The result is dereferenced without a check, so a row may only use a kind that
        // GarmentKindOf can map. For sample rows it picks the loader's garment kind.
        const ClothesType kind = *GarmentKindOf(c.kind);
        if (c.sample)
            ASSERT_TRUE(loader->ChangeClothes(kind, AtlasRegionLoader::FromSample{c.index}));
        else
            Model(c.kind, c.index);
        // Both branches must leave a holder, because the texture checks below dereference it. The
        // fatal assertion ends the test here instead of letting it crash on null.
        ASSERT_TRUE(loader->atlasHolder);
        if (!c.sample) {
            // A template's address is its kind name and index, such as Boy_Suit_1 for the third
            // row. The loader must hold it exactly once after a single change.
            EXPECT_EQ(eng::AssetSystem::ReferenceCount(std::string(ResourceItemTypeName(c.kind)) + "_" +
                                                       std::to_string(c.index)),
                      1);
        }
        for (const Expect& e : c.expect) {
            std::string slot = e.slot;
            // Resolved after the change, since the slot in use is part of the state the change
            // leaves behind. The second shirt slot must be empty, or two shirts would be drawn at
            // once.
            if (slot == "SHIRT") {
                slot = UsedShirtSlot();
                EXPECT_EQ(Shows(OtherShirtSlot()), "clothes/nothing");
            }
            EXPECT_EQ(Shows(slot), e.attachment) << slot;
            // A default or cleared slot has no piece from the holder, so the region and texture
            // checks below would fail for it.
            if (!*e.region) continue;
            EXPECT_EQ(RegionOf(slot), e.region) << slot;
            // The copy samples the holder's piece through the holder's material.
            const bool left = slot == "clothes/L_arm", right = slot == "clothes/R_arm";
            // The arm slots are compared with the hand texture of their own side; other slots, be
            // it shirt, suit, dress, skirt or trousers, take their picture from the body texture.
            const auto& texture = left    ? loader->atlasHolder->leftHandTexture
                                  : right ? loader->atlasHolder->rightHandTexture
                                          : loader->atlasHolder->bodyTexture;
            // Compares addresses, so a different texture with the same picture would not pass.
            EXPECT_EQ(TextureOf(slot), texture.get()) << slot;
        }
    }
}

// Some garments lack one or both sleeves. The arm slot must then be emptied rather than keep the
// sleeve worn before. Girl_Shirt 4 shows shirt5 and R_arm5 with an empty left arm, Girl_Shirt 10
// is the mirrored case, and Boy_Shirt 5 has no sleeve on either side.
TEST_F(ClothesLoaderTest, AMissingSleeveShowsNothingWhileTheRestOfTheShirtShows) {
    struct Case {
        CharacterType child;
        int look;
        // Takes the fixture as a parameter, so that loader is read when the row runs, after
        // MakeChild, and not when the table is built. An empty function checks the child's own
        // clothes.
        std::function<void(ClothesLoaderTest&)> put;
        // Expected in whichever shirt slot is in use; it also names the row when a check fails.
        const char* body;
        const char* left;  // attachment shown in clothes/L_arm
        const char* right; // in clothes/R_arm
    };
    const Case cases[] = {
        {CharacterType::babyGirl, 0, [](ClothesLoaderTest& t) { t.Model(RT::Girl_Shirt, 4); }, "clothes/shirt5",
         "clothes/nothing", "clothes/R_arm5"},
        {CharacterType::babyGirl, 0, [](ClothesLoaderTest& t) { t.Model(RT::Girl_Shirt, 10); }, "clothes/shirt11",
         "clothes/L_arm11", "clothes/nothing"},
        {CharacterType::babyBoy, 0, [](ClothesLoaderTest& t) { t.Model(RT::Boy_Shirt, 5); }, "clothes/shirt6",
         "clothes/nothing", "clothes/nothing"},
        {CharacterType::babyBoy, 1, [](ClothesLoaderTest& t) { t.loader->ChangeClothes_Boy_Shirt_Sample(6); },
         "clothes/macdinh/shirt7", "clothes/nothing", "clothes/nothing"},
        // The second girl's own top has no sleeves.
        {CharacterType::babyGirl, 1, [](ClothesLoaderTest&) {}, "shirt0", "clothes/nothing", "clothes/nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        MakeChild(c.child, c.look);
        c.put(*this);
        EXPECT_EQ(Shows(UsedShirtSlot()), c.body);
        EXPECT_EQ(Shows("clothes/L_arm"), c.left);
        EXPECT_EQ(Shows("clothes/R_arm"), c.right);
    }
}

// Records the slots, hides one kind and then looks at the whole skeleton. Listed slots must be
// empty and the rest must hold the very same attachment as before, which catches a Hide that
// clears too much, such as one that takes the trousers off along with the shirt.
TEST_F(ClothesLoaderTest, HidingAKindEmptiesExactlyItsSlots) {
    struct Case {
        CharacterType child;
        int look;
        ClothesType kind;
        // Suits and dresses list both arms as well, because their sleeves sit in the same arm
        // slots as those of a shirt.
        std::set<std::string> emptied;
    };
    const auto boy = CharacterType::babyBoy, girl = CharacterType::babyGirl;
    // Hiding a shirt must clear both shirt slots and not just the one in use.
    const std::set<std::string> shirt = {"shirt", "shirt2", "clothes/L_arm", "clothes/R_arm"};
    // The skirt row uses look 1, whose default bottom is a skirt, so there is something to take
    // off. Look 0 wears trousers and would start with an empty skirt slot.
    const Case cases[] = {
        {boy, 0, ClothesType::Boy_Suit, {"clothes/suit", "clothes/L_arm", "clothes/R_arm"}},
        {boy, 0, ClothesType::Boy_Shirt, shirt},
        {boy, 0, ClothesType::Boy_Trouser, {"pant"}},
        {girl, 0, ClothesType::Girl_Dress, {"dress", "clothes/L_arm", "clothes/R_arm"}},
        {girl, 0, ClothesType::Girl_Shirt, shirt},
        {girl, 1, ClothesType::Girl_Skirt, {"skirt"}},
        {girl, 0, ClothesType::Girl_Trouser, {"pant"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        MakeChild(c.child, c.look);
        // The snapshot follows the skeleton's slot order, so entry i belongs to slots[i] in the
        // loop below.
        const auto before = SlotSnapshot();
        loader->Hide(c.kind);
        const auto& slots = Skeleton().slots();
        for (size_t i = 0; i < slots.size(); ++i) {
            const std::string& name = slots[i].data().name;
            // The outcome does not depend on what the slot held. A boy in his default clothes
            // wears no suit, yet hiding the suit must still leave clothes/nothing in its slot and
            // clear his arms.
            if (c.emptied.count(name))
                EXPECT_EQ(Shows(name), "clothes/nothing") << name;
            else
                EXPECT_EQ(slots[i].attachment().get(), before[i]) << name;
        }
    }
}

// The bow goes with the default shirt and not with the girl. A dress or another shirt takes it
// off, and a change that puts the default shirt back on, even indirectly through a skirt, brings
// it back.
TEST_F(ClothesLoaderTest, OnlyTheThirdGirlsDefaultShirtWearsTheBow) {
    MakeChild(CharacterType::babyGirl, 2);
    EXPECT_EQ(Shows("bow0"), "bow0");
    loader->ChangeClothes_Girl_Dress_Sample(0);
    EXPECT_EQ(Shows("bow0"), "clothes/nothing");
    loader->ChangeClothes_Girl_Skirt_Sample(1); // brings her default shirt back, with the bow
    EXPECT_EQ(Shows("bow0"), "bow0");
    Model(RT::Girl_Shirt, 0);
    EXPECT_EQ(Shows("bow0"), "clothes/nothing");
    loader->SetDefaultClothes_Girl();
    EXPECT_EQ(Shows("bow0"), "bow0");

    // Nobody else's bow slot is touched by any change.
    for (auto [child, look] :
         {std::pair{CharacterType::babyGirl, 0}, {CharacterType::babyGirl, 1}, {CharacterType::babyBoy, 2}}) {
        MakeChild(child, look);
        // Keeps the attachment's address rather than its name, so that a swap for another
        // attachment of the same name would be noticed too.
        const eng::Attachment* before = SlotNamed("bow0").attachment().get();
        // The girls go through the same kinds of change that switch the bow of the third girl
        // above: a dress, another shirt and the defaults. The boy gets a shirt and his defaults.
        if (child == CharacterType::babyGirl) {
            loader->ChangeClothes_Girl_Dress_Sample(0);
            loader->ChangeClothes_Girl_Shirt_Sample(0);
            loader->SetDefaultClothes_Girl();
        } else {
            loader->ChangeClothes_Boy_Shirt_Sample(0);
            loader->SetDefaultClothes_Boy();
        }
        EXPECT_EQ(SlotNamed("bow0").attachment().get(), before) << int(child) << " look " << look;
    }
}

// Each step is a change and what the other half shows after it.
struct Step {
    const char* what;
    // Gets the fixture passed in, so the steps can be written as lambdas that capture nothing.
    std::function<void(ClothesLoaderTest&)> change;
    // What must be shown right after this step. RunSteps compares attachments and ignores regions,
    // which is why the tables leave the regions empty.
    std::vector<Expect> expect;
};

// Applies the steps to one child without a reset in between, because each expectation rests on
// what the earlier steps made the loader remember. The shirt slot is looked up again for each
// check, as a step may have changed which one is in use.
void RunSteps(ClothesLoaderTest& t, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change(t);
        for (const Expect& e : s.expect) {
            const std::string slot = std::string(e.slot) == "SHIRT" ? t.UsedShirtSlot() : e.slot;
            EXPECT_EQ(t.Shows(slot), e.attachment) << slot;
        }
    }
}

// Follows a child through a chain of changes to see which other half the loader brings back. For
// the boy, pant3 goes on first, stays under shirt2, vanishes under suit1 and returns with shirt4,
// although that last step names no trousers.
TEST_F(ClothesLoaderTest, TheOtherHalfIsTheRememberedOneOrTheDefault) {
    MakeChild(CharacterType::babyBoy, 0);
    // The order carries the test. The suit must follow a shirt and trousers, or there would be
    // nothing to bring back, and the model shirt must come just before the last trousers, so that
    // they meet a remembered shirt that cannot be put on again.
    RunSteps(*this,
             {
                 {"trousers sample",
                  [](auto& t) { t.loader->ChangeClothes_Boy_Trouser_Sample(2); },
                  {{"pant", "clothes/macdinh/pant3", ""}, {"SHIRT", "shirt0", ""}}},
                 {"shirt sample keeps the trousers",
                  [](auto& t) { t.loader->ChangeClothes_Boy_Shirt_Sample(1); },
                  {{"pant", "clothes/macdinh/pant3", ""}, {"SHIRT", "clothes/macdinh/shirt2", ""}}},
                 {"a suit in between",
                  [](auto& t) { t.loader->ChangeClothes_Boy_Suit_Sample(0); },
                  {{"clothes/suit", "clothes/macdinh/suit1", ""},
                   {"pant", "clothes/nothing", ""},
                   {"shirt", "clothes/nothing", ""},
                   {"shirt2", "clothes/nothing", ""}}},
                 {"the next shirt brings back the trousers from before the suit",
                  [](auto& t) { t.loader->ChangeClothes_Boy_Shirt_Sample(3); },
                  {{"pant", "clothes/macdinh/pant3", ""},
                   {"SHIRT", "clothes/macdinh/shirt4", ""},
                   {"clothes/suit", "clothes/nothing", ""}}},
                 {"trousers bring back the shirt",
                  [](auto& t) { t.loader->ChangeClothes_Boy_Trouser_Sample(5); },
                  {{"pant", "clothes/macdinh/pant6", ""}, {"SHIRT", "clothes/macdinh/shirt4", ""}}},
                 {"a model shirt always brings the default trousers",
                  [](auto& t) { t.Model(RT::Boy_Shirt, 2); },
                  {{"pant", "pant0", ""}, {"SHIRT", "clothes/shirt3", ""}}},
                 // The model shirt is remembered without a holder: it cannot be re-applied, so the default goes on.
                 {"trousers after a model shirt put the default shirt on",
                  [](auto& t) { t.loader->ChangeClothes_Boy_Trouser_Sample(0); },
                  {{"pant", "clothes/macdinh/pant1", ""}, {"SHIRT", "shirt0", ""}}},
             });
    // The memory must match what is shown. After the fall back, the top is the default shirt with
    // index -1 and no longer the model shirt with index 2.
    EXPECT_EQ(loader->outfit().top().type, RT::Boy_Shirt_Default);
    EXPECT_EQ(loader->outfit().top().index, -1);

    // The girls: a remembered skirt sample comes back under a new shirt; a remembered default bottom is the
    // default bottom of that look again (trousers for the first girl, the skirt for the others).
    MakeChild(CharacterType::babyGirl, 1);
    // A remembered bottom needs its kind as well as its index. After trousers sample 1, a new
    // shirt must restore pant2 in the pant slot and keep the skirt slot empty, although skirt5 was
    // worn earlier in the chain.
    RunSteps(*this, {
                        {"default bottom under a shirt sample",
                         [](auto& t) { t.loader->ChangeClothes_Girl_Shirt_Sample(0); },
                         {{"skirt", "skirt0", ""}, {"pant", "clothes/nothing", ""}}},
                        {"skirt sample",
                         [](auto& t) { t.loader->ChangeClothes_Girl_Skirt_Sample(4); },
                         {{"skirt", "clothes/macdinh/skirt5", ""}, {"SHIRT", "clothes/macdinh/shirt1", ""}}},
                        {"a dress in between",
                         [](auto& t) { t.loader->ChangeClothes_Girl_Dress_Sample(1); },
                         {{"skirt", "clothes/nothing", ""}, {"dress", "clothes/macdinh/suit2", ""}}},
                        {"the skirt sample comes back",
                         [](auto& t) { t.loader->ChangeClothes_Girl_Shirt_Sample(2); },
                         {{"skirt", "clothes/macdinh/skirt5", ""}, {"dress", "clothes/nothing", ""}}},
                        {"trousers sample",
                         [](auto& t) { t.loader->ChangeClothes_Girl_Trouser_Sample(1); },
                         {{"pant", "clothes/macdinh/pant2", ""}, {"skirt", "clothes/nothing", ""}}},
                        {"the trousers come back as trousers",
                         [](auto& t) { t.loader->ChangeClothes_Girl_Shirt_Sample(3); },
                         {{"pant", "clothes/macdinh/pant2", ""}, {"skirt", "clothes/nothing", ""}}},
                    });
    // A new child forgets the chain before it: pant2 was the last bottom worn, yet the new shirt
    // must come with pant0.
    MakeChild(CharacterType::babyGirl, 0);
    RunSteps(*this, {{"the first girl's default bottom is her jeans",
                      [](auto& t) { t.loader->ChangeClothes_Girl_Shirt_Sample(0); },
                      {{"pant", "pant0", ""}, {"skirt", "clothes/nothing", ""}}}});
}

// A custom garment keeps the attachments and regions of the model template with the same index and
// swaps in the player's textures. Index 1 therefore still shows clothes/shirt2 with region shirt2,
// but the slot samples the saved piece.
TEST_F(ClothesLoaderTest, CustomGarmentsWearThePlayersPieces) {
    MakeChild(CharacterType::babyBoy, 0);
    // The model shirt goes on first so that its template can be measured; the player's pieces are
    // made in the same sizes.
    Model(RT::Boy_Shirt, 1);
    // A reference into the current holder. The sizes are copied out at once, because a later
    // change may replace the holder and leave the reference dangling.
    const auto& tpl = *loader->atlasHolder;
    const int w = tpl.bodyTexture->width(), h = tpl.bodyTexture->height();
    // One size serves both sleeves: the right piece is also made with the left one's width and
    // height.
    const int sw = tpl.leftHandTexture->width(), sh = tpl.leftHandTexture->height();
    auto body = SavedPiece(RT::Boy_Shirt, 1, "Body", Stripes(w, h, {200, 40, 40, 255}, {250, 220, 60, 255}));
    auto left = SavedPiece(RT::Boy_Shirt, 1, "LeftHand", Stripes(sw, sh, {40, 40, 200, 255}, {250, 250, 250, 255}));
    auto right = SavedPiece(RT::Boy_Shirt, 1, "RightHand", Stripes(sw, sh, {40, 160, 40, 255}, {250, 250, 250, 255}));
    loader->ChangeClothes_Boy_Trouser_Sample(3); // remembered bottom for the custom shirt to bring back

    Run(loader->ChangeClothes_Boy_Shirt_Custom(1, body, left, right));
    EXPECT_EQ(Shows(UsedShirtSlot()), "clothes/shirt2");
    EXPECT_EQ(RegionOf(UsedShirtSlot()), "shirt2");
    EXPECT_EQ(TextureOf(UsedShirtSlot()), body.get());
    EXPECT_EQ(TextureOf("clothes/L_arm"), left.get());
    EXPECT_EQ(TextureOf("clothes/R_arm"), right.get());
    // The change names the player's textures after the regions they replace, without the clothes/
    // prefix. The test sees the new names because the loader works on the texture objects it was
    // given and not on copies.
    EXPECT_EQ(body->name, "shirt2");
    EXPECT_EQ(left->name, "L_arm2");
    EXPECT_EQ(right->name, "R_arm2");
    EXPECT_EQ(Shows("pant"), "clothes/macdinh/pant4");

    // The remembered custom shirt comes back with the player's pieces under new trousers.
    loader->ChangeClothes_Boy_Trouser_Sample(6);
    // Unlike a remembered model shirt, which gives way to the default, a custom shirt must be kept
    // together with its pieces, since the trousers change is a direct call that puts it on again
    // without loading anything.
    EXPECT_EQ(Shows(UsedShirtSlot()), "clothes/shirt2");
    EXPECT_EQ(TextureOf(UsedShirtSlot()), body.get());
    EXPECT_EQ(TextureOf("clothes/R_arm"), right.get());

    // A sleeve the template has but the player's garment brings no picture for shows nothing.
    Run(loader->ChangeClothes_Boy_Shirt_Custom(1, body, left, nullptr));
    EXPECT_EQ(Shows("clothes/L_arm"), "clothes/L_arm2");
    EXPECT_EQ(Shows("clothes/R_arm"), "clothes/nothing");
    // The missing sleeve is remembered too. Putting the shirt on again under new trousers must not
    // bring back the right piece from the earlier change.
    loader->ChangeClothes_Boy_Trouser_Sample(1);
    EXPECT_EQ(Shows("clothes/R_arm"), "clothes/nothing");

    // No body picture at all: logged, the model keeps what it wears.
    const auto before = SlotSnapshot();
    Run(loader->ChangeClothes_Boy_Shirt_Custom(1, nullptr, left, right));
    // The body piece is required, while a sleeve may be null. Comparing whole snapshots would also
    // reveal a change applied halfway, such as a new left sleeve on the old shirt.
    EXPECT_EQ(SlotSnapshot(), before);
}

// The loader keeps one template for each kind. Loading Boy_Shirt_1 after Boy_Shirt_0 must take the
// count of the first from 1 to 0, while a template of another kind, such as trousers, is left
// alone.
TEST_F(ClothesLoaderTest, LoadingAKindAgainReleasesTheEarlierTemplate) {
    MakeChild(CharacterType::babyBoy, 0);
    Model(RT::Boy_Shirt, 0);
    // Kept for the comparison below: a new template must come with a new holder.
    const auto first = loader->atlasHolder;
    EXPECT_EQ(eng::AssetSystem::ReferenceCount("Boy_Shirt_0"), 1);
    EXPECT_EQ(eng::AssetSystem::ReferenceCount("Boy_Shirt_0/TextureFile/Body_0.png"), 1);
    Model(RT::Boy_Shirt, 1);
    EXPECT_EQ(eng::AssetSystem::ReferenceCount("Boy_Shirt_0"), 0);
    // Files inside a template are counted under addresses of their own, so releasing just the
    // template's address would keep its picture loaded.
    EXPECT_EQ(eng::AssetSystem::ReferenceCount("Boy_Shirt_0/TextureFile/Body_0.png"), 0);
    EXPECT_EQ(eng::AssetSystem::ReferenceCount("Boy_Shirt_1"), 1);
    EXPECT_NE(loader->atlasHolder, first);
    EXPECT_EQ(Shows(UsedShirtSlot()), "clothes/shirt2");
    EXPECT_EQ(TextureOf(UsedShirtSlot()), loader->atlasHolder->bodyTexture.get());
    // The same template again holds one reference, not two.
    Model(RT::Boy_Shirt, 1);
    EXPECT_EQ(eng::AssetSystem::ReferenceCount("Boy_Shirt_1"), 1);
    // Other kinds keep their own templates.
    Model(RT::Boy_Trouser, 0);
    EXPECT_EQ(eng::AssetSystem::ReferenceCount("Boy_Shirt_1"), 1);
    EXPECT_EQ(eng::AssetSystem::ReferenceCount("Boy_Trouser_0"), 1);
}

// The panel is off again once the routine has ended, so it must be watched while the routine runs.
// A check afterwards could not tell a download from a local load.
TEST_F(ClothesLoaderTest, TheLoadingIndicatorShowsOnlyWhileATemplateDownloads) {
    auto* panel = eng::GameObject::Create("TestLoadingPanel");
    // GameManager may keep the pointer after this test, so the panel has to survive scene changes.
    eng::DontDestroyOnLoad(panel);
    // Must start hidden, or the first case would count it as shown without any download.
    panel->SetActive(false);
    // A panel that is already set is used as it is; the test's own goes in when there is none. The
    // variable shown then points at whichever is in place.
    if (!GameManager::instance->loadingPanel) GameManager::instance->loadingPanel = panel;
    eng::GameObject* shown = GameManager::instance->loadingPanel;
    MakeChild(CharacterType::babyGirl, 0);
    struct Case {
        int index;
        bool download;
    };
    for (const Case c : {Case{0, false}, Case{4, true}, Case{4, false}}) { // 4 is remote; the second time cached
        SCOPED_TRACE(c.index);
        bool seen = false;
        // Started by hand and not through the Model helper, so that the frames in between can be
        // observed.
        eng::RoutineHandle h = chars->StartRoutine(
            loader->ChangeClothes_Girl_Shirt_Model(Item(RT::Girl_Shirt, c.index), nullptr, false, nullptr));
        FramesUntil([&] {
            // The |= keeps a single sighting, even if the panel is hidden again in a later frame.
            // The wait ends when the runner no longer knows the routine.
            seen |= shown->activeSelf();
            return !eng::RoutineRunner::Main().IsRunning(h);
        });
        EXPECT_EQ(seen, c.download);
        EXPECT_FALSE(shown->activeSelf());
        EXPECT_EQ(Shows(UsedShirtSlot()), "clothes/shirt" + std::to_string(c.index + 1));
    }
}

TEST_F(ClothesLoaderTest, SamplesAndTemplatesThatAreNotThereLeaveAClearState) {
    MakeChild(CharacterType::babyBoy, 0);
    // A sample that does not exist: the boy's garments are off, atlasHolder is none, the caller is told.
    EXPECT_FALSE(loader->ChangeClothes_Boy_Shirt_Sample(99));
    EXPECT_FALSE(loader->atlasHolder);
    EXPECT_EQ(Shows("shirt2"), "clothes/nothing");
    // The trousers are off as well, although just a shirt was asked for.
    EXPECT_EQ(Shows("pant"), "clothes/nothing");
    // A template address that does not exist: the error popup, nothing changes.
    loader->SetDefaultClothes_Boy();
    // The default clothes went back on first, because on a bare model the comparison could not
    // show that the failed load took nothing off.
    const auto before = SlotSnapshot();
    Model(RT::Boy_Shirt, 400);
    // The slots look the same as before, so isLoaded is how a caller learns that the load failed.
    EXPECT_FALSE(loader->isLoaded());
    EXPECT_EQ(SlotSnapshot(), before);
    EXPECT_EQ(LogLinesWith(GameManager::kNetworkErrorText), 1u);
}

// Build turns a JSON of file paths into a holder, or gives null when something it needs is wrong.
// The undamaged JSON is built first, so that each later failure can be put down to the damage done
// to it.
TEST_F(ClothesLoaderTest, DamagedHolderFilesGiveNoHolder) {
    using nlohmann::json;
    // The body's atlas, material and texture are filled in. Sleeves are optional: the left one is
    // given as nulls and the right one has no keys at all, and Build must accept both.
    const json good = {{"atlasMainAsset", "A/Body_0_Atlas.atlas"},
                       {"bodyMaterial", "A/Body_0_Material.json"},
                       {"bodyTexture", "A/TextureFile/Body_0.png"},
                       {"atlasLeftHandAsset", nullptr},
                       {"leftHandMaterial", nullptr},
                       {"leftHandTexture", nullptr}};
    struct Case {
        const char* what;
        std::function<void(json&)> damage;
    };
    const Case cases[] = {
        {"not an object",
         [](json& h) {
             h = json::array({1, 2});
         }},
        {"no body atlas", [](json& h) { h["atlasMainAsset"] = nullptr; }},
        {"a path leaving its folder", [](json& h) { h["bodyTexture"] = "../../secret.png"; }},
        {"a path that is not text", [](json& h) { h["bodyMaterial"] = 12; }},
        {"a sleeve atlas without its material", [](json& h) { h["atlasLeftHandAsset"] = "A/Body_0_Atlas.atlas"; }},
        {"a file that cannot be read", [](json& h) { h["bodyTexture"] = "A/TextureFile/Missing.png"; }},
        {"an atlas that is not one", [](json& h) { h["atlasMainAsset"] = "A/garbage.atlas"; }},
    };
    // These readers take the place of the disk, so Build sees just the contents and failures set
    // up here.
    SkeletonAtlasAssetHolder::Files files;
    // Any path but the garbage one yields a small valid atlas with one page, Body_0.png, of 4 by 4
    // pixels and one region, shirt1, that covers it.
    files.text = [](const std::string& p) -> std::optional<std::string> {
        if (p == "A/garbage.atlas") return std::string("not an atlas\n");
        return std::string("Body_0.png\nsize: 4,4\nshirt1\n  bounds: 0,0,4,4\n");
    };
    files.json = [](const std::string&) -> std::optional<json> { return json{{"shader", "Sprites/Default"}}; };
    // A null texture is the reader's way to report a file that cannot be read.
    files.texture = [](const std::string& p) {
        return p.find("Missing") == std::string::npos ? eng::Texture::Create(4, 4) : nullptr;
    };
    auto built = SkeletonAtlasAssetHolder::Build(good, files, "good");
    ASSERT_TRUE(built);
    EXPECT_TRUE(built->atlasMainAsset->FindRegion("shirt1"));
    // The page and the holder must share one material object; two equal ones would not pass.
    EXPECT_EQ(built->atlasMainAsset->pages()[0]->material, built->bodyMaterial);
    EXPECT_FALSE(built->atlasLeftHandAsset);
    for (const Case& c : cases) {
        // Damages a new copy each time, so that the faults of earlier rows do not add up.
        json h = good;
        c.damage(h);
        EXPECT_FALSE(SkeletonAtlasAssetHolder::Build(h, files, c.what)) << c.what;
    }
    // FilePaths must also cope with JSON that is not an object, and then has nothing to list.
    EXPECT_TRUE(SkeletonAtlasAssetHolder::FilePaths(json::array()).empty());
}

} // namespace
} // namespace game::testing
