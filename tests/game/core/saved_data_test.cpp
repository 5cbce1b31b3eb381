// SaveAndLoadData and the two JSON records: file names and forms, the newest request winning, damaged files
// kept aside, and the item-use log surviving a reload and a restart.
#include <algorithm>
#include <filesystem>
#include <functional>

#include "game/core/gallery_frame_data.h"
#include "game/core/item_used_times_log.h"
#include "tests/game/core/data_fixture.h"

namespace game {
namespace {

using testing::DataTest;

// Both the data name passed to SaveJson and the stem of the file on disk, so the checks below look
// for this text followed by .txt.
constexpr const char* kLog = "ItemUsedTimesLogDataName";
constexpr int kJan2024 = 126230400; // seconds since 2020 of the fake clock's start

class SavedDataTest : public DataTest {};

// A missing file and an unreadable one both read as an empty string, so the caller can tell them
// apart by the log alone. The test goes through both states of the same name, the missing one
// first.
TEST_F(SavedDataTest, MissingFileReadsEmptyAndIsNoErrorOnAFirstRun) {
    EXPECT_FALSE(SaveAndLoadData::CheckIfFileExist("FrameData"));
    EXPECT_EQ(SaveAndLoadData::ReadJson("FrameData"), "");
    EXPECT_EQ(LogLinesWith("File not exist"), 1u);

    ItemUsedTimesLog::LoadIntoGameState(); // the start scene's read: no file gives an empty log
    ASSERT_NE(GameDataState::itemUsedTimes, nullptr);
    EXPECT_TRUE(GameDataState::itemUsedTimes->ItemUsedTimes.empty());
    EXPECT_EQ(ErrorLinesWith("ItemUsedTimesLogDataName"), 0u); // said at info level only

    // A data file that is there but cannot be read (a folder in its place) is an error.
    std::filesystem::create_directories(PathOf("FrameData.txt"));
    // The same empty result as for the missing file above, but this time one line at error level
    // that names the file.
    EXPECT_EQ(SaveAndLoadData::ReadJson("FrameData"), "");
    EXPECT_EQ(ErrorLinesWith("FrameData"), 1u);
}

// Each case puts something unreadable at the path and checks the one line that gives the reason,
// with the full path in it.
TEST_F(SavedDataTest, AFileThatIsThereButCannotBeReadSaysSoNotThatItIsMissing) {
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* logged;
    };
    // 17 shifted left by 20 bits is 17825792 bytes, or 17 MiB of spaces. The content does not
    // matter here, since the size alone must cause the refusal.
    const Case cases[] = {
        {"too large", [&] { WriteFile("FrameData.txt", std::string(size_t(17) << 20, ' ')); }, "is too large"},
        {"a folder", [&] { std::filesystem::create_directories(PathOf("FrameData.txt")); }, "cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // remove_all takes away a file as well as a folder. Without it the big file of the first
        // case would still hold the path when the second case wants to create a folder there.
        std::filesystem::remove_all(PathOf("FrameData.txt"));
        c.make();
        // Cleared after the setup and just before the read, so the counts below cover that single
        // ReadJson call.
        ClearLog();
        EXPECT_EQ(SaveAndLoadData::ReadJson("FrameData"), "");
        EXPECT_EQ(LogLinesWith("File not exist"), 0u);
        EXPECT_EQ(LogLinesWith(std::string("data file ") + PathOf("FrameData.txt") + " " + c.logged), 1u);
    }
}

// ReadJson has to return the new text even before Flush. FileText looks at the disk itself, so
// that check comes after Flush, when a write still waiting has been carried out.
TEST_F(SavedDataTest, SaveWritesNameDotTxtInTheDataFolder) {
    SaveAndLoadData::SaveJson("FrameData", R"({"FrameDataDict":{"a":1}})");
    EXPECT_EQ(SaveAndLoadData::ReadJson("FrameData"), R"({"FrameDataDict":{"a":1}})"); // sees its own write
    EXPECT_TRUE(SaveAndLoadData::CheckIfFileExist("FrameData"));
    SaveAndLoadData::Flush();
    EXPECT_EQ(FileText("FrameData.txt"), R"({"FrameDataDict":{"a":1}})");
    EXPECT_EQ(SaveAndLoadData::FilePath("FrameData"), eng::DataFolder::Path() + "FrameData.txt");
}

TEST_F(SavedDataTest, NamesThatAreNotPlainFileNamesAreRefused) {
    // One example of each kind: no name at all, a step up out of the folder, a subfolder, and the
    // two special directory names.
    for (const char* name : {"", "../FrameData", "sub/FrameData", ".", ".."}) {
        SCOPED_TRACE(name);
        ClearLog();
        SaveAndLoadData::SaveJson(name, "{}");
        // The refused save logs exactly one line. This is checked before ReadJson and
        // CheckIfFileExist run, so whatever those two may log does not enter the count.
        EXPECT_EQ(LogCount(), 1u);
        EXPECT_EQ(SaveAndLoadData::ReadJson(name), "");
        EXPECT_FALSE(SaveAndLoadData::CheckIfFileExist(name));
    }
    SaveAndLoadData::Flush();
    // This is where "../FrameData" would have landed if the name had simply been joined to the
    // folder path. The Flush before it gives a wrongly accepted save time to reach the disk, so
    // the check cannot pass too early.
    EXPECT_FALSE(std::filesystem::exists(dir + "/../FrameData.txt"));
}

TEST_F(SavedDataTest, QuickSavesEndWithTheLastRequestAndLeaveNoTemporaryFiles) {
    // Two names written in a burst: each file ends with its own last content, never a mixture.
    for (int i = 0; i < 200; ++i) {
        SaveAndLoadData::SaveJson("FrameData", "{\"FrameDataDict\":{\"p\":" + std::to_string(i) + "}}");
        SaveAndLoadData::SaveJson(kLog, "{\"ItemUsedTimes\":{\"Pattern\":{\"" + std::to_string(i) +
                                            "\":{\"Item1\":1,\"Item2\":0}}}}");
    }
    // The loop ends with i = 199, so 199 is the last request for both names. The read comes before
    // Flush and must already give the newest text, not one of the 199 older ones.
    EXPECT_EQ(SaveAndLoadData::ReadJson("FrameData"), "{\"FrameDataDict\":{\"p\":199}}");
    SaveAndLoadData::Flush();
    EXPECT_EQ(FileText("FrameData.txt"), "{\"FrameDataDict\":{\"p\":199}}");
    EXPECT_EQ(FileText("ItemUsedTimesLogDataName.txt"),
              "{\"ItemUsedTimes\":{\"Pattern\":{\"199\":{\"Item1\":1,\"Item2\":0}}}}");
    // Whatever else is in the folder counts as a leftover. rfind with position 0 is a starts-with
    // test, so files whose names merely begin with prefs.sqlite are accepted too.
    for (const std::string& name : FolderEntries())
        EXPECT_TRUE(name.rfind("prefs.sqlite", 0) == 0 || name == "FrameData.txt" ||
                    name == "ItemUsedTimesLogDataName.txt")
            << "left behind: " << name;
    EXPECT_EQ(SaveAndLoadData::FailedWrites(), 0u);
}

// Each case is checked both ways: the counted uses must give exactly this text, and the text must
// read back to an equal map. A change to the written form therefore fails here even if reading and
// writing still agree with each other.
TEST_F(SavedDataTest, ItemUsedTimesLogWritesTheExactJsonForm) {
    struct Use {
        ResourceItemType type;
        int index;
        int time;
    };
    struct Case {
        const char* what;
        std::vector<Use> uses;
        const char* json;
    };
    // The last case records Frame 10, Frame 2 and then Boy_Shirt 0, yet expects Boy_Shirt first
    // and 2 before 10. Items are thus sorted as numbers, since as text "10" would come before "2".
    // In the case before it, two uses at 100 and 250 give a count of 2 and the time 250.
    const Case cases[] = {
        {"new log", {}, R"({"ItemUsedTimes":{}})"},
        {"one use",
         {{ResourceItemType::Boy_Shirt, 3, 100}},
         R"({"ItemUsedTimes":{"Boy_Shirt":{"3":{"Item1":1,"Item2":100}}}})"},
        {"second use counts and takes the later time",
         {{ResourceItemType::Pattern, 12, 100}, {ResourceItemType::Pattern, 12, 250}},
         R"({"ItemUsedTimes":{"Pattern":{"12":{"Item1":2,"Item2":250}}}})"},
        {"kinds in enumeration order, items by number",
         {{ResourceItemType::Frame, 10, 5}, {ResourceItemType::Frame, 2, 6}, {ResourceItemType::Boy_Shirt, 0, 7}},
         R"({"ItemUsedTimes":{"Boy_Shirt":{"0":{"Item1":1,"Item2":7}},"Frame":{"2":{"Item1":1,"Item2":6},"10":{"Item1":1,"Item2":5}}}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemUsedTimesLog log;
        for (const Use& u : c.uses)
            log.CountUse(u.type, u.index, u.time);
        EXPECT_EQ(log.ToJson(), c.json);
        auto back = ItemUsedTimesLog::FromJson(c.json);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->ItemUsedTimes, log.ItemUsedTimes);
    }
    // Another writer's spacing and member order read the same.
    auto spaced = ItemUsedTimesLog::FromJson(
        "{ \"ItemUsedTimes\" : { \"DecorateItem_Lace\" : { \"7\" : { \"Item2\" : 9, \"Item1\" : 4 } } } }\n");
    ASSERT_TRUE(spaced);
    ASSERT_NE(spaced->Find(ResourceItemType::DecorateItem_Lace, 7), nullptr);
    // Item1 is the count and Item2 the time, matched by name: the text gives Item2 first, yet the
    // result is count 4 and time 9.
    EXPECT_EQ(*spaced->Find(ResourceItemType::DecorateItem_Lace, 7), (ItemUseCount{4, 9}));
}

// Reading is all or nothing: a single bad kind, key or value makes FromJson return nothing for the
// whole text, with one log line.
TEST_F(SavedDataTest, ItemUsedTimesLogRefusesOtherForms) {
    // The texts go from the outside in: no JSON, the wrong outer type, a wrong or missing member,
    // an unknown kind, an item key that is no number, then bad counts. 99999999999 is valid JSON
    // but does not fit a 32-bit int, whose largest value is 2147483647. The last text lacks its
    // two final closing braces.
    const char* damaged[] = {
        "not json",
        "",
        "[]",
        R"({"Other":{}})",
        R"({"ItemUsedTimes":[]})",
        R"({"ItemUsedTimes":{"Boy_Hat":{}}})",
        R"({"ItemUsedTimes":{"Pattern":{"x":{"Item1":1,"Item2":2}}}})",
        R"({"ItemUsedTimes":{"Pattern":{"1":{"Item1":"1","Item2":2}}}})",
        R"({"ItemUsedTimes":{"Pattern":{"1":{"Item1":1}}}})",
        R"({"ItemUsedTimes":{"Pattern":{"1":{"Item1":1,"Item2":99999999999}}}})",
        R"({"ItemUsedTimes":{"Pattern":{"1":[1,2]}}})",
        R"({"ItemUsedTimes":{"Pattern":{"1":{"Item1":1,"Item2":2}})", // cut short
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        ClearLog();
        EXPECT_FALSE(ItemUsedTimesLog::FromJson(text));
        EXPECT_EQ(LogCount(), 1u);
    }
}

TEST_F(SavedDataTest, CountedUsesSurviveAReloadAndARestart) {
    clock->secondsSince2020 = kJan2024;
    GameDataState::IncreaseItemUsedTimeLog(ResourceItemType::Pattern, 12); // first use of the kind: its map
    clock->secondsSince2020 = kJan2024 + 60;
    GameDataState::IncreaseItemUsedTimeLog(ResourceItemType::Pattern, 12);
    GameDataState::IncreaseItemUsedTimeLog(ResourceItemType::Frame, 0);
    // Pattern 12 was used twice, the second time at 126230400 + 60 = 126230460, and Frame 0 once
    // at that same time. Pattern stands before Frame because kinds follow the enumeration, not the
    // alphabet.
    const std::string expected = "{\"ItemUsedTimes\":{\"Pattern\":{\"12\":{\"Item1\":2,\"Item2\":126230460}},"
                                 "\"Frame\":{\"0\":{\"Item1\":1,\"Item2\":126230460}}}}";
    SaveAndLoadData::Flush();
    EXPECT_EQ(FileText("ItemUsedTimesLogDataName.txt"), expected);

    ItemUsedTimesLog::LoadIntoGameState(); // the home scene starts again
    ASSERT_NE(GameDataState::itemUsedTimes->Find(ResourceItemType::Pattern, 12), nullptr);
    EXPECT_EQ(*GameDataState::itemUsedTimes->Find(ResourceItemType::Pattern, 12), (ItemUseCount{2, kJan2024 + 60}));

    GameDataState::ResetClassState(); // a new run: nothing in memory, the next use reads the file first
    clock->secondsSince2020 = kJan2024 + 120;
    GameDataState::IncreaseItemUsedTimeLog(ResourceItemType::Pattern, 12);
    // The count of 3 is the 2 read from the file plus this use. A log started from nothing would
    // give 1 here, and the next save would lose the earlier uses.
    EXPECT_EQ(*GameDataState::itemUsedTimes->Find(ResourceItemType::Pattern, 12), (ItemUseCount{3, kJan2024 + 120}));
    // Frame was not touched after the reset, so finding it shows that the whole file was loaded
    // and not just the entry being counted.
    EXPECT_NE(GameDataState::itemUsedTimes->Find(ResourceItemType::Frame, 0), nullptr);
}

TEST_F(SavedDataTest, GetCurrentTimeIsTheLocalSecondsSince2020) {
    clock->secondsSince2020 = 12345;
    EXPECT_EQ(GameDataState::GetCurrentTime(), 12345);
}

// Loading a damaged log gives an empty one, but the old bytes must first be moved to a copy with a
// numbered name. Otherwise the next counted use would save the empty log over them.
TEST_F(SavedDataTest, DamagedLogIsKeptAsideAndNeverOverwritten) {
    const std::string garbage = "{\"ItemUsedTimes\":{\"Pattern\":{\"1\":{\"Item1\":3,";
    WriteFile("ItemUsedTimesLogDataName.txt", garbage);
    ItemUsedTimesLog::LoadIntoGameState();
    EXPECT_TRUE(GameDataState::itemUsedTimes->ItemUsedTimes.empty());
    // No Flush comes before this check: the copy must already exist when LoadIntoGameState
    // returns.
    EXPECT_EQ(FileText("ItemUsedTimesLogDataName.txt.damaged-1"), garbage);
    EXPECT_EQ(LogLinesWith("damaged"), 1u);

    GameDataState::IncreaseItemUsedTimeLog(ResourceItemType::Needle, 2);
    SaveAndLoadData::Flush();
    EXPECT_EQ(FileText("ItemUsedTimesLogDataName.txt.damaged-1"), garbage);
    // The use after the damage starts a new, readable file under the normal name, while the copy
    // beside it stays as it was.
    EXPECT_TRUE(ItemUsedTimesLog::FromJson(FileText("ItemUsedTimesLogDataName.txt")));

    WriteFile("ItemUsedTimesLogDataName.txt", "[]"); // damaged again: a second copy, the first kept
    ItemUsedTimesLog::LoadIntoGameState();
    EXPECT_EQ(FileText("ItemUsedTimesLogDataName.txt.damaged-1"), garbage);
    EXPECT_EQ(FileText("ItemUsedTimesLogDataName.txt.damaged-2"), "[]");
}

TEST_F(SavedDataTest, UnreadableLogIsNotSavedOver) {
    // Larger than any data file may be: it reads as "", and the next use must not replace it.
    const std::string huge(size_t(17) << 20, ' ');
    WriteFile("ItemUsedTimesLogDataName.txt", huge);
    // Nothing has been loaded yet, so this first use has to read the file before counting, and it
    // meets the oversized file on the way.
    GameDataState::IncreaseItemUsedTimeLog(ResourceItemType::Pattern, 1);
    SaveAndLoadData::Flush();
    EXPECT_EQ(std::filesystem::file_size(PathOf("ItemUsedTimesLogDataName.txt.damaged-1")), huge.size());
    // The test leaves the fake clock alone, so the recorded time is its start value, the same
    // number as kJan2024.
    EXPECT_EQ(FileText("ItemUsedTimesLogDataName.txt"),
              R"({"ItemUsedTimes":{"Pattern":{"1":{"Item1":1,"Item2":126230400}}}})");
}

// The first call finds no file and writes an empty record. The last one must return the saved
// entries rather than create the record anew.
TEST_F(SavedDataTest, FrameDataIsCreatedOnceThenReadBack) {
    GalleryFrameDataJson fresh = GalleryFrameDataJson::LoadOrCreate();
    EXPECT_TRUE(fresh.FrameDataDict.empty());
    SaveAndLoadData::Flush();
    EXPECT_EQ(FileText("FrameData.txt"), R"({"FrameDataDict":{}})");
    EXPECT_EQ(LogLinesWith("File not exist"), 0u); // creating it is not an error

    fresh.FrameDataDict["638396640000000000_1"] = 3;
    fresh.Save();
    fresh.FrameDataDict["638396640000000000_2"] = 0;
    fresh.Save(); // two quick saves: the second content
    SaveAndLoadData::Flush();
    EXPECT_EQ(FileText("FrameData.txt"), R"({"FrameDataDict":{"638396640000000000_1":3,"638396640000000000_2":0}})");
    EXPECT_EQ(GalleryFrameDataJson::LoadOrCreate().FrameDataDict, fresh.FrameDataDict);
}

TEST_F(SavedDataTest, DamagedFrameDataIsKeptAsideAndStartsEmpty) {
    // The three texts fail at different depths: a string where a number belongs, an array where
    // the dictionary belongs, and bytes that are no JSON at all.
    for (const char* text : {"{\"FrameDataDict\":{\"a\":\"x\"}}", "{\"FrameDataDict\":[]}", "\x01\x02"}) {
        SCOPED_TRACE(text);
        // Removes the data file and the copies left by the round before. If an old copy stayed,
        // damaged-1 would still hold the previous text and the comparison below would fail.
        for (const std::string& name : FolderEntries())
            if (name.rfind("FrameData", 0) == 0) std::filesystem::remove(PathOf(name));
        WriteFile("FrameData.txt", text);
        EXPECT_TRUE(GalleryFrameDataJson::LoadOrCreate().FrameDataDict.empty());
        SaveAndLoadData::Flush();
        EXPECT_EQ(FileText("FrameData.txt.damaged-1"), text);
        // The empty record is also written back under the normal name, so the next start finds a
        // readable file.
        EXPECT_EQ(FileText("FrameData.txt"), R"({"FrameDataDict":{}})");
    }
}

} // namespace
} // namespace game
