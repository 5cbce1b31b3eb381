// The gallery on a real headless engine: photo files written in the test's data folder as the studio writes
// them, the grid and the large view, frames chosen from the list (remembered across a restart), save and share
// through the parental gate into a temporary pictures folder, deleting, the studio's overlay, and damaged files.
#include <filesystem>
#include <fstream>

#include "engine/assets/asset_system.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/desktop_platform_services.h"
#include "engine/platform/files.h"
#include "engine/platform/preference_store.h"
#include "engine/render/png_codec.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_data_state.h"
#include "game/core/preference_keys.h"
#include "game/core/save_and_load_data.h"
#include "game/items/item_cell_view.h"
#include "game/items/item_scroller.h"
#include "game/photo/gallery_scene_script.h"
#include "game/photo/photo_store.h"
#include "game/ui/popups/confirm_popup_game_manager.h"
#include "game/ui/popups/parental_gate.h"
#include "game/ui/scene_widgets.h"
#include "tests/game/character/choose_fixture.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kTicks = 638396640000000000;

class GalleryTest : public ChooseTest {
protected:
    void SetUp() override {
        ChooseTest::SetUp();
        pictures = TestDir() + "/Pictures/";
        eng::DesktopPlatformServices::Options options;
        options.picturesFolder = pictures;
        options.opener = "true"; // the desktop's opener, without opening anything
        eng::PlatformServices::Set(std::make_shared<eng::DesktopPlatformServices>(options));
        SetPref(GameDataState::HasReachGalleryScene, 1); // not the first visit
    }
    void TearDown() override {
        eng::PlatformServices::Set(nullptr);
        ChooseTest::TearDown();
    }

    /// Photo number n as the studio stores it: a full-size picture of `colour` and its small twin.
    std::string WritePhoto(int n, eng::Color32 colour = {200, 60, 90, 255}, eng::Vec2 size = {1461, 1080}) {
        const std::string name = PhotoStore::FileName(kTicks + n * 10000000LL, n);
        eng::Image full(int(size.x), int(size.y), eng::PixelFormat::RGB24);
        full.Fill(colour);
        fs::create_directories(PhotoStore::FolderPath(PhotoStore::kFullSizeFolder));
        fs::create_directories(PhotoStore::FolderPath(PhotoStore::kSmallFolder));
        EXPECT_TRUE(eng::SavePng(PhotoStore::PhotoPath(PhotoStore::kFullSizeFolder, name), full));
        EXPECT_TRUE(eng::SavePng(PhotoStore::PhotoPath(PhotoStore::kSmallFolder, name), PhotoStore::MakeSmall(full)));
        SetPref(PhotoStore::kCounterKey, std::max(n, Pref::STT_PHOTO.Get()));
        return name;
    }
    static void WriteBytes(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    void OpenGallery(bool fromHome = true) {
        GameDataState::instance->OpenGalleryFromHomeScene = fromHome;
        Open(NameScene::GalleryScene);
        Frames(3); // the photos load a frame after the gallery opens
        ASSERT_TRUE(Gallery());
    }
    static GallerySceneScript* Gallery() { return GallerySceneScript::instance.get(); }
    static std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (const auto& e : Gallery()->imageDataList)
            out.push_back(e->ItemName);
        return out;
    }
    /// Presses the frame list's cell of frame k (-1: the none entry) and waits for its picture.
    void PickFrame(int k) {
        Gallery()->OnPickItemGroup(GallerySceneScript::kFrameTab, ResourceItemType::Frame);
        Frames(30);
        const std::string cell = k < 0 ? SceneScriptWithItemList::kNoneItemName : "Frame_" + std::to_string(k);
        ItemScroller* list = Gallery()->itemScroller.get();
        ASSERT_TRUE(list);
        // Bring the cell's row on screen (rows of two, the none entry first).
        list->listMemberScroller->JumpToRow((k + 1) / GallerySceneScript::kPhotosPerRow);
        Frames(2);
        eng::Button* button = ButtonNamed(cell);
        ASSERT_TRUE(button) << cell;
        button->Press();
        for (int i = 0; i < 300 && eng::AssetSystem::PendingLoads() > 0; ++i)
            Frames(1);
        Frames(5);
    }
    /// Answers the parental gate right.
    static void PassGate() {
        ParentalGate* gate = ParentalGate::instance.get();
        ASSERT_TRUE(gate && gate->isOpen());
        for (char digit : std::to_string(gate->firstFactor() * gate->secondFactor()))
            gate->TypeDigit(digit - '0');
        gate->Submit();
    }
    static ConfirmPopupGameManager* Question() {
        return dynamic_cast<ConfirmPopupGameManager*>(GameManager::instance->confirmPopup);
    }
    std::vector<std::string> Album() const { return eng::Files::ListFolder(pictures + GallerySceneScript::kAlbum); }
    static bool PhotoButtonsUsable() {
        GallerySceneScript* g = Gallery();
        return g->frameButton->interactable() && g->saveButton->interactable() && g->shareButton->interactable() &&
               g->deleteButton->interactable();
    }
    static bool PhotoButtonsOff() {
        GallerySceneScript* g = Gallery();
        return !g->frameButton->interactable() && !g->saveButton->interactable() && !g->shareButton->interactable() &&
               !g->deleteButton->interactable();
    }
    static int Recorded(const std::string& name) {
        auto& dict = Gallery()->frameData.FrameDataDict;
        auto it = dict.find(name);
        return it == dict.end() ? -99 : it->second;
    }

    std::string pictures;
};

TEST_F(GalleryTest, NewestPhotoFirstAndChosenInRowsOfTwo) {
    WritePhoto(1);
    WritePhoto(2);
    const std::string newest = WritePhoto(3, {20, 120, 240, 255});
    OpenGallery();
    ASSERT_EQ(Names().size(), 3u);
    EXPECT_EQ(Names()[0], newest);
    EXPECT_TRUE(Gallery()->imageDataList[0]->IsCurrentChosen);
    EXPECT_EQ(Gallery()->currentImageIndex, 0);
    EXPECT_EQ(Gallery()->currentImageName, newest);
    ASSERT_EQ(Gallery()->imageScroller->_data.size(), 2u);
    EXPECT_EQ(Gallery()->imageScroller->_data[1].dataList.size(), 1u);
    // The large view shows the full-size file, the thumbnails the small ones.
    ASSERT_TRUE(Gallery()->showRawImage->texture());
    EXPECT_EQ(Gallery()->showRawImage->texture()->width(), 1461);
    EXPECT_EQ(Gallery()->imageDataList[0]->ImageTex->width(), PhotoStore::kSmallWidth);
    EXPECT_TRUE(PhotoButtonsUsable());
    // No record: the default frame, and nothing written for the photo yet.
    EXPECT_EQ(Gallery()->frameImage->sprite(), Gallery()->defaultFrame);
    EXPECT_EQ(Gallery()->currentFrameIndex, -1);
    EXPECT_EQ(Recorded(newest), -99);

    // A tap on the last thumbnail shows that photo.
    eng::Button* cell = ButtonNamed(Names()[2]);
    ASSERT_TRUE(cell);
    cell->Press();
    Frames(2);
    EXPECT_EQ(Gallery()->currentImageIndex, 2);
    EXPECT_TRUE(Gallery()->imageDataList[2]->IsCurrentChosen);
    EXPECT_FALSE(Gallery()->imageDataList[0]->IsCurrentChosen);
}

TEST_F(GalleryTest, OpenedFromHomeShowsTheBackToHomeButton) {
    WritePhoto(1);
    OpenGallery(true);
    EXPECT_TRUE(Active("BackToHome"));
    EXPECT_FALSE(Active("Back"));
    EXPECT_EQ(GameDataState::currentScene, SceneType::GALLERY_SCENE);
    ButtonNamed("BackToHome")->Press();
    for (int i = 0; i < 240 && !IsLoaded("HomeScene"); ++i)
        Frames(1);
    EXPECT_TRUE(IsLoaded("HomeScene"));
}

TEST_F(GalleryTest, FrameChoiceIsRememberedAcrossVisitsAndRuns) {
    const std::string photo = WritePhoto(1);
    const std::string newer = WritePhoto(2);
    OpenGallery();
    ButtonNamed(photo)->Press();
    Frames(2);
    PickFrame(3);
    EXPECT_EQ(Gallery()->currentFrameIndex, 3);
    EXPECT_EQ(Recorded(photo), 3);
    ASSERT_TRUE(Gallery()->frameImage->sprite());
    EXPECT_NE(Gallery()->frameImage->sprite(), Gallery()->defaultFrame);
    EXPECT_EQ(Gallery()->imageDataList[1]->FrameSprite, Gallery()->frameImage->sprite());
    EXPECT_EQ(Recorded(newer), -99);
    SaveAndLoadData::Flush();

    // Left and opened again: frame 3's list icon on the thumbnail, frame 3 on the photo once shown.
    auto expectFrame3 = [&] {
        ASSERT_EQ(Names(), (std::vector<std::string>{newer, photo}));
        EXPECT_NE(Gallery()->FrameIconOf(3), Gallery()->textureNoneSprite);
        EXPECT_EQ(Gallery()->imageDataList[1]->FrameSprite, Gallery()->FrameIconOf(3));
        EXPECT_EQ(Gallery()->frameImage->sprite(), Gallery()->defaultFrame); // the newer photo has none
        ButtonNamed(photo)->Press();
        Frames(30);
        EXPECT_EQ(Gallery()->currentFrameIndex, 3);
        EXPECT_NE(Gallery()->frameImage->sprite(), Gallery()->defaultFrame);
        EXPECT_EQ(Recorded(photo), 3);
    };
    Open(NameScene::HomeScene);
    OpenGallery();
    expectFrame3();

    // A new run of the game reads the record from the file.
    const fs::path kept = TestDir() + "-kept";
    fs::remove_all(kept);
    fs::create_directories(kept);
    for (const char* item : {"Normal", "Small", "FrameData.txt"})
        fs::copy(fs::path(DataDir()) / item, kept / item, fs::copy_options::recursive);
    TearDown();
    SetUp();
    for (const char* item : {"Normal", "Small", "FrameData.txt"})
        fs::copy(kept / item, fs::path(DataDir()) / item, fs::copy_options::recursive);
    fs::remove_all(kept);
    OpenGallery();
    expectFrame3();

    // The none entry records -1 and shows the default frame.
    PickFrame(-1);
    EXPECT_EQ(Recorded(photo), -1);
    EXPECT_EQ(Gallery()->frameImage->sprite(), Gallery()->defaultFrame);
    EXPECT_EQ(Gallery()->imageDataList[1]->FrameSprite, Gallery()->textureNoneSprite);
}

TEST_F(GalleryTest, SaveWritesTheFramedPhotoIntoTheAlbumAfterTheGateAndTheQuestion) {
    WritePhoto(1, {0, 0, 255, 255});
    OpenGallery();
    ButtonNamed("Save")->Press();
    Frames(2);
    EXPECT_TRUE(Album().empty()); // the gate first
    PassGate();
    Frames(2);
    ASSERT_TRUE(Question());
    EXPECT_EQ(Question()->gameObject()->activeInHierarchy(), true);
    Question()->ClosePopup(); // "no": nothing saved
    Frames(2);
    EXPECT_TRUE(Album().empty());

    Frames(70); // past the button's debounce (1 s)
    ButtonNamed("Save")->Press();
    Frames(2);
    PassGate();
    Frames(2);
    Question()->Confirm();
    Frames(2);
    const std::vector<std::string> album = Album();
    ASSERT_EQ(album.size(), 1u);
    EXPECT_EQ(album[0].rfind("My img ", 0), 0u) << album[0];
    EXPECT_TRUE(album[0].ends_with(".png"));
    eng::Image saved;
    ASSERT_TRUE(eng::LoadPng(pictures + GallerySceneScript::kAlbum + "/" + album[0], saved));
    // The default frame (1040 x 800) around the blue photo: blue in the window, the frame's rim at the edge.
    EXPECT_EQ(saved.width(), 1040);
    EXPECT_EQ(saved.height(), 800);
    EXPECT_EQ(saved.GetPixel32(520, 400), (eng::Color32{0, 0, 255, 255}));
    EXPECT_NE(saved.GetPixel32(15, 400), (eng::Color32{0, 0, 255, 255}));
    EXPECT_EQ(saved.GetPixel32(15, 400).a, 255);
}

TEST_F(GalleryTest, ShareWritesTheFramedPhotoInTheDataFolder) {
    WritePhoto(1, {0, 200, 0, 255});
    OpenGallery();
    PickFrame(1);
    ButtonNamed("Share")->Press();
    Frames(2);
    PassGate();
    Frames(2);
    const std::string path = eng::DataFolder::Join(eng::DataFolder::Path(), GallerySceneScript::kShareFileName);
    EXPECT_EQ(Gallery()->lastSharedPath, path);
    eng::Image shared;
    ASSERT_TRUE(eng::LoadPng(path, shared));
    EXPECT_EQ(shared.width(), 1040);
    EXPECT_EQ(shared.GetPixel32(520, 400), (eng::Color32{0, 200, 0, 255}));
    EXPECT_TRUE(Album().empty());
}

TEST_F(GalleryTest, DeletingTheOnlyPhotoLeavesTheEmptyStateAndLowersTheCounter) {
    const std::string only = WritePhoto(4);
    OpenGallery();
    PickFrame(0);
    ASSERT_EQ(Recorded(only), 0);
    ButtonNamed("Delete")->Press();
    Frames(2);
    Question()->Confirm();
    Frames(3);
    EXPECT_FALSE(eng::Files::Exists(PhotoStore::PhotoPath(PhotoStore::kSmallFolder, only)));
    EXPECT_FALSE(eng::Files::Exists(PhotoStore::PhotoPath(PhotoStore::kFullSizeFolder, only)));
    EXPECT_EQ(Pref::STT_PHOTO.Get(), 3);
    EXPECT_EQ(Recorded(only), -99);
    EXPECT_TRUE(Gallery()->imageDataList.empty());
    EXPECT_EQ(Gallery()->currentImageIndex, -1);
    EXPECT_EQ(Gallery()->currentImageName, "");
    EXPECT_FALSE(Gallery()->showRawImage->texture());
    EXPECT_EQ(Gallery()->frameImage->sprite(), Gallery()->defaultFrame);
    EXPECT_TRUE(PhotoButtonsOff());

    // With no photo the operations do nothing.
    Gallery()->SaveImage();
    Gallery()->SharePhoto();
    Gallery()->DeleteImage();
    Frames(2);
    EXPECT_FALSE(ParentalGate::instance->isOpen());
    EXPECT_EQ(Pref::STT_PHOTO.Get(), 3);
}

TEST_F(GalleryTest, DeletingOneOfSeveralShowsTheNextAndKeepsTheOthers) {
    const std::string a = WritePhoto(1), b = WritePhoto(2), c = WritePhoto(3);
    OpenGallery();
    ButtonNamed(b)->Press();
    Frames(2);
    ButtonNamed("Delete")->Press();
    Frames(2);
    Question()->ClosePopup(); // "no" keeps it
    Frames(2);
    EXPECT_EQ(Names().size(), 3u);
    Frames(70); // past the button's debounce (1 s)
    ButtonNamed("Delete")->Press();
    Frames(2);
    Question()->Confirm();
    Frames(3);
    EXPECT_EQ(Names(), (std::vector<std::string>{c, a}));
    EXPECT_EQ(Gallery()->currentImageName, c);
    EXPECT_TRUE(eng::Files::Exists(PhotoStore::PhotoPath(PhotoStore::kFullSizeFolder, a)));
    EXPECT_EQ(Pref::STT_PHOTO.Get(), 2);
    EXPECT_TRUE(PhotoButtonsUsable());
}

TEST_F(GalleryTest, DamagedFilesShowWhatTheyCanAndDeleteNothing) {
    const std::string good = WritePhoto(1);
    const std::string notPng = WritePhoto(2), empty = WritePhoto(3), huge = WritePhoto(4), unknown = WritePhoto(5);
    WriteBytes(PhotoStore::PhotoPath(PhotoStore::kSmallFolder, notPng), "this is not a picture");
    WriteBytes(PhotoStore::PhotoPath(PhotoStore::kFullSizeFolder, notPng), "nor this");
    WriteBytes(PhotoStore::PhotoPath(PhotoStore::kSmallFolder, empty), "");
    {
        // A PNG header declaring 100000 x 100000 pixels: refused before anything is decoded.
        eng::Image tiny(2, 2, eng::PixelFormat::RGB24);
        std::vector<uint8_t> bytes = eng::EncodePng(tiny);
        const uint8_t side[4] = {0x00, 0x01, 0x86, 0xA0};
        std::copy(side, side + 4, bytes.begin() + 16);
        std::copy(side, side + 4, bytes.begin() + 20);
        WriteBytes(PhotoStore::PhotoPath(PhotoStore::kSmallFolder, huge), std::string(bytes.begin(), bytes.end()));
    }
    WriteBytes(PhotoStore::PhotoPath(PhotoStore::kSmallFolder, "notes.txt"), "a stray file");
    // A record naming a frame the catalogue does not have, written as the game writes the file.
    GalleryFrameDataJson record;
    record.FrameDataDict[unknown] = 9999;
    record.FrameDataDict[good] = 2;
    record.Save();
    SaveAndLoadData::Flush();

    OpenGallery();
    Frames(20);
    // Every photo-named small file is listed (damaged ones with an empty picture, still deletable).
    EXPECT_EQ(Names(), (std::vector<std::string>{unknown, huge, empty, notPng, good}));
    EXPECT_EQ(Gallery()->imageDataList[2]->ImageTex->width(), 2);
    EXPECT_EQ(Gallery()->imageDataList[3]->ImageTex->width(), 2);
    // Frame 9999: the default frame, the record left as it was.
    EXPECT_EQ(Gallery()->currentFrameIndex, -1);
    EXPECT_EQ(Gallery()->frameImage->sprite(), Gallery()->defaultFrame);
    EXPECT_EQ(Recorded(unknown), 9999);
    // A photo whose full-size file is damaged: an empty large view, and nothing saved from it.
    ButtonNamed(notPng)->Press();
    Frames(2);
    EXPECT_FALSE(Gallery()->showRawImage->texture());
    EXPECT_TRUE(Gallery()->GetMergeTexture().empty());
    // The good photo still shows, with its frame.
    ButtonNamed(good)->Press();
    Frames(20);
    EXPECT_EQ(Gallery()->currentFrameIndex, 2);
    EXPECT_FALSE(Gallery()->GetMergeTexture().empty());
    // Nothing was deleted.
    EXPECT_EQ(PhotoStore::ListSmallNewestFirst().size(), 5u);
    EXPECT_TRUE(eng::Files::Exists(PhotoStore::PhotoPath(PhotoStore::kSmallFolder, "notes.txt")));
}

TEST_F(GalleryTest, DamagedFrameRecordIsMovedAsideAndPhotosShowUnframed) {
    const std::string photo = WritePhoto(1);
    WriteBytes(SaveAndLoadData::FilePath(GalleryFrameDataJson::kDataName), "{\"FrameDataDict\":[1,2");
    OpenGallery();
    EXPECT_EQ(Names(), (std::vector<std::string>{photo}));
    EXPECT_EQ(Gallery()->frameImage->sprite(), Gallery()->defaultFrame);
    EXPECT_TRUE(Gallery()->frameData.FrameDataDict.empty());
    SaveAndLoadData::Flush();
    EXPECT_TRUE(eng::Files::Exists(SaveAndLoadData::FilePath(GalleryFrameDataJson::kDataName) + ".damaged-1"));
}

TEST_F(GalleryTest, FramesSmallerThanThePhotoShowTheDefaultFrame) {
    WritePhoto(1);
    OpenGallery();
    Gallery()->currentFrameIndex = 4;
    Gallery()->FrameLoadedSuccess(eng::Sprite::Create(eng::Texture::Create(900, 600)));
    EXPECT_EQ(Gallery()->frameImage->sprite(), Gallery()->defaultFrame);
    EXPECT_EQ(Gallery()->currentFrameIndex, -1);
    EXPECT_EQ(Recorded(Gallery()->currentImageName), -99);
}

TEST_F(GalleryTest, StudioOverlayKeepsTheStudioAndClosesWithItsBackButton) {
    WritePhoto(1);
    GameDataState::currentScene = SceneType::PHOTO_SCENE;
    GameDataState::instance->OpenGalleryFromHomeScene = false;
    eng::GameObject* canvas = widgets::CreateCanvas("StudioCanvas");
    eng::GameObject* overlay = BuildGalleryOverlay(canvas->transform());
    Frames(2);
    EXPECT_FALSE(Gallery()); // asleep until shown
    overlay->SetActive(true);
    Frames(3);
    ASSERT_TRUE(Gallery());
    EXPECT_EQ(GameDataState::currentScene, SceneType::PHOTO_SCENE);
    EXPECT_EQ(Names().size(), 1u);
    EXPECT_TRUE(Active("Back"));
    EXPECT_FALSE(Active("BackToHome"));
    ButtonNamed("Back")->Press();
    Frames(2);
    EXPECT_FALSE(overlay->activeSelf());

    // Shown again after another photo: the new one first and chosen.
    const std::string newer = WritePhoto(2);
    overlay->SetActive(true);
    Frames(3);
    EXPECT_EQ(Gallery()->currentImageName, newer);
    EXPECT_EQ(Names().size(), 2u);
}

TEST_F(GalleryTest, FrameLoadsShowTheIndicatorForDownloadsAndTheErrorForFailures) {
    WritePhoto(1);
    OpenGallery();
    GallerySceneScript* g = Gallery();
    std::vector<std::shared_ptr<eng::Sprite>> delivered;
    auto keep = [&delivered](std::shared_ptr<eng::Sprite> s) { delivered.push_back(std::move(s)); };
    auto settle = [this] {
        for (int i = 0; i < 600 && eng::AssetSystem::PendingOperations() > 0; ++i)
            Frames(1);
        Frames(2);
    };
    // A shipped frame: no indicator. A frame still to download: the indicator while it comes.
    g->LoadSingleSprite(1, keep, true);
    Frames(1);
    EXPECT_FALSE(GameManager::instance->loadingPanel->activeSelf());
    settle();
    g->LoadSingleSprite(7, keep, true);
    bool shown = false;
    for (int i = 0; i < 600 && delivered.size() < 2; ++i) {
        Frames(1);
        shown = shown || GameManager::instance->loadingPanel->activeSelf();
    }
    EXPECT_TRUE(shown);
    EXPECT_FALSE(GameManager::instance->loadingPanel->activeSelf());
    ASSERT_EQ(delivered.size(), 2u);
    // Held once loaded: the same sprite at once, no load.
    g->LoadSingleSprite(7, keep, true);
    ASSERT_EQ(delivered.size(), 3u);
    EXPECT_EQ(delivered[2], delivered[1]);
    // A frame that cannot be loaded: the network error, nothing delivered, the frame shown stays.
    const auto before = g->frameImage->sprite();
    g->LoadSingleSprite(9999, keep, true);
    settle();
    EXPECT_EQ(delivered.size(), 3u);
    EXPECT_TRUE(Active("ErrorPopup") || Active("ErrorPanel")) << "the error popup";
    EXPECT_EQ(g->frameImage->sprite(), before);
}

TEST_F(GalleryTest, FirstVisitRunsGuidedAndLaterOnesRaiseTheProgress) {
    SetPref(GameDataState::HasReachGalleryScene, 0);
    SetPref(GameDataState::FinishStepTutorial, 2);
    WritePhoto(1);
    OpenGallery();
    EXPECT_TRUE(GameDataState::instance->IsOnTutorialMode);
    EXPECT_EQ(eng::Prefs::GetInt(GameDataState::HasReachGalleryScene, 0), 1);
    // A thumbnail press ends the hint: the guided progress goes past the gallery's step.
    ButtonNamed(Names()[0])->Press();
    Frames(2);
    EXPECT_EQ(eng::Prefs::GetInt(GameDataState::FinishStepTutorial, 0), 3);
    Open(NameScene::HomeScene);
    OpenGallery();
    EXPECT_FALSE(GameDataState::instance->IsOnTutorialMode);
    EXPECT_EQ(eng::Prefs::GetInt(GameDataState::FinishStepTutorial, 0), 16);
}

TEST_F(GalleryTest, NoPhotoFolderIsTheEmptyGallery) {
    OpenGallery();
    EXPECT_TRUE(Gallery()->imageDataList.empty());
    EXPECT_TRUE(PhotoButtonsOff());
    EXPECT_FALSE(fs::exists(PhotoStore::FolderPath(PhotoStore::kSmallFolder)));
}

} // namespace
} // namespace game::testing
