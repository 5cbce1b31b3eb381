// A contact sheet of the dressed model drawn by the engine, for a person to look at:
// <build>/artefacts/character/sheet.png. Rows: girl looks 1-3, boy looks 1-3. Columns: a catalogue shirt,
// a sample shirt and a shirt the player made (its pieces are the template's recoloured in stripes, saved and
// read back as the workshop and the wardrobe do), each tucked in and then worn outside. sheet_waist.png holds
// the torso of every cell at full size, where the tuck and the mask show.
#include <filesystem>

#include "engine/assets/asset_manifest.h"
#include "engine/assets/bundle.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/render/render_target.h"
#include "engine/scene/transform.h"
#include "tests/game/character/character_fixture.h"

namespace game::testing {
namespace {

using RT = ResourceItemType;

constexpr int kCellW = 400, kCellH = 600;
// The torso of a cell (pixels from its bottom-left): shirt, sleeves and waistband, for the close-up sheet.
constexpr int kWaistX = 100, kWaistY = 150, kWaistW = 200, kWaistH = 230;

/// A template piece's picture straight from its bundle.
eng::Image TemplatePiece(const std::string& address) {
    eng::Image image;
    const std::string content = std::string(TAILOR_BINARY_DIR) + "/content/";
    auto manifest = eng::AssetManifest::Load(content + "manifest.json");
    const eng::AssetEntry* entry = manifest ? manifest->FindAsset(address) : nullptr;
    const eng::BundleInfo* info = entry ? manifest->FindBundle(entry->bundle) : nullptr;
    if (!info) return image;
    auto bytes = eng::Files::ReadAllBytes(
        content + (info->location == eng::BundleLocation::Local ? "bundles/" : "remote/") + info->file);
    auto bundle = bytes ? eng::Bundle::Parse(std::move(*bytes), info->name) : std::nullopt;
    if (!bundle) return image;
    auto png = bundle->Find(entry->entry);
    eng::DecodePng(png.data(), png.size(), image);
    return image;
}

/// The piece in diagonal stripes of two colours, keeping its silhouette and its shading.
eng::Image Restyled(const eng::Image& piece, eng::Color32 a, eng::Color32 b) {
    eng::Image out(piece.width(), piece.height());
    for (int y = 0; y < piece.height(); ++y)
        for (int x = 0; x < piece.width(); ++x) {
            const eng::Color32 p = piece.GetPixel32(x, y);
            const eng::Color32 c = ((x + y) / 18) % 2 ? a : b;
            const float shade = std::min(1.0f, (0.30f * p.r + 0.59f * p.g + 0.11f * p.b) / 200.0f);
            out.SetPixel32(x, y, {uint8_t(c.r * shade), uint8_t(c.g * shade), uint8_t(c.b * shade), p.a});
        }
    return out;
}

class CharacterSheetTest : public CharacterTest {};

TEST_F(CharacterSheetTest, BothChildrenInEveryLookWearingEachKindOfShirtTuckedAndOutside) {
    auto* camera = eng::GameObject::Create("SheetCamera")->AddComponent<eng::Camera>();
    camera->targetTexture = eng::RenderTarget::Create(kCellW, kCellH);
    camera->orthographicSize = 3.2f;
    camera->backgroundColor = {0.93f, 0.90f, 0.84f, 1};
    camera->transform()->SetPosition({0, 0, -10});

    struct Source {
        const char* what;
        std::function<void(CharacterSheetTest&, bool boy)> put;
    };
    const Source sources[] = {
        {"catalogue",
         [](CharacterSheetTest& t, bool boy) { t.Model(boy ? RT::Boy_Shirt : RT::Girl_Shirt, boy ? 1 : 2); }},
        {"sample",
         [](CharacterSheetTest& t, bool boy) {
             boy ? t.loader->ChangeClothes_Boy_Shirt_Sample(1) : t.loader->ChangeClothes_Girl_Shirt_Sample(0);
         }},
        {"custom",
         [](CharacterSheetTest& t, bool boy) {
             const RT kind = boy ? RT::Boy_Shirt : RT::Girl_Shirt;
             const int index = boy ? 0 : 1;
             const std::string folder = std::string(ResourceItemTypeName(kind)) + "_" + std::to_string(index) + "/";
             const std::string i = std::to_string(index);
             auto piece = [&](const char* name, eng::Color32 a, eng::Color32 b) {
                 eng::Image image = TemplatePiece(folder + "TextureFile/" + name + "_" + i + ".png");
                 return image.empty() ? nullptr : t.SavedPiece(kind, index, name, Restyled(image, a, b));
             };
             const eng::Color32 red{235, 70, 80, 255}, white{250, 250, 245, 255}, blue{60, 110, 230, 255};
             t.Run(t.loader->ChangeClothes(*GarmentKindOf(kind),
                                           AtlasRegionLoader::FromCustom{index, piece("Body", red, white),
                                                                         piece("LeftHand", blue, white),
                                                                         piece("RightHand", blue, white)}));
         }},
    };

    eng::Image sheet(kCellW * 6, kCellH * 6), waist(kWaistW * 6, kWaistH * 6);
    int row = 0;
    for (CharacterType child : {CharacterType::babyGirl, CharacterType::babyBoy}) {
        for (int look = 0; look < 3; ++look, ++row) {
            int column = 0;
            for (const Source& s : sources) {
                for (bool tucked : {true, false}) {
                    SCOPED_TRACE(std::string(s.what) + " row " + std::to_string(row) +
                                 (tucked ? " tucked" : " outside"));
                    MakeChild(child, look);
                    eng::Transform* model = chars->currentCharacter->transform();
                    model->SetLocalScale({0.56f, 0.56f, 1});
                    model->SetLocalPosition({0, -3.05f, 0});
                    s.put(*this, child == CharacterType::babyBoy);
                    loader->SetCivil(tucked);
                    EXPECT_EQ(Shows("mask_shirt"), tucked ? "mask_pant" : "nothing");
                    EXPECT_NE(Shows(tucked ? "shirt" : "shirt2"), "clothes/nothing");
                    Frames(2);
                    const eng::Image cell = camera->targetTexture->ReadPixels(0, 0, kCellW, kCellH);
                    const int x0 = column * kCellW, y0 = (5 - row) * kCellH;
                    for (int y = 0; y < kCellH; ++y)
                        for (int x = 0; x < kCellW; ++x)
                            sheet.SetPixel32(x0 + x, y0 + y, cell.GetPixel32(x, y));
                    for (int y = 0; y < kWaistH; ++y)
                        for (int x = 0; x < kWaistW; ++x)
                            waist.SetPixel32(column * kWaistW + x, (5 - row) * kWaistH + y,
                                             cell.GetPixel32(kWaistX + x, kWaistY + y));
                    ++column;
                }
            }
        }
    }
    const auto dir = std::filesystem::path(TAILOR_BINARY_DIR) / "artefacts" / "character";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(eng::SavePng((dir / "sheet.png").string(), sheet));
    EXPECT_TRUE(eng::SavePng((dir / "sheet_waist.png").string(), waist));
}

} // namespace
} // namespace game::testing
