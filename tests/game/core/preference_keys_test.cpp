// The preference keys: their names and defaults on an empty store, values kept across a reopen, and the
// first-run settings.
#include "game/core/preference_keys.h"
#include "tests/game/core/data_fixture.h"

namespace game {
namespace {

// Checks the preference keys against a store of their own: names and defaults while nothing is
// written, values after a reopen, and the settings marked on a first run. DataTest opens an empty
// prefs.sqlite for each test, and most access goes through the Pref wrappers.
class PreferenceKeysTest : public testing::DataTest {};

TEST_F(PreferenceKeysTest, DefaultsOnAnEmptyStore) {
    struct Case {
        FlagPref pref;
        const char* key;
        bool absent;
    };
    // Key texts are spelled out because values already saved are found by them. A missing
    // first-visit flag reads false, while the tutorial hand and the mini-game results read true.
    const Case flags[] = {
        {Pref::HasReachChooseCharScene, "HasReachChooseCharScene", false},
        {Pref::HasReachChooseModelScene, "HasReachChooseModelScene", false},
        {Pref::HasReachMeasureScene, "HasReachMeasureScene", false},
        {Pref::HasReachDrawScene, "HasReachDrawScene", false},
        {Pref::HasReachSewingScene, "HasReachSewingScene", false},
        {Pref::HasReachIronScene, "HasReachIronScene", false},
        {Pref::HasReachPatternScene, "HasReachPatternScene", false},
        {Pref::HasReachDecorateScene, "HasReachDecorateScene", false},
        {Pref::HasReachWardRobeScene, "HasReachWardRobeScene", false},
        {Pref::HasReachPhotoScene, "HasReachPhotoScene", false},
        {Pref::HasReachGalleryScene, "HasReachGalleryScene", false},
        {Pref::tutorialHandChooseModel, "tutorialHandChooseModel", true},
        {Pref::MiniGameResultLastTime_Catching, "MiniGameResultLastTime_Catching", true},
        {Pref::MiniGameResultLastTime_Cleaning, "MiniGameResultLastTime_Cleaning", true},
        {Pref::MiniGameResultLastTime_Delivery, "MiniGameResultLastTime_Delivery", true},
        {Pref::MiniGameResultLastTime_Design, "MiniGameResultLastTime_Design", true},
        {Pref::MiniGameResultLastTime_Matching, "MiniGameResultLastTime_Matching", true},
    };
    for (const Case& c : flags) {
        SCOPED_TRACE(c.key);
        EXPECT_STREQ(c.pref.key, c.key);
        EXPECT_EQ(c.pref.Get(), c.absent);
    }
    // The added 1 is tutorialHandChooseModel, which is in neither list: 11 + 5 + 1 = 17 rows. A
    // key added to a list without a row here fails.
    EXPECT_EQ(Pref::kFirstVisitKeys.size() + Pref::kMiniGameResultKeys.size() + 1, std::size(flags));
    EXPECT_STREQ(Pref::STT_PHOTO.key, "STT_PHOTO");
    EXPECT_EQ(Pref::STT_PHOTO.Get(), 0);
    EXPECT_STREQ(Pref::FinishStepTutorial, "FinishStepTutorial");
    EXPECT_EQ(Pref::GetFinishStepTutorial(0), 0); // each reader's own default
    EXPECT_EQ(Pref::GetFinishStepTutorial(1), 1);
    EXPECT_FALSE(Pref::SETTING_DEF.Exists());
    EXPECT_FALSE(Pref::MUSIC.Exists());
}

TEST_F(PreferenceKeysTest, ValuesAreCommittedAndReadBackAfterAReopen) {
    // Each value written differs from what an empty store would return, so a lost write cannot
    // pass for a default.
    Pref::HasReachMeasureScene.Set(true);
    Pref::tutorialHandChooseModel.Set(false);
    Pref::STT_PHOTO.Set(Pref::STT_PHOTO.Get() + 2);
    Pref::SetFinishStepTutorial(0);
    Pref::MiniGameResultLastTime("Delivery").Set(false);
    // Closing first makes the reads below come from the file on disk.
    eng::Prefs::Close();
    eng::Prefs::Open(dir + "/prefs.sqlite");
    EXPECT_TRUE(Pref::HasReachMeasureScene.Get());
    EXPECT_EQ(eng::Prefs::GetInt("HasReachMeasureScene", -1), 1); // stored as an int 0/1
    EXPECT_FALSE(Pref::tutorialHandChooseModel.Get());
    EXPECT_EQ(Pref::STT_PHOTO.Get(), 2);
    // The default passed is 1, so that the stored 0 can be told from a missing key.
    EXPECT_EQ(Pref::GetFinishStepTutorial(1), 0);
    EXPECT_FALSE(Pref::MiniGameResultLastTime_Delivery.Get());
    EXPECT_TRUE(Pref::MiniGameResultLastTime_Design.Get());
    // An unknown mini-game name gives a flag with an empty key.
    EXPECT_STREQ(Pref::MiniGameResultLastTime("Bowling").key, "");
}

TEST_F(PreferenceKeysTest, FirstRunSetsSettingDefAndMusicOnce) {
    EXPECT_TRUE(Pref::MarkFirstRunSettings());
    EXPECT_EQ(Pref::SETTING_DEF.Get(), "ON");
    EXPECT_EQ(Pref::MUSIC.Get(), "ON");
    // The first run writes ON, so a second call that wrote again would replace this text and be
    // noticed.
    Pref::MUSIC.Set("changed");
    EXPECT_FALSE(Pref::MarkFirstRunSettings());
    EXPECT_EQ(Pref::MUSIC.Get(), "changed");
}

} // namespace
} // namespace game
