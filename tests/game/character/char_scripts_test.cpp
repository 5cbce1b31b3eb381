// The character controller: the model for each child and look, where each scene puts it, the fall back to
// "idle", the random pose, the garment preview, and the animation table against both rigs; and a failed
// remote template load while offline.
#include <filesystem>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/base/random.h"
#include "engine/platform/files.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/ui/button.h"
#include "game/character/character_anim_name.h"
#include "game/character/character_prefabs.h"
#include "tests/game/character/character_fixture.h"

namespace game::testing {
namespace {

using RT = ResourceItemType;

// Takes the character controller through scene loads, clothes changes and animations, and reads
// the outcome from the model object, its skeleton and its animation track. The scenes are empty
// ones registered under the game's names, so what happens to the model on arrival does not come
// from scene content. Tests make a child, act on it and step frames where a result needs time. One
// test swaps the resource root for a damaged copy and restores it, and the final one runs on an
// engine started offline.
const char* const kScenes[] = {"ChooseCharScene", "ChooseModelScene", "MeasureScene", "DrawAndCutScene",
                               "SewingScene",     "IronScene",        "PatternScene", "DecorateScene",
                               "WardRobeScene",   "PhotoScene",       "GalleryScene", "ShopScene"};

class CharScriptsTest : public CharacterTest {
public:
    void SetUp() override {
        CharacterTest::SetUp();
        for (const char* name : kScenes)
            eng::SceneManager::Register(name, [](eng::Scene&) {});
    }
    // Null while there is no model, as after ChooseCharScene. The pointer does not own the model,
    // so fetch it again after the model changes.
    eng::GameObject* ModelObject() { return chars->currentCharacter.get(); }
    // Gives the name on track 0, or an empty string when the track has no entry or animation. It
    // needs a model, because the skeleton animation is null without one and is dereferenced here
    // unchecked.
    std::string Playing() {
        eng::TrackEntry* e = chars->GetSkeletonAnimation()->state()->GetCurrent(0);
        return e && e->animation() ? e->animation()->name : "";
    }
};

// The rows run without clearing up in between, so each new model has to replace the one before it.
TEST_F(CharScriptsTest, EachChildAndLookGetsItsSkinAndStartsInvisibleInItsOwnClothes) {
    struct Case {
        CharacterType child;
        int look;
        const char* skin;
        const char* bottomSlot;
        const char* bottom;
    };
    const Case cases[] = {
        {CharacterType::babyGirl, 0, "girl1", "pant", "pant0"},
        {CharacterType::babyGirl, 1, "girl2", "skirt", "skirt0"},
        {CharacterType::babyGirl, 2, "girl3", "skirt", "skirt0"},
        {CharacterType::babyBoy, 0, "boy1", "pant", "pant0"},
        {CharacterType::babyBoy, 1, "boy2", "pant", "pant0"},
        {CharacterType::babyBoy, 2, "boy3", "pant", "pant0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        MakeChild(c.child, c.look);
        ASSERT_TRUE(ModelObject());
        EXPECT_EQ(ModelObject()->transform()->parent(), chars->transform());
        EXPECT_EQ(ModelObject()->name, c.child == CharacterType::babyBoy ? "CharBoy" : "CharGirl");
        ASSERT_TRUE(Skeleton().skin());
        EXPECT_EQ(Skeleton().skin()->name, c.skin);
        // A scale of 0 in x and y hides the model while its object exists; z stays 1.
        EXPECT_EQ(ModelObject()->transform()->localScale(), (eng::Vec3{0, 0, 1}));
        EXPECT_EQ(Shows(UsedShirtSlot()), "shirt0");
        EXPECT_EQ(Shows(c.bottomSlot), c.bottom);
        // The controller and the loader must share one skeleton, or clothes would go to one model
        // and animations to another.
        EXPECT_EQ(chars->GetSkeletonAnimation(), loader->skeletonAnimation.get());
    }
    // Only one model lives at a time.
    Frames(1);
    // Six models were made above. After a frame for the replaced ones to go, a single child may be
    // left under the controller.
    EXPECT_EQ(chars->transform()->childCount(), 1);
}

// A child whose rig or look is refused is never left out: the first other look of that rig that loads, else
// the other child, is shown, with the error (one line each) and the game state naming the child shown.
// Built-in resources where the boy's rig is damaged and the girl's has lost her second look.
TEST_F(CharScriptsTest, ARefusedRigOrLookFallsBackToALookOrChildThatLoads) {
    namespace fs = std::filesystem;
    // Kept so that the root can be put back at the end.
    const fs::path real = eng::Resources::Root();
    const fs::path root = TestDir() + "/builtin";
    fs::create_directories(root / "CharacterPrefab");
    // Links stand in for copies of everything outside CharacterPrefab, since nothing there is
    // altered.
    for (const auto& entry : fs::directory_iterator(real))
        if (entry.path().filename() != "CharacterPrefab")
            fs::create_symlink(entry.path(), root / entry.path().filename());
    // CharacterPrefab is a real directory with links inside, because two of its files are replaced
    // below. Had the directory itself been linked, those changes would reach the real resources.
    for (const auto& entry : fs::directory_iterator(real / "CharacterPrefab"))
        fs::create_symlink(entry.path(), root / "CharacterPrefab" / entry.path().filename());
    // The link must go before the write, which would otherwise pass through it and overwrite the
    // real rig.
    fs::remove(root / "CharacterPrefab/CharBoy.json");
    // The text stops after the first key, so it does not parse as JSON.
    ASSERT_TRUE(eng::Files::WriteAllText((root / "CharacterPrefab/CharBoy.json").string(), "{\"skeleton\": "));
    auto girl = nlohmann::json::parse(*eng::Files::ReadAllText((real / "CharacterPrefab/CharGirl.json").string()));
    auto& skins = girl["skins"];
    for (auto it = skins.begin(); it != skins.end(); ++it)
        if ((*it)["name"] == "girl2") {
            // Erasing invalidates the iterator, so the loop has to end right after it.
            skins.erase(it);
            break;
        }
    fs::remove(root / "CharacterPrefab/CharGirl.json");
    ASSERT_TRUE(eng::Files::WriteAllText((root / "CharacterPrefab/CharGirl.json").string(), girl.dump()));
    eng::Resources::SetRoot(root.string());

    struct Case {
        CharacterType child;
        int look;
        const char* skin;
        CharacterType shown;
        int shownLook;
    };
    // With girl2 gone, the girl's look 1 becomes look 2 and not look 0, though both load. The
    // boy's rig has no look left to offer, so his look 2 becomes the girl's look 0.
    const Case cases[] = {
        {CharacterType::babyGirl, 0, "girl1", CharacterType::babyGirl, 0},
        {CharacterType::babyGirl, 1, "girl3", CharacterType::babyGirl, 2},
        {CharacterType::babyBoy, 2, "girl1", CharacterType::babyGirl, 0},
    };
    // Counts over the whole log so far, which is why each row takes a count before its change and
    // compares against it.
    auto errors = [&] {
        return std::count_if(logLines.begin(), logLines.end(), [](const std::string& line) {
            return line.find("There are unexpected errors") != std::string::npos;
        });
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin + std::string(" for look ") + std::to_string(c.look));
        const auto before = errors();
        MakeChild(c.child, c.look);
        ASSERT_TRUE(ModelObject());
        ASSERT_TRUE(Skeleton().skin());
        EXPECT_EQ(Skeleton().skin()->name, c.skin);
        EXPECT_EQ(GameDataState::instance->characterType, c.shown);
        EXPECT_EQ(GameDataState::instance->SelectedCharacterIndex, c.shownLook);
        // The first row gets what it asked for and adds no error; the other two are shown
        // something else and add one each.
        EXPECT_EQ(errors(), before + (c.child == c.shown && c.look == c.shownLook ? 0 : 1));
        EXPECT_EQ(Shows(UsedShirtSlot()), "shirt0") << "dressed as the child shown";
    }
    // The root is shared, so tests that run later need the real one back.
    eng::Resources::SetRoot(real.string());
}

// One model walks through the scenes in order, so a row also checks what earlier rows left behind.
// WardRobeScene, for example, must show a model that three scenes in a row kept hidden.
TEST_F(CharScriptsTest, EachSceneShowsHidesOrPlacesTheModel) {
    MakeChild(CharacterType::babyGirl, 2);
    // Gives MeasureScene something to take off when it puts the default clothes back on.
    loader->ChangeClothes_Girl_Dress_Sample(0);
    struct Step {
        const char* scene;
        bool active;
        std::optional<float> scale; // set: the model's scale (x and y) after arrival
        // Unset where the test makes no claim about the place.
        std::optional<eng::Vec2> position;
        const char* animation; // "" for whatever plays
    };
    const Step steps[] = {
        {"ChooseModelScene", true, 0.0f, std::nullopt, ""},
        {"MeasureScene", true, 0.3f, eng::Vec2{4.7f, -3.75f}, "idle"},
        {"IronScene", true, 0.3f, eng::Vec2{4.7f, -3.75f}, ""}, // not in the table: stays where measuring put it
        {"DrawAndCutScene", false, std::nullopt, std::nullopt, ""},
        {"SewingScene", false, std::nullopt, std::nullopt, ""},
        {"PatternScene", false, std::nullopt, std::nullopt, ""},
        {"WardRobeScene", true, 0.3f, std::nullopt, "idle"},
        {"DecorateScene", false, std::nullopt, std::nullopt, ""},
        {"PhotoScene", true, 0.4f, eng::Vec2{0, -3.59f}, "idle"},
        {"GalleryScene", false, std::nullopt, std::nullopt, ""},
        {"ShopScene", false, std::nullopt, std::nullopt, ""},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.scene);
        LoadScene(s.scene);
        ASSERT_TRUE(ModelObject());
        EXPECT_EQ(ModelObject()->activeSelf(), s.active);
        const eng::Transform* t = ModelObject()->transform();
        if (s.scale) {
            EXPECT_EQ(t->localScale(), (eng::Vec3{*s.scale, *s.scale, 1}));
        }
        if (s.position) {
            EXPECT_EQ(t->localPosition(), (eng::Vec3{s.position->x, s.position->y, 0}));
        }
        if (*s.animation) {
            EXPECT_EQ(Playing(), s.animation);
        }
        if (std::string(s.scene) == "MeasureScene") {
            // The default clothes are back on (the dress is off, the third girl's bow shows).
            EXPECT_EQ(Shows("dress"), "clothes/nothing");
            EXPECT_EQ(Shows(UsedShirtSlot()), "shirt0");
            EXPECT_EQ(Shows("bow0"), "bow0");
        }
    }
    // The choose-character scene deletes the model; the photo studio without a model does nothing.
    LoadScene("ChooseCharScene");
    Frames(1);
    EXPECT_FALSE(ModelObject());
    EXPECT_FALSE(chars->GetSkeletonAnimation());
    LoadScene("PhotoScene");
    // Without a model, hiding and showing must simply return and must not create one.
    chars->HideCharacterWhenOpenMiniGame();
    chars->ShowCharacterWhenCloseMiniGame();
    EXPECT_FALSE(ModelObject());
}

// Hiding must pause the pose rather than restart it, so the track's time is compared across the
// hidden frames.
TEST_F(CharScriptsTest, MiniGamesHideTheModelAndGiveItBackAsItWas) {
    MakeChild(CharacterType::babyBoy, 1);
    LoadScene("PhotoScene");
    chars->PlayAnimation("chup_anh/3");
    Frames(10);
    chars->HideCharacterWhenOpenMiniGame();
    EXPECT_FALSE(ModelObject()->activeSelf());
    // Read after the hide, so that the ten visible frames do not count as an advance.
    const float held = chars->GetSkeletonAnimation()->state()->GetCurrent(0)->trackTime;
    Frames(30); // hidden: its animation does not advance
    EXPECT_FLOAT_EQ(chars->GetSkeletonAnimation()->state()->GetCurrent(0)->trackTime, held);
    chars->ShowCharacterWhenCloseMiniGame();
    EXPECT_TRUE(ModelObject()->activeSelf());
    EXPECT_EQ(Playing(), "chup_anh/3");
}

// A clip that ends in MeasureScene or PhotoScene stays on the track, while in WardRobeScene and
// ChooseModelScene idle takes over.
TEST_F(CharScriptsTest, AFinishedAnimationFallsBackToIdleExceptWhereTheSceneDrivesIt) {
    struct Case {
        const char* scene;
        const char* after;
    };
    for (const Case c : {Case{"MeasureScene", "lencan/dung"}, Case{"PhotoScene", "lencan/dung"},
                         Case{"WardRobeScene", "idle"}, Case{"ChooseModelScene", "idle"}}) {
        SCOPED_TRACE(c.scene);
        MakeChild(CharacterType::babyGirl, 0);
        LoadScene(c.scene);
        chars->PlayAnimation("lencan/dung"); // 1.6 s, once
        // The first check falls while the clip still plays. The 120 frames after it must outlast
        // its 1.6 s; at 1/60 s each they make 2 s.
        Frames(2);
        EXPECT_EQ(Playing(), "lencan/dung");
        Frames(120);
        EXPECT_EQ(Playing(), c.after);
    }
}

// The pose is picked at random, so it is drawn 400 times. If the nine are equally likely, each
// comes up about 44 times, and a range that is one short would leave a gap in the set.
TEST_F(CharScriptsTest, TheChangeOfClothesPoseIsOneOfTheNine) {
    MakeChild(CharacterType::babyBoy, 0);
    // A fixed seed makes the draws the same in each run.
    eng::Random::Seed(7);
    std::set<std::string> seen;
    for (int i = 0; i < 400; ++i) {
        chars->PlayAnimWhenChangeClothes();
        seen.insert(Playing());
        EXPECT_FLOAT_EQ(chars->GetSkeletonAnimation()->state()->GetCurrent(0)->mixDuration, 0.25f);
        EXPECT_FALSE(chars->GetSkeletonAnimation()->state()->GetCurrent(0)->loop);
    }
    std::set<std::string> nine;
    for (int n = 1; n <= 9; ++n)
        nine.insert("chup_anh/" + std::to_string(n));
    // Comparing whole sets works both ways: no other animation was played and none of the nine is
    // missing.
    EXPECT_EQ(seen, nine);
}

TEST_F(CharScriptsTest, ThePreviewChangesClothesOnlyForGarmentModels) {
    MakeChild(CharacterType::babyGirl, 0);
    auto* next = eng::GameObject::CreateUI("Next")->AddComponent<eng::Button>();
    // Starts off, so that finding it on later shows that the change of clothes enabled it.
    next->SetInteractable(false);
    int calls = 0;
    auto action = [&](std::shared_ptr<InventoryItemData> item) {
        ++calls;
        EXPECT_EQ(item->ItemType, RT::Girl_Skirt);
    };
    // A pattern changes nothing but still plays a pose.
    const auto before = SlotSnapshot();
    chars->ChangeClothes_ByIndex(Item(RT::Pattern, 3), next, true, action, false);
    // Gives a change started by mistake time to show up before the slots are compared.
    Frames(20);
    EXPECT_EQ(SlotSnapshot(), before);
    // Searching backwards from position 0 can match just at the start, so this tests the prefix;
    // which pose was picked is random.
    EXPECT_EQ(Playing().rfind("chup_anh/", 0), 0u);
    EXPECT_FALSE(next->interactable());
    EXPECT_EQ(calls, 0);
    // A skirt model: dressed once its template is in, the next button on, the action called once.
    chars->ChangeClothes_ByIndex(Item(RT::Girl_Skirt, 1), next, false, action, false);
    EXPECT_FALSE(next->interactable()); // not before the template has loaded
    EXPECT_TRUE(FramesUntil([&] { return next->interactable(); }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Shows("skirt"), "clothes/skirt2");
    EXPECT_EQ(Shows("pant"), "clothes/nothing");
    EXPECT_EQ(Shows(UsedShirtSlot()), "shirt0");
}

// Walks the keys by number, so a key without a table entry, or with a name one of the rigs does
// not know, fails here.
TEST_F(CharScriptsTest, EveryAnimationKeyNamesAnAnimationOfBothRigs) {
    EXPECT_EQ(CharacterAnimName::CharacterAnimDict.size(), size_t(kAnimEnumCount));
    auto girl = LoadChildRig(kCharGirlPrefab), boy = LoadChildRig(kCharBoyPrefab);
    ASSERT_TRUE(girl && boy);
    std::set<std::string> names;
    for (int k = 0; k < kAnimEnumCount; ++k) {
        const std::string& name = CharacterAnimName::Get(AnimEnum(k));
        names.insert(name);
        EXPECT_TRUE(girl->FindAnimation(name)) << k << " " << name;
        EXPECT_TRUE(boy->FindAnimation(name)) << k << " " << name;
    }
    // A set drops duplicates, so a size equal to the number of keys means that no two keys share
    // an animation.
    EXPECT_EQ(names.size(), size_t(kAnimEnumCount));
    EXPECT_EQ(CharacterAnimName::Get(AnimEnum::MixDo_ChonNV_Girl2_23), "mixdo_chonNV/girl2/2_3");
    EXPECT_EQ(CharacterAnimName::Get(AnimEnum::Cashier_2), "chu_quan/girl00/2");
    // One past the last key must give an empty name.
    EXPECT_EQ(CharacterAnimName::Get(AnimEnum(kAnimEnumCount)), "");
}

// Starts the engine offline: templates shipped with the game still load, remote ones fail.
class OfflineCharacterTest : public CharacterTest {
    void Configure(eng::EngineOptions& options) override { options.offline = true; }
};

// A shipped shirt goes on first, so that there is a holder, an outfit and a set of slots which the
// failed load could spoil.
TEST_F(OfflineCharacterTest, ARemoteTemplateWhileOfflineShowsTheErrorAndChangesNothing) {
    MakeChild(CharacterType::babyGirl, 0);
    Model(RT::Girl_Shirt, 1); // shipped with the game: loads offline
    ASSERT_TRUE(loader->isLoaded());
    const auto holder = loader->atlasHolder;
    const auto before = SlotSnapshot();
    const std::string key = loader->OutfitKey();
    auto* next = eng::GameObject::CreateUI("Next")->AddComponent<eng::Button>();
    next->SetInteractable(false);
    int calls = 0;

    Run(loader->ChangeClothes_Girl_Shirt_Model(
        Item(RT::Girl_Shirt, 4), [&](auto) { ++calls; }, true, next));
    EXPECT_EQ(LogLinesWith(GameManager::kNetworkErrorText), 1u);
    // Tells of the latest load and not of what is worn: the earlier shirt is still on.
    EXPECT_FALSE(loader->isLoaded());
    // The slots still sample this holder's textures, so a failed load must not replace it.
    EXPECT_EQ(loader->atlasHolder, holder);
    EXPECT_EQ(SlotSnapshot(), before);
    EXPECT_EQ(loader->OutfitKey(), key);
    // Neither the button nor the action may respond, or the caller would go on with a garment that
    // never arrived.
    EXPECT_FALSE(next->interactable());
    EXPECT_EQ(calls, 0);

    auto piece = eng::Texture::Create(8, 8);
    // A custom garment needs its template too, so it fails offline even with the player's piece at
    // hand.
    Run(loader->ChangeClothes_Girl_Skirt_Custom(5, piece, nullptr, nullptr));
    // Counted over the whole test: one line from the shirt and one from the skirt.
    EXPECT_EQ(LogLinesWith(GameManager::kNetworkErrorText), 2u);
    EXPECT_EQ(SlotSnapshot(), before);
    EXPECT_EQ(loader->OutfitKey(), key);
}

} // namespace
} // namespace game::testing
