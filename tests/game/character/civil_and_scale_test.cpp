// The tuck state and proportions on the real rigs: which shirt slot shows the shirt, the clipping mask, the
// shirt bone's scale and the legs' placing, from the shipped tables and from small tables of the same format.
#include "tests/game/character/character_fixture.h"

namespace game::testing {
namespace {

using RT = ResourceItemType;

// Dresses a child on a rig and checks what the outfit decides: which of the slots shirt and shirt2
// shows the shirt, whether the mask is on, and how the shirt and leg bones are set. The tests put
// a garment on through the loader, which looks up its tables by outfit key, then read slots, bones
// and events back. Some use the shipped tables, others small ones passed in through UseTables.
class CivilAndScaleTest : public CharacterTest {
public:
    // Has to run before the garment goes on, because a garment change is what looks the outfit up
    // in the tables.
    void UseTables(std::vector<std::string> civil, std::vector<std::string> scale) {
        DataScaleCivil tables;
        tables.dataCivil = std::move(civil);
        tables.dataScaleBone = std::move(scale);
        loader->LoadTables(std::move(tables));
    }
    // The unused slot must hold the empty attachment, or the shirt would be drawn twice. The mask
    // goes with the slot shirt alone, so a mask left on after untucking fails here too.
    void ExpectShirtIn(const std::string& used, const std::string& attachment) {
        const std::string other = used == "shirt" ? "shirt2" : "shirt";
        EXPECT_EQ(Shows(used), attachment) << used;
        EXPECT_EQ(Shows(other), "clothes/nothing") << other;
        EXPECT_EQ(Shows("mask_shirt"), used == "shirt" ? "mask_pant" : "nothing");
    }
};

// Equal counts mean that no shipped tuck row was lost on the way from raw text to parsed entries.
TEST_F(CivilAndScaleTest, TheShippedTablesTuckAShirtDrawnForIt) {
    EXPECT_EQ(loader->tuckAndFit().civilEntries().size(), loader->tuckAndFit().tables().dataCivil.size());
    EXPECT_GT(loader->tuckAndFit().scaleEntries().size(), 1000u);
    MakeChild(CharacterType::babyBoy, 0);
    Model(RT::Boy_Shirt, 1); // a collar shirt with his own trousers: 1,1,34,-1 is tucked
    EXPECT_EQ(loader->OutfitKey(), "1,1,34,-1");
    EXPECT_TRUE(loader->isCivil);
    ExpectShirtIn("shirt", "clothes/shirt2");
    EXPECT_EQ(RegionOf("shirt"), "shirt2");
}

// Puts a shirt on in four ways and toggles the tuck on each, since every way leaves a different
// attachment to carry between the two slots.
TEST_F(CivilAndScaleTest, TuckedAndUntuckedShowTheShirtInItsSlotAndSwitchTheMask) {
    struct Case {
        const char* what;
        std::function<void(CivilAndScaleTest&)> put;
        const char* attachment;
        const char* region; // "" for the rig's own default shirt
    };
    // Attachment numbers start at 1 while garment indices start at 0, so Boy_Shirt 0 shows
    // clothes/shirt1 and sample 1 shows clothes/macdinh/shirt2. The region name has no folder
    // part.
    const Case cases[] = {
        {"model", [](CivilAndScaleTest& t) { t.Model(RT::Boy_Shirt, 0); }, "clothes/shirt1", "shirt1"},
        {"sample", [](CivilAndScaleTest& t) { t.loader->ChangeClothes_Boy_Shirt_Sample(1); }, "clothes/macdinh/shirt2",
         "shirt2"},
        {"custom",
         [](CivilAndScaleTest& t) {
             // The model goes on first because the custom piece is made to the size of the body
             // texture that atlasHolder then holds.
             t.Model(RT::Boy_Shirt, 2);
             const auto& body = *t.loader->atlasHolder->bodyTexture;
             auto piece = t.SavedPiece(RT::Boy_Shirt, 2, "Body",
                                       Stripes(body.width(), body.height(), {30, 30, 30, 255}, {240, 240, 240, 255}));
             t.Run(t.loader->ChangeClothes_Boy_Shirt_Custom(2, piece, nullptr, nullptr));
         },
         "clothes/shirt3", "shirt3"},
        {"default", [](CivilAndScaleTest& t) { t.loader->SetDefaultClothes_Boy(); }, "shirt0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeChild(CharacterType::babyBoy, 0);
        c.put(*this);
        // Taken from whichever slot is in use, as the tables decide the starting state. The later
        // comparison is by pointer, so a toggle must hand over this very texture and not a copy.
        const eng::Texture* worn = TextureOf(UsedShirtSlot());
        // Pressed three times: on, off and on again; a model shirt keeps its garment through every press.
        for (bool tucked : {true, false, true}) {
            loader->SetCivil(tucked);
            EXPECT_EQ(loader->isCivil, tucked);
            const std::string used = tucked ? "shirt" : "shirt2";
            ExpectShirtIn(used, c.attachment);
            // With an empty region the slot is compared with itself, so the default shirt is
            // judged by its attachment and texture only.
            EXPECT_EQ(RegionOf(used), *c.region ? c.region : RegionOf(used));
            EXPECT_EQ(TextureOf(used), worn);
        }
    }
}

// Follows an outfit from its key to the bones. The key is top kind, top index, bottom kind, bottom
// index: Boy_Shirt 0 gives 1,0,34,-1 and Boy_Trouser 7 gives 33,-1,2,7. A child's own clothes have
// a negative index, here -2 for look 1 and -3 for look 2.
TEST_F(CivilAndScaleTest, ProportionsComeFromTheOutfitsEntryOrTheDefaultLegTable) {
    struct Case {
        const char* what;
        CharacterType child;
        int look;
        std::function<void(CivilAndScaleTest&)> put;
        const char* key;
        bool tucked;
        float shirt, left, right;
    };
    // The damaged entry has the word big where the shirt scale belongs, and the outfit must end at
    // 1 for all three values. Its key has no tuck row either, so it counts as untucked.
    const Case cases[] = {
        {"an entry", CharacterType::babyBoy, 0, [](auto& t) { t.Model(RT::Boy_Shirt, 0); }, "1,0,34,-1", true, 1.05f,
         -0.56f, 0.56f},
        {"fields of exactly 1", CharacterType::babyBoy, 0, [](auto& t) { t.Model(RT::Boy_Shirt, 1); }, "1,1,34,-1",
         false, 1, 1, 1},
        // Trousers 7 and no entry: the default leg table.
        {"trousers 7", CharacterType::babyBoy, 0, [](auto& t) { t.Model(RT::Boy_Trouser, 7); }, "33,-1,2,7", false, 1,
         -0.4f, 0.43f},
        {"the second girl's own skirt", CharacterType::babyGirl, 1, [](auto& t) { t.loader->SetDefaultClothes_Girl(); },
         "38,-2,39,-2", false, 1, 1, 1},
        {"the third girl's own skirt", CharacterType::babyGirl, 2, [](auto& t) { t.loader->SetDefaultClothes_Girl(); },
         "38,-3,39,-3", false, 1, 1, 1},
        {"a damaged entry", CharacterType::babyBoy, 0, [](auto& t) { t.Model(RT::Boy_Shirt, 2); }, "1,2,34,-1", false,
         1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeChild(c.child, c.look);
        // An underscore ends the key. A scale row then holds shirt scale, flag, left leg, flag,
        // right leg, so 1.05,True,-0.56,True,0.56 gives scale 1.05 and legs at -0.56 and 0.56.
        UseTables(
            {"1,0,34,-1_True", "1,1,34,-1_False"},
            {"1,0,34,-1_1.05,True,-0.56,True,0.56", "1,1,34,-1_1,False,1,False,1", "1,2,34,-1_big,True,1,True,1"});
        // Values a previous outfit left, to see each one set.
        loader->shirtBone()->scaleX = loader->shirtBone()->scaleY = 0.8f;
        // No case expects 0.8 or 0.2, so a bone the change fails to write is caught.
        loader->leftPantBone()->y = loader->rightPantBone()->y = 0.2f;
        c.put(*this);
        EXPECT_EQ(loader->OutfitKey(), c.key);
        EXPECT_EQ(loader->isCivil, c.tucked);
        EXPECT_EQ(Shows("mask_shirt"), c.tucked ? "mask_pant" : "nothing");
        EXPECT_FLOAT_EQ(loader->shirtBone()->scaleX, c.shirt);
        EXPECT_FLOAT_EQ(loader->shirtBone()->scaleY, c.shirt);
        EXPECT_FLOAT_EQ(loader->leftPantBone()->y, c.left);
        EXPECT_FLOAT_EQ(loader->rightPantBone()->y, c.right);
    }
}

// The last argument of SetBoneScaleRatio marks a call from the fit panel and holds back the event;
// the second one decides whether the bone moves. The two work independently.
TEST_F(CivilAndScaleTest, TheFitPanelSetsBonesWithoutMovingItsOwnSliders) {
    MakeChild(CharacterType::babyGirl, 0);
    std::vector<std::pair<float, ScaleBoneEnum>> scaleEvents;
    std::vector<bool> civilEvents;
    loader->OnScaleAction.Subscribe(chars, [&](float v, ScaleBoneEnum b) { scaleEvents.push_back({v, b}); });
    loader->OnChangeCivilState.Subscribe(chars, [&](bool v) { civilEvents.push_back(v); });

    loader->SetBoneScaleRatio(1.2f, true, ScaleBoneEnum::ShirtBone, true); // from the fit panel
    EXPECT_FLOAT_EQ(loader->shirtBone()->scaleX, 1.2f);
    EXPECT_TRUE(scaleEvents.empty());
    const float leftBefore = loader->leftPantBone()->y;
    loader->SetBoneScaleRatio(0.7f, false, ScaleBoneEnum::LeftPantBone, false); // not forced: no change
    EXPECT_FLOAT_EQ(loader->leftPantBone()->y, leftBefore);
    loader->SetBoneScaleRatio(0.3f, true, ScaleBoneEnum::RightPantBone, false);
    EXPECT_FLOAT_EQ(loader->rightPantBone()->y, 0.3f);
    // Three calls give two events: the panel's own is silent, while the unforced one is still
    // reported although its bone stayed put.
    ASSERT_EQ(scaleEvents.size(), 2u);
    EXPECT_EQ(scaleEvents[0], std::pair(0.7f, ScaleBoneEnum::LeftPantBone));
    EXPECT_EQ(scaleEvents[1], std::pair(0.3f, ScaleBoneEnum::RightPantBone));

    loader->SetCivil(true);
    loader->SetCivil(false);
    EXPECT_EQ(civilEvents, (std::vector<bool>{true, false}));
    // A garment change looks the state up again and raises it (once per lookup and once when shown).
    civilEvents.clear();
    loader->ChangeClothes_Girl_Skirt_Sample(0);
    EXPECT_GE(civilEvents.size(), 2u);
    // Intermediate events may differ, but the last one must agree with the state the loader ends
    // in.
    EXPECT_EQ(civilEvents.back(), loader->isCivil);
}

} // namespace
} // namespace game::testing
