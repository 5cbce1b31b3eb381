// The garment in progress: its data file after each kind of change on the canvas, a damaged file, the home
// card's yes (the canvas rebuilt as it was) and no, and the file's end when the garment is saved.
#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/files.h"
#include "engine/scene/game_object.h"
#include "game/core/game_data_state.h"
#include "game/core/save_and_load_data.h"
#include "game/workshop/garment_progress.h"
#include "game/workshop/garment_progress_recorder.h"
#include "tests/game/workshop/decorate_fixture.h"

namespace game {
namespace {

using testing::DecorateTest;

// Asks the save code for the path, so the tests look exactly where the game writes.
std::string FilePath() {
    return SaveAndLoadData::FilePath(GameDataState::GarmentInProgressDataName);
}

/// The file as written (after the writes asked for so far); nullopt without one.
std::optional<GarmentProgress> Written() {
    // Pending writes must reach the disk first, or the checks would read the state before the last
    // change. The result is also empty when the file exists but FromJson refuses it, so an empty
    // result alone does not prove that the file is absent.
    SaveAndLoadData::Flush();
    if (!eng::Files::Exists(FilePath())) return std::nullopt;
    return GarmentProgress::FromJson(SaveAndLoadData::ReadJson(GameDataState::GarmentInProgressDataName));
}

// Adds two ways into the flow to the decorate fixture: one stops at the pattern scene with a blank
// garment, the other goes on to a decorated one. Both use a dress, so each accepted colour or
// pattern is recorded twice, for the sleeves and for the body.
class GarmentProgressTest : public DecorateTest {
protected:
    /// The shell and the pattern scene on sample 0 of a dress (a garment with sleeves).
    void EnterPattern() {
        // The order matters: the loading scene brings the persistent objects, and the garment has
        // to be chosen before the pattern scene makes its canvas.
        LoadScene("LoadingScene");
        GameDataState::SelectGarment(ResourceItemType::Girl_Dress, 0);
        LoadScene("PatternScene");
        Script("wait 0.8");
    }
    /// A few pieces and decorations, through the scenes' own taps.
    void MakeAGarment() {
        EnterPattern();
        // Leaves the decorate scene open with a material, two accepted placings (a colour and a
        // pattern) and two decorations. A new decoration is the chosen one, so ScaleUp and Flip
        // act on the flower and RotateLeft on the belt.
        Script("tap ClothesMaterial_1\nwait 0.3\ntap Tab_Color\nwait 0.3\ntap ClothesColor_2\nwait 0.3\n"
               "tap Accept\nwait 0.3\ntap Tab_Pattern\nwait 0.3\ntap Pattern_2\nwait 0.3\ntap Accept\nwait 0.3\n"
               "tap Next\nwait-scene DecorateScene 5\nwait 0.8\n"
               "tap DecorateItem_Flower_1\nwait 0.4\ntap ScaleUp\ntap Flip\nwait 0.2\n"
               "tap Tab_1\nwait 0.4\ntap DecorateItem_Belt_2\nwait 0.4\ntap RotateLeft\nwait 0.2");
    }
};

// The steps build on one another in a single run, so their order cannot be changed: the undo, for
// example, takes back the pattern of the step before it, and the scaling needs the flower placed
// earlier.
TEST_F(GarmentProgressTest, TheFileFollowsEveryKindOfChange) {
    EnterPattern();
    EXPECT_FALSE(Written()) << "a blank garment has no file";
    struct Step {
        const char* what;
        const char* script;
        // Receives the garment as read back from the file. The checks return void because the
        // ASSERT macros need that; a failed one leaves only its own check, and the loop goes on
        // with the next step.
        std::function<void(const GarmentProgress&)> check;
    } steps[] = {
        {"a material", "tap ClothesMaterial_1",
         [](const GarmentProgress& g) {
             ASSERT_TRUE(g.material);
             EXPECT_EQ(g.material->Address(), "ClothesMaterial_1");
             EXPECT_EQ(g.garmentKind, ResourceItemType::Girl_Dress);
         }},
        {"a colour accepted", "tap Tab_Color\nwait 0.3\ntap ClothesColor_2\nwait 0.3\ntap Accept",
         [](const GarmentProgress& g) {
             // One accepted colour is one placing but two pieces, since the dress has sleeves.
             // Undo works by placing: after the pattern it takes the pieces from four back to two.
             ASSERT_EQ(g.placings.size(), 1u);
             ASSERT_EQ(g.pieces.size(), 2u); // the sleeves' copy and the body's
             EXPECT_TRUE(g.pieces[0].sleeves);
             EXPECT_FALSE(g.pieces[1].sleeves);
             EXPECT_EQ(g.pieces[1].item.Address(), "ClothesColor_2");
             EXPECT_EQ(g.pieces[1].layer, ClothesMaskType::Texture);
         }},
        {"a pattern accepted", "tap Tab_Pattern\nwait 0.3\ntap Pattern_2\nwait 0.3\ntap RotateLeft\ntap Accept",
         [](const GarmentProgress& g) {
             // Pieces 0 and 1 belong to the colour, 2 and 3 to the pattern, each pair with the
             // sleeves first. So piece 3 is the pattern on the body, and its placing number 1
             // counts from zero.
             ASSERT_EQ(g.placings.size(), 2u);
             ASSERT_EQ(g.pieces.size(), 4u);
             EXPECT_EQ(g.pieces[3].layer, ClothesMaskType::Pattern);
             EXPECT_EQ(g.pieces[3].placing, 1);
             // One press of RotateLeft turns a pattern by 5 degrees here, while the same press
             // turns a decoration by 10 in a later step.
             EXPECT_NEAR(g.pieces[3].rotation, 5.0f, 1e-4f);
         }},
        {"undo", "tap Undo", [](const GarmentProgress& g) { EXPECT_EQ(g.pieces.size(), 2u); }},
        {"to decorating", "tap Next\nwait-scene DecorateScene 5\nwait 0.8\ntap DecorateItem_Flower_1",
         [](const GarmentProgress& g) {
             ASSERT_EQ(g.decorations.size(), 1u);
             EXPECT_EQ(g.decorations[0].item.Address(), "DecorateItem_Flower_1");
             // A decoration starts at 0.75, from which the next step's single press makes 0.8.
             EXPECT_FLOAT_EQ(g.decorations[0].scale.x, 0.75f);
         }},
        {"scaled", "tap ScaleUp", [](const GarmentProgress& g) { EXPECT_NEAR(g.decorations[0].scale.y, 0.8f, 1e-5f); }},
        {"turned", "tap RotateLeft",
         [](const GarmentProgress& g) { EXPECT_NEAR(g.decorations[0].rotation, 10.0f, 1e-4f); }},
        {"flipped", "tap Flip", [](const GarmentProgress& g) { EXPECT_LT(g.decorations[0].scale.x, 0); }},
        {"moved", "drag 473 360 420 300 0.3",
         [](const GarmentProgress& g) { EXPECT_GT(std::abs(g.decorations[0].position.x), 20); }},
        {"deleted", "tap DeleteDecoration", [](const GarmentProgress& g) { EXPECT_TRUE(g.decorations.empty()); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The short wait lets the change reach the recorder before the file is read.
        Script(std::string(step.script) + "\nwait 0.3");
        std::optional<GarmentProgress> g = Written();
        // Must be fatal, as the next line dereferences the result.
        ASSERT_TRUE(g);
        step.check(*g);
    }
}

TEST_F(GarmentProgressTest, YesRebuildsTheCanvasAsItWasAndNoGivesItUp) {
    MakeAGarment();
    // Read before leaving for home, as the record that the rebuilt canvas is compared with.
    const std::optional<GarmentProgress> made = Written();
    ASSERT_TRUE(made);
    ASSERT_EQ(made->decorations.size(), 2u);
    EXPECT_EQ(made->placings.size(), 2u);
    // Home destroys the canvas; its card offers the garment.
    LoadScene("HomeScene");
    Script("wait 0.5\nexpect-active ResumeCard true\ntap ResumeYes\nwait-scene PatternScene 8\nwait 1");
    ASSERT_TRUE(ClothesMask::instance);
    auto* recorder = ClothesMask::instance->gameObject()->GetComponent<GarmentProgressRecorder>();
    // While the recorder is still restoring, a snapshot would show a canvas only partly rebuilt.
    ASSERT_TRUE(recorder && !recorder->restoring());
    // Compares the whole record, decorations included, although the garment is resumed in the
    // pattern scene and not in the decorate scene.
    EXPECT_EQ(recorder->Snapshot(), *made);
    // The two restored placings can be undone again, just as if they had been made in this visit.
    EXPECT_EQ(ClothesMask::instance->undoList.size(), 2u);
    EXPECT_EQ(GameDataState::currentSelectedClothesItemType, ResourceItemType::Girl_Dress);

    // Given up: the card goes and so does the file.
    LoadScene("HomeScene");
    Script("wait 0.5\ntap ResumeNo\nframes 2\nexpect-active ResumeCard false");
    EXPECT_FALSE(eng::Files::Exists(FilePath()));
    // Opening home once more shows that the refusal lasts and did not merely hide the card.
    LoadScene("HomeScene");
    Script("wait 0.5\nexpect-active ResumeCard false");
}

TEST_F(GarmentProgressTest, SavingTheGarmentEndsIt) {
    MakeAGarment();
    // Without this check the last line would also pass if no file had ever been written.
    ASSERT_TRUE(Written());
    Script("tap Next\nwait-scene WardRobeScene 8");
    EXPECT_FALSE(eng::Files::Exists(FilePath()));
}

TEST_F(GarmentProgressTest, ADamagedFileIsMovedAsideAndNoCardShows) {
    LoadScene("LoadingScene");
    // In order: text cut off in the middle, an object without its fields, a kind that is no
    // garment, a piece without its fields, and a list where an object is expected. The third and
    // fourth are valid JSON, so parsing alone does not catch them.
    const char* damaged[] = {
        "{\"format\":1,\"child\":0",
        "{\"format\":1}",
        "{\"format\":1,\"child\":0,\"look\":0,\"garmentKind\":\"Pattern\",\"garmentIndex\":0,\"pieces\":[],"
        "\"placings\":[],\"decorations\":[]}",
        "{\"format\":1,\"child\":0,\"look\":0,\"garmentKind\":\"Girl_Dress\",\"garmentIndex\":0,\"pieces\":[{}],"
        "\"placings\":[],\"decorations\":[]}",
        "[1,2,3]",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(eng::Files::WriteAllText(FilePath(), text));
        EXPECT_FALSE(GarmentProgress::Load());
        EXPECT_FALSE(eng::Files::Exists(FilePath()));
        // The damaged text is kept word for word under the new name, so nothing is lost by moving
        // it.
        EXPECT_EQ(eng::Files::ReadAllText(FilePath() + ".damaged-1").value_or(""), text);
        // Cleared so that the next round can expect the same number 1 again.
        eng::Files::Delete(FilePath() + ".damaged-1");
    }
    // The same through the home scene, which has to cope with the bad file by itself and offer no
    // card.
    ASSERT_TRUE(eng::Files::WriteAllText(FilePath(), "not a garment"));
    LoadScene("HomeScene");
    Script("wait 0.5\nexpect-active ResumeCard false");
    EXPECT_TRUE(eng::Files::Exists(FilePath() + ".damaged-1"));
}

TEST_F(GarmentProgressTest, APictureThatCannotBeLoadedShowsTheErrorAndOnlyItsPartIsLeftOut) {
    LoadScene("LoadingScene");
    GarmentProgress garment;
    garment.garmentKind = ResourceItemType::Girl_Dress;
    garment.garmentIndex = 0;
    garment.material = GarmentItem{ResourceItemType::ClothesMaterial, 1};
    // Placing 0 is whole; placing 1 names a picture the catalogue has not got (as a remote one while offline).
    const GarmentPiece body{
        {ResourceItemType::ClothesColor, 2}, ClothesMaskType::Texture, false, {0, 0}, {400, 400}, 0, 1, 0};
    // Copies of the whole piece, so that the picture's number and the placing are what make the
    // difference; 9999 is an index the catalogue does not have.
    GarmentPiece missing = body;
    missing.item = {ResourceItemType::Pattern, 9999};
    missing.placing = 1;
    GarmentPiece sleeves = body;
    sleeves.sleeves = true;
    GarmentPiece missingSleeves = missing;
    missingSleeves.sleeves = true;
    // Sleeves before body within each placing, the same order in which the recorder writes them.
    garment.pieces = {sleeves, body, missingSleeves, missing};
    garment.placings = {ClothesMaskType::Texture, ClothesMaskType::Pattern};
    garment.decorations = {{{ResourceItemType::DecorateItem_Face, 1}, {10, 10}, {0.75f, 0.75f}, 0},
                           {{ResourceItemType::DecorateItem_Face, 9999}, {0, 0}, {0.75f, 0.75f}, 0}};
    // Written straight from the record, without a canvas, since no tap could place a picture that
    // does not exist.
    garment.Save();
    LoadScene("HomeScene");
    Script("wait 0.5\ntap ResumeYes\nwait-scene PatternScene 8\nwait 1\nexpect-active ErrorCloseButton true");
    ASSERT_TRUE(ClothesMask::instance);
    // Placing 1 loses both of its pieces and so drops out as a whole; an undo step for it would
    // have nothing to take back. The two images left are the sleeves' and the body's copy of
    // placing 0.
    EXPECT_EQ(ClothesMask::instance->undoList.size(), 1u);
    EXPECT_EQ(ClothesMask::instance->patternImageList.size(), 2u);
    EXPECT_EQ(Decorations().size(), 1u);
    // The file now holds what the canvas has.
    Script("tap ErrorCloseButton\nwait 0.5");
    // The record shrinks with the canvas, from two placings to one and from two decorations to
    // one, so the missing parts are not tried again at the next resume.
    std::optional<GarmentProgress> now = Written();
    ASSERT_TRUE(now);
    EXPECT_EQ(now->placings.size(), 1u);
    EXPECT_EQ(now->decorations.size(), 1u);
}

// Converts in memory, with no file or scene. The values differ from one another and include
// negative and fractional ones, such as index 3 beside item index 7 and a flipped scale of -0.8,
// so a field that is dropped, swapped or rounded breaks the equality.
TEST(GarmentProgressFile, ReadsBackWhatItWrites) {
    GarmentProgress g;
    g.child = CharacterType::babyBoy;
    g.look = 2;
    g.garmentKind = ResourceItemType::Boy_Suit;
    g.garmentIndex = 3;
    g.garmentItemIndex = 7;
    g.material = GarmentItem{ResourceItemType::ClothesMaterial, 4};
    g.pieces.push_back(
        {{ResourceItemType::Pattern, 12}, ClothesMaskType::Pattern, true, {1.5f, -2}, {300, 200}, -15, 1.25f, 0});
    g.placings = {ClothesMaskType::Pattern};
    g.decorations.push_back({{ResourceItemType::DecorateItem_Vehicle, 5}, {10, 20}, {-0.8f, 0.8f}, 30});
    const std::optional<GarmentProgress> back = GarmentProgress::FromJson(g.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, g);
}

} // namespace
} // namespace game
