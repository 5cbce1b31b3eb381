// Family "ui_scenes": writes the scene art of the first scenes under builtin/Scenes/ (scene_art.h) and, for
// people, preview/ui_scenes.png (every picture) and preview/ui_mock_home.png (the home screen put together
// from the backdrop, the title and the kit's buttons, with the settings folded out).
#include <stdexcept>

#include "content/core/content_writer.h"
#include "content/core/family.h"
#include "content/families/ui/scene_art.h"
#include "content/families/ui/ui_icons.h"
#include "content/families/ui/ui_kit.h"
#include "engine/render/png_codec.h"
#include "engine/render/texture_scale.h"

namespace content::ui {

namespace {

const eng::Image& Find(const std::vector<ScenePicture>& pictures, const std::string& path) {
    for (const ScenePicture& p : pictures)
        if (p.path == path) return p.image;
    throw std::runtime_error("no scene picture " + path);
}

eng::Image Button(const std::string& name, int size) {
    const IconSpec& icon = Icon(name);
    return RoundButton(size, icon.face, icon.symbol);
}

eng::Image MockHome(const std::vector<ScenePicture>& pictures) {
    Canvas c(kBackdropWidth, kBackdropHeight);
    cairo_t* cr = c.cr();
    PaintImage(cr, Find(pictures, "Scenes/Home/Backdrop"), 0, 0);
    PaintImage(cr, Find(pictures, "Scenes/Home/Title"), 360, 90);
    PaintImage(cr, Button("Play", 300), 810, 520);
    PaintImage(cr, Button("Gallery", 180), 60, 870);
    PaintImage(cr, Button("MiniGames", 180), 1680, 870);
    // The settings button with its bar folded out below it.
    PaintSliced(cr, SettingsBarPicture(), 1740, 150, 160, 640, 0, 64, 0, 64);
    PaintImage(cr, Button("Settings", 160), 1730, 24);
    int y = 190;
    for (const char* name : {"MusicOn", "SoundOff", "Info", "Share"}) {
        PaintImage(cr, Button(name, 140), 1750, y);
        y += 150;
    }
    return c.ToImage();
}

/// The choose-character scene: the stage with the girl's and the boy's cards, their swap buttons and the
/// pointing hand of the first visit.
eng::Image MockChooseChar(const std::vector<ScenePicture>& pictures) {
    Canvas c(kBackdropWidth, kBackdropHeight);
    cairo_t* cr = c.cr();
    PaintImage(cr, Find(pictures, "Scenes/ChooseChar/Backdrop"), 0, 0);
    PaintImage(cr, Find(pictures, "Scenes/ChooseChar/Stage"), 160, 760);
    PaintImage(cr, Find(pictures, "Scenes/ChooseChar/Card_Girl_0"), 360, 250);
    PaintImage(cr, Find(pictures, "Scenes/ChooseChar/Card_Boy_1"), 1160, 250);
    PaintImage(cr, Find(pictures, "Scenes/ChooseChar/Swap"), 650, 640, 0.8);
    PaintImage(cr, Find(pictures, "Scenes/ChooseChar/Swap"), 1450, 640, 0.8);
    PaintImage(cr, Button("Back", 160), 30, 30);
    PaintImage(cr, HandPointerPicture(), 560, 520);
    return c.ToImage();
}

/// The choose-model scene: the model left of the book, the garment tabs over the book, a page of cells.
eng::Image MockChooseModel(const std::vector<ScenePicture>& pictures) {
    Canvas c(kBackdropWidth, kBackdropHeight);
    cairo_t* cr = c.cr();
    PaintImage(cr, Find(pictures, "Scenes/ChooseModel/Backdrop"), 0, 0);
    PaintImage(cr, Find(pictures, "Scenes/ChooseModel/CharShadow"), 440, 940);
    PaintImage(cr, Find(pictures, "Preview/Child_Girl"), 430, 300);
    const double bookX = 1920 - 640;
    const char* kinds[] = {"Girl_Dress", "Girl_Shirt", "Girl_Skirt", "Girl_Trouser"};
    for (int i = 3; i >= 0; --i) {
        const bool active = i == 0;
        const double x = bookX + 60 + i * 135, y = active ? 16 : 26;
        PaintImage(cr, TabPicture(active), x, y, 0.75);
        PaintImage(
            cr, Find(pictures, std::string("Scenes/ChooseModel/Tab_") + kinds[i] + (active ? "_Active" : "_Inactive")),
            x + 45, y + 8, 0.6);
    }
    PaintImage(cr, Find(pictures, "Scenes/ChooseModel/Book"), bookX, 90, 0.95);
    const eng::Image cell = CellPicture(false), chosen = CellPicture(true), badge = BadgePicture();
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            const double x = bookX + 70 + col * 180, y = 150 + row * 200;
            const bool isChosen = row == 0 && col == 1;
            PaintImage(cr, isChosen ? chosen : cell, x, y, 0.86);
            PaintImage(cr, Find(pictures, std::string("Scenes/ChooseModel/Tab_") + kinds[(row + col) % 4] + "_Active"),
                       x + 26, y + 22, 1.0);
            if (isChosen) PaintImage(cr, badge, x + 116, y - 10, 0.7);
        }
    PaintImage(cr, Button("Next", 160), 1090, 880);
    PaintImage(cr, Find(pictures, "Scenes/ChooseModel/WardrobeButton"), 40, 860, 0.8);
    PaintImage(cr, Button("Back", 160), 30, 30);
    return c.ToImage();
}

/// Two photos as the studio stores them (the full-size capture and its 243 x 180 twin, paired by name), for
/// `./build.sh demo` to put in its data folder: the demo's gallery then has photos before the studio takes any.
/// Written under demo/, which is not installed.
void WriteDemoPhotos(ContentWriter& out, const std::vector<ScenePicture>& pictures) {
    const char* names[] = {"638396640000000000_1.png", "638396640600000000_2.png"};
    const char* backdrops[] = {"Scenes/WardRobe/Backdrop", "Scenes/ChooseChar/Backdrop"};
    for (int i = 0; i < 2; ++i) {
        Canvas c(1461, 1080);
        cairo_t* cr = c.cr();
        PaintImage(cr, Find(pictures, backdrops[i]), -230, 0);
        PaintImage(cr, Find(pictures, "Preview/Child_Girl"), 420 - i * 40, 290);
        eng::Image full = c.ToImage();
        eng::Image small = full;
        eng::BilinearScale(small, 243, 180);
        out.Write(std::string("demo/photos/Normal/") + names[i], eng::EncodePng(full));
        out.Write(std::string("demo/photos/Small/") + names[i], eng::EncodePng(small));
    }
}

void Generate(ContentWriter& out) {
    // The cards (posing both rigs) on one core, everything else on the other.
    std::vector<ScenePicture> pictures, others;
    InParallel([&] { pictures = ChooseCharPictures(); },
               [&] {
                   others = HomeScenePictures();
                   for (ScenePicture& p : ChooseModelPictures())
                       others.push_back(std::move(p));
                   for (ScenePicture& p : WardRobePictures())
                       others.push_back(std::move(p));
                   for (ScenePicture& p : GalleryPictures())
                       others.push_back(std::move(p));
               });
    for (ScenePicture& p : others)
        pictures.push_back(std::move(p));
    std::vector<std::pair<std::string, const eng::Image*>> files;
    std::vector<SheetItem> sheet;
    std::vector<const ScenePicture*> tabIcons;
    for (const ScenePicture& p : pictures) {
        if (p.previewOnly) continue;
        files.push_back({p.path, &p.image});
        if (p.path.find("/Tab_") != std::string::npos)
            tabIcons.push_back(&p);
        else
            sheet.push_back({p.path.substr(7), p.image, {}});
    }
    WriteBuiltinPngs(out, files);
    WriteDemoPhotos(out, pictures);
    // The garment tabs' icons in one cell: each kind's active icon over its inactive one.
    sheet.push_back(
        {"ChooseModel/Tab_<Kind>_Active, _Inactive 120x120", {}, [tabIcons](cairo_t* cr, double w, double h) {
             const double cell = std::min(w / 7, h / 2);
             for (size_t i = 0; i < tabIcons.size(); ++i)
                 PaintImage(cr, tabIcons[i]->image, double(i / 2) * cell, double(i % 2) * cell, cell / 120);
         }});
    eng::Image sheetImage, home, chooseChar, chooseModel;
    InParallel([&] { sheetImage = LabelledSheet("Scene art", sheet, 360, 220, 5); },
               [&] {
                   home = MockHome(pictures);
                   chooseChar = MockChooseChar(pictures);
                   chooseModel = MockChooseModel(pictures);
               });
    WriteQuickPreview(out, "ui_scenes", sheetImage);
    WriteQuickPreview(out, "ui_mock_home", home);
    WriteQuickPreview(out, "ui_mock_choose_char", chooseChar);
    WriteQuickPreview(out, "ui_mock_choose_model", chooseModel);
}

TAILOR_FAMILY("ui_scenes", Generate);

} // namespace

} // namespace content::ui
