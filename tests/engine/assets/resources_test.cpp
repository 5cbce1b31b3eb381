/*
 * Loads pictures, JSON, sounds and prefabs by path through Resources, from a small folder tree
 * written afresh for each test. The base fixture creates the temporary folder and captures the
 * log; this one then adds the files, some valid and some damaged, and points the root at them. The
 * tests rely on the log count as well as the results, since a good load is silent and a failed one
 * logs one line.
 */
#include "engine/assets/resources.h"

#include <gtest/gtest.h>

#include "tests/engine/assets/content_fixture.h"

namespace eng::testing {
namespace {

class ResourcesTest : public AssetTest {
protected:
    void SetUp() override {
        // Must come first: it sets content.root and empties the folder that the files below go
        // into.
        AssetTest::SetUp();
        ASSERT_TRUE(EnsureGl());
        const std::string builtin = "builtin/";
        content.WriteFile(builtin + "Outline/Girl_Dress_0.png", TestPng(10, 6, 1));
        content.WriteFile(builtin + "Catalogue/items.json", Text(R"({"Pattern": [0, 1, 2]})"));
        content.WriteFile(builtin + "Data/legacy.txt", Text(R"({"old": true})"));
        content.WriteFile(builtin + "Sounds/button.wav", Text("RIFF"));
        content.WriteFile(builtin + "Broken/picture.png", Text("\x89PNG not really"));
        content.WriteFile(builtin + "Broken/data.json", Text("{\"a\": "));
        Resources::SetRoot(content.root + builtin);
    }
    void TearDown() override {
        // The root and the registered factories are shared state that would outlast the test;
        // clearing the factories also drops lambdas that captured a test's locals by reference.
        Resources::SetRoot("");
        Prefabs::Clear();
        AssetTest::TearDown();
    }
};

TEST_F(ResourcesTest, LoadsEachKindByPath) {
    auto sprite = Resources::LoadSprite("Outline/Girl_Dress_0", {0, 0});
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture()->width(), 10);
    EXPECT_EQ(sprite->pivot().x, 0.0f);
    auto json = Resources::LoadJson("Catalogue/items");
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["Pattern"].size(), 3u);
    // The file is legacy.txt, so the JSON loader also has to find text files when the path has no
    // extension.
    EXPECT_EQ((*Resources::LoadJson("Data/legacy"))["old"], true);
    EXPECT_EQ(Resources::LoadAudioBytes("Sounds/button"), Text("RIFF"));
    EXPECT_EQ(Resources::LoadBytes("Sounds/button.wav"), Text("RIFF"));
    EXPECT_EQ(Resources::LoadImage("Outline/Girl_Dress_0.png")->height(), 6);
    // An empty search text matches each line, so this counts the whole log.
    EXPECT_EQ(Logged(""), 0u);
}

TEST_F(ResourcesTest, TexturesAreSharedWhileHeld) {
    auto first = Resources::LoadTexture("Outline/Girl_Dress_0");
    auto second = Resources::LoadTexture("Outline/Girl_Dress_0");
    EXPECT_EQ(first, second);
    // A weak pointer doesn't keep the texture alive, so its expiry shows that Resources holds no
    // owning reference of its own.
    std::weak_ptr<Texture> weak = first;
    first.reset();
    second.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(Resources::LoadTexture("Outline/Girl_Dress_0"));
}

// Nothing that is missing, damaged or outside the root loads; each gives one log line and no exception.
TEST_F(ResourcesTest, MissingDamagedAndEscapingPathsGiveNothing) {
    content.WriteFile("secret.json", Text("{}")); // beside the root, reachable only through ".."
    struct Case {
        const char* what;
        std::function<bool()> loads;
    };
    const Case cases[] = {
        {"missing sprite", [] { return Resources::LoadSprite("Outline/Boy_Suit_9") != nullptr; }},
        {"missing json", [] { return Resources::LoadJson("Catalogue/none").has_value(); }},
        {"missing sound", [] { return Resources::LoadAudioBytes("Sounds/none").has_value(); }},
        {"a folder", [] { return Resources::LoadBytes("Outline").has_value(); }},
        {"damaged picture", [] { return Resources::LoadTexture("Broken/picture") != nullptr; }},
        {"damaged json", [] { return Resources::LoadJson("Broken/data").has_value(); }},
        {"leaves the root", [] { return Resources::LoadJson("../secret").has_value(); }},
        {"absolute path", [] { return Resources::LoadBytes("/etc/hostname").has_value(); }},
        {"missing prefab", [] { return bool(Resources::LoadPrefab("CharacterPrefab/CharGirl")); }},
    };
    for (const auto& c : cases) {
        // The log isn't cleared between cases, so each is measured against the count before it.
        const size_t before = Logged("");
        EXPECT_FALSE(c.loads()) << c.what;
        EXPECT_EQ(Logged(""), before + 1) << c.what << "\n" << AllLogged();
    }
}

TEST_F(ResourcesTest, PrefabsComeFromTheRegisteredFactories) {
    int built = 0;
    Prefabs::Register("CharacterPrefab/CharGirl", [&](Transform*) -> GameObject* {
        ++built;
        return nullptr;
    });
    auto factory = Resources::LoadPrefab("CharacterPrefab/CharGirl");
    ASSERT_TRUE(factory);
    // The count is 1 only if LoadPrefab hands back the factory without running it; the null result
    // isn't checked.
    factory(nullptr);
    EXPECT_EQ(built, 1);
}

} // namespace
} // namespace eng::testing
