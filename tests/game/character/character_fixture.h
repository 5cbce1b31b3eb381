#pragma once
// The character tests' fixture: the game's real engine and content with the services the model needs
// (GameDataState, GameManager, the clothes loader, the character controller), each on its own persistent
// object, and helpers that read what the model's slots show.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/asset_system.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/png_codec.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/character/atlas_region_loader.h"
#include "game/character/char_scripts.h"
#include "game/core/game_data_state.h"
#include "game/core/game_manager.h"
#include "tests/game/game_fixture.h"

namespace game::testing {

class CharacterTest : public GameTest {
public:
    void SetUp() override {
        GameTest::SetUp();
        eng::Log::SetSink([this](eng::LogLevel level, const std::string& line) {
            logLines.push_back(line);
            if (level != eng::LogLevel::Info) std::fprintf(stderr, "%s\n", line.c_str());
        });
        // One root: a root moved to the persistent scene during Awake would make the scene skip the next one.
        eng::SceneManager::Register("CharacterTest", [](eng::Scene&) {
            eng::Transform* root = eng::GameObject::Create("Services")->transform();
            eng::GameObject::Create("GameDataState", root)->AddComponent<GameDataState>();
            eng::GameObject::Create("GameManager", root)->AddComponent<GameManager>();
            eng::GameObject::Create("AtlasRegionLoader", root)->AddComponent<AtlasRegionLoader>();
            eng::GameObject::Create("CharScripts", root)->AddComponent<CharScripts>();
        });
        LoadScene("CharacterTest");
        loader = AtlasRegionLoader::instance;
        chars = CharScripts::instance;
        ASSERT_TRUE(loader);
        ASSERT_TRUE(chars);
        ASSERT_TRUE(GameDataState::instance);
        ASSERT_TRUE(GameManager::instance);
    }
    void TearDown() override {
        GameTest::TearDown();
        eng::Log::SetSink(nullptr);
    }

    /// A new model of that child and look, in its default clothes.
    void MakeChild(CharacterType type, int look) {
        GameDataState::instance->characterType = type;
        GameDataState::instance->SelectedCharacterIndex = look;
        chars->CreateCharacter();
        ASSERT_TRUE(loader->skeleton());
    }
    eng::Skeleton& Skeleton() { return *loader->skeleton(); }
    eng::Slot& SlotNamed(const std::string& name) {
        eng::Slot* slot = Skeleton().FindSlot(name);
        EXPECT_TRUE(slot) << name;
        return slot ? *slot : Skeleton().slots().front();
    }
    /// The name of the attachment a slot shows ("" for none).
    std::string Shows(const std::string& slot) {
        const auto& a = SlotNamed(slot).attachment();
        return a ? a->name : std::string();
    }
    /// The atlas region a slot's attachment samples ("" for none).
    std::string RegionOf(const std::string& slot) {
        const auto& a = SlotNamed(slot).attachment();
        if (!a) return "";
        if (a->type() == eng::AttachmentType::Region) {
            const auto& r = static_cast<const eng::RegionAttachment&>(*a);
            return r.region ? r.region->name : "";
        }
        if (a->type() == eng::AttachmentType::Mesh) {
            const auto& m = static_cast<const eng::MeshAttachment&>(*a);
            return m.region ? m.region->name : "";
        }
        return "";
    }
    /// The texture the slot's attachment is drawn with (its material's main texture), or null.
    const eng::Texture* TextureOf(const std::string& slot) {
        const auto& a = SlotNamed(slot).attachment();
        const eng::Material* m = a ? eng::AttachmentMaterial(*a) : nullptr;
        return m ? m->mainTexture().get() : nullptr;
    }
    /// The shirt slot in use for the current tuck state, and the other one.
    std::string UsedShirtSlot() const { return loader->isCivil ? "shirt" : "shirt2"; }
    std::string OtherShirtSlot() const { return loader->isCivil ? "shirt2" : "shirt"; }

    /// Every slot's attachment object, to show that nothing changed.
    std::vector<const eng::Attachment*> SlotSnapshot() {
        std::vector<const eng::Attachment*> out;
        for (const eng::Slot& s : Skeleton().slots())
            out.push_back(s.attachment().get());
        return out;
    }

    /// Steps frames until `done` (asset loads finish on worker threads, so a frame waits a little while one
    /// is pending); false when it never happened.
    bool FramesUntil(const std::function<bool()>& done, int maxFrames = 20000) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Frames(1);
            if (eng::AssetSystem::PendingLoads()) std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return done();
    }
    /// Runs a routine on the character controller to its end.
    void Run(eng::Routine routine) {
        eng::RoutineHandle h = chars->StartRoutine(std::move(routine));
        ASSERT_TRUE(FramesUntil([&] { return !eng::RoutineRunner::Main().IsRunning(h); }))
            << "the routine did not finish";
    }

    static std::shared_ptr<InventoryItemData> Item(ResourceItemType type, int index) {
        auto item = std::make_shared<InventoryItemData>();
        item->ItemType = type;
        item->ItemIndex = index;
        item->ItemIndexForCharacter = index;
        item->ItemName = std::string(ResourceItemTypeName(type)) + "_" + std::to_string(index);
        return item;
    }
    void Model(ResourceItemType type, int index) {
        Run(loader->ChangeClothes(*GarmentKindOf(type),
                                  AtlasRegionLoader::FromModel{Item(type, index), nullptr, false, nullptr, nullptr}));
    }

    /// A piece the player made, as the workshop saves it ("SaveClothes/<kind>/<index>_<piece>_<ticks>.png"
    /// in the data folder) and the wardrobe reads it back.
    std::shared_ptr<eng::Texture> SavedPiece(ResourceItemType kind, int index, const char* piece,
                                             const eng::Image& image) {
        const std::string folder =
            DataDir() + "/" + GameDataState::saveClothesImageFolderName + "/" + std::string(ResourceItemTypeName(kind));
        std::filesystem::create_directories(folder);
        const std::string path = folder + "/" + std::to_string(index) + "_" + piece + "_638400000000000000.png";
        EXPECT_TRUE(eng::SavePng(path, image));
        eng::Image back;
        EXPECT_TRUE(eng::LoadPng(path, back));
        return eng::Texture::FromImage(back);
    }
    /// A test picture: stripes of two colours, opaque.
    static eng::Image Stripes(int w, int h, eng::Color32 a, eng::Color32 b) {
        eng::Image image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.SetPixel32(x, y, ((x + y) / 24) % 2 ? a : b);
        return image;
    }

    size_t LogLinesWith(const std::string& text) const {
        size_t n = 0;
        for (const auto& l : logLines)
            n += l.find(text) != std::string::npos;
        return n;
    }

    AtlasRegionLoader* loader = nullptr;
    CharScripts* chars = nullptr;
    std::vector<std::string> logLines;
};

} // namespace game::testing
