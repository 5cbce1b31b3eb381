// Mock previews of the measuring scene on a 16:9 screen (the camera 10 units tall, the canvas 1920 x 1080):
// preview/measure_mock.png during the height question (the gauge on the model's head, both displays lit,
// the weight written, the height line marked, the pen at work) and preview/measure_done.png at the end (the
// success burst, the model cheering in front). Each look's resting gauge is drawn in
// preview/measure_gauge.png, so the headpiece can be seen to sit on every head.
#include <cmath>

#include "content/core/content_writer.h"
#include "content/core/skeleton_preview.h"
#include "content/families/child_rigs.h"
#include "content/families/measure/measure_art.h"
#include "content/families/measure/measure_ui_layout.h"
#include "content/families/shop/mock_canvas.h"

namespace content::measure {

using scene_art::Box;
using scene_art::MockCanvas;
using scene_art::ScenePainter;

namespace {

const Picture& Find(const std::vector<Picture>& pictures, const std::string& name) {
    for (const Picture& p : pictures)
        if (p.path == "Scenes/Measure/" + name) return p;
    throw std::runtime_error("measure preview: no picture " + name);
}

/// Text as the game would show it, drawn in strokes into a picture (pixels per unit as given).
eng::Image Text(const std::string& text, double height, eng::Color color, double px, double ppu) {
    const double w = ScenePainter::StrokeTextWidth(text, height) + height * 0.4;
    ScenePainter p({-w / 2, -height * 0.6, w / 2, height * 1.2}, ppu);
    p.StrokeText(text, 0, 0, height, color, px, 0.5);
    return p.Image();
}

constexpr double kUi = 10.0 / 1080; // world units per canvas unit on a 16:9 screen

struct Scene {
    const std::vector<Picture>& pictures;
    const child_rigs::RigContent& child;
    const PictureSet& childPictures;
};

void Compose(MockCanvas& mock, const Scene& s, bool done) {
    auto put = [&](const char* name, double x, double y, double rotation = 0, double scale = 1) {
        const Picture& p = Find(s.pictures, name);
        mock.Picture(p.image, p.Pivot(), x, y, scale, scale, rotation, p.pixelsPerUnit);
    };
    put("Backdrop", 0, 0);
    put("Scale", kModelX, kModelY);
    SkeletonPreview pose(s.child.rig);
    pose.SetSkin("girl2");
    pose.Apply(done ? "lencan/dung" : "lencan/idle_chieucao", done ? 0.5 : 1.0);
    if (done) {
        mock.Picture(Find(s.pictures, "Pointer").image, Find(s.pictures, "Pointer").Pivot(), kModelX + kDialX,
                     kModelY + kDialY, 1, 1, -20 * kDegreesPerKg);
    }
    if (!done) mock.Rig(pose, s.childPictures, kModelX, kModelY, kModelScale, kModelScale);
    if (!done) put("Pointer", kModelX + kDialX, kModelY + kDialY, -20 * kDegreesPerKg);
    // The gauge resting on the second girl's head (its picture under the root's scale).
    const Picture& ruler = Find(s.pictures, "Ruler");
    mock.Picture(ruler.image, ruler.Pivot(), kModelX, kGaugeRootY + kGaugeScale * kRestGirl[1], kGaugeScale,
                 kGaugeScale, 0, ruler.pixelsPerUnit);
    if (!done) {
        put("Light", kModelX + kCmLampX, kModelY + kCmLampY);
        put("Light", kModelX + kKgLampX, kModelY + kKgLampY);
    }
    const eng::Color lcd{0.18f, 0.32f, 0.2f, 1};
    mock.Picture(Text("20", 0.2, lcd, 3.5, 100), {0.5, 0.333f}, kModelX + kKgWindowX, kModelY + kKgWindowY - 0.1);
    mock.Picture(Text("115", 0.22, lcd, 3.5, 100), {0.5, 0.333f}, kModelX + kCmWindowX, kModelY + kCmWindowY - 0.11);
    if (done) {
        mock.Rig(pose, s.childPictures, kModelX, kModelY, kModelScale, kModelScale);
        put("Effect", kModelX, kModelY + 1.7);
        for (int i = 0; i < 3; ++i)
            put("Sparkle", kModelX - 1.2 + i * 1.3, kModelY + 2.6 + (i % 2) * 0.8, 0, 0.7 + 0.2 * i);
    }

    // The notebook and what the scene puts on it, from canvas units.
    const double nx = kNotebookX * kUi, ny = kNotebookY * kUi;
    auto ui = [&](const char* name, double x, double y) {
        const Picture& p = Find(s.pictures, name);
        mock.Picture(p.image, p.Pivot(), nx + x * kUi, ny + y * kUi, 1, 1, 0, 1 / kUi);
    };
    ui("Notebook", 0, 0);
    if (!done) ui("RowMarker", kMarkerX, kHeightRowY);
    const eng::Color ink{0.24f, 0.16f, 0.13f, 1};
    const double vx = (kValueX0 + kValueX1) / 2;
    mock.Picture(Text("20 kg", 56, ink, 6, 1), {0.5, 0.333f}, nx + vx * kUi, ny + (kWeightRowY - 20) * kUi, 1, 1, 0,
                 1 / kUi);
    if (done)
        mock.Picture(Text("115 cm", 56, ink, 6, 1), {0.5, 0.333f}, nx + vx * kUi, ny + (kHeightRowY - 20) * kUi, 1, 1,
                     0, 1 / kUi);
    if (!done) {
        const char* answers[] = {"112", "115", "121"};
        for (int i = 0; i < 3; ++i) {
            ui("AnswerButton", kButtonX[i], kButtonY);
            mock.Picture(Text(answers[i], 56, ink, 6, 1), {0.5, 0.333f}, nx + kButtonX[i] * kUi,
                         ny + (kButtonY - 22) * kUi, 1, 1, 0, 1 / kUi);
        }
        ui("Pen", vx + 40, kWeightRowY - 10);
    }
}

} // namespace

void WritePreview(ContentWriter& out, const std::vector<Picture>& pictures, const nlohmann::json& layout) {
    (void)layout;
    const child_rigs::RigContent girl = child_rigs::MakeRig(true);
    PictureSet girlPictures;
    for (const child_rigs::Picture& p : girl.pictures)
        girlPictures.Add(p.name, p.image);
    const double halfW = 5.0 * 16 / 9;
    for (bool done : {false, true}) {
        MockCanvas mock({-halfW, -5, halfW, 5}, 90);
        Compose(mock, {pictures, girl, girlPictures}, done);
        out.WritePreview(done ? "measure_done" : "measure_mock", mock.Image());
    }

    // Every look under its resting gauge.
    const child_rigs::RigContent boy = child_rigs::MakeRig(false);
    PictureSet boyPictures;
    for (const child_rigs::Picture& p : boy.pictures)
        boyPictures.Add(p.name, p.image);
    // Close-ups of the heads (three looks a row), where the headpiece meets the hair.
    MockCanvas sheet({0, 0, 9, 4}, 200);
    const Picture& ruler = Find(pictures, "Ruler");
    for (int i = 0; i < 6; ++i) {
        const bool isGirl = i < 3;
        const double x = 1.5 + (i % 3) * 3.0;
        SkeletonPreview pose(isGirl ? girl.rig : boy.rig);
        pose.SetSkin((isGirl ? "girl" : "boy") + std::to_string(i % 3 + 1));
        pose.Apply("lencan/idle_chieucao", 1.5);
        // Everything moved up so the head (at y about -0.4) lands near the top of its cell.
        const double dy = i < 3 ? 3.9 : 1.9;
        sheet.Rig(pose, isGirl ? girlPictures : boyPictures, x, kModelY + dy, kModelScale, kModelScale);
        const double rest = isGirl ? kRestGirl[i % 3] : kRestBoy[i % 3];
        sheet.Picture(ruler.image, ruler.Pivot(), x, kGaugeRootY + kGaugeScale * rest + dy, kGaugeScale, kGaugeScale, 0,
                      ruler.pixelsPerUnit);
    }
    out.WritePreview("measure_gauge", sheet.Image());
}

} // namespace content::measure
