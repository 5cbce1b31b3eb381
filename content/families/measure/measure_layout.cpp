// The measuring scene's layout file: where each world picture goes and in which order it is drawn, the
// places of the two counting displays and the lamps, the height gauge's root and the ruler's heights, the
// dial's angle per kilogram, and the notebook's lines, fields, buttons and pen path in canvas units.
#include <cmath>

#include "content/families/measure/measure_art.h"
#include "content/families/measure/measure_ui_layout.h"

namespace content::measure {

namespace {

using nlohmann::json;

// Rounds to four decimals, so float and sum noise stays out of the file: kFloorY, -3.75 - 0.80 *
// 0.3, is written as -3.99. Two bare numbers in braces become a JSON array, [x, y]; sizes and
// offsets go through here too.
json Point(double x, double y) {
    return {std::round(x * 1e4) / 1e4, std::round(y * 1e4) / 1e4};
}

// Takes the centre and the full width and height, not corners. Callers that hold a left and right
// edge must convert first, as the notebook rows do.
json Rect(double cx, double cy, double w, double h) {
    return {{"center", Point(cx, cy)}, {"size", Point(w, h)}};
}

// Adds the local offset to the platform's top without scaling it, since the scale picture is
// placed at scale 1; kModelScale is for the model and the gauge. The dial's centre (1.07, 5.15)
// becomes (5.77, 1.4).
json At(double localX, double localY) {
    return Point(kModelX + localX, kModelY + localY);
}

} // namespace

// Fills the pictures first, then the world and canvas sections, which name pictures by the short
// keys made here. The list supplies the pivots, sizes and ruler box; the other places come from
// the shared constants, which the preview uses as well.
json LayoutJson(const std::vector<Picture>& pictures) {
    json out;
    out["formatVersion"] = 1;
    out["units"] = "world units (y up) under \"world\"; canvas units of the 1920-wide UI canvas (y up) from the "
                   "notebook's centre under \"ui\"; pivots normalised over each picture";
    // Half the visible height: the camera shows 10 units from top to bottom.
    out["camera"] = {{"orthographicSize", 5}};
    json& pics = out["pictures"];
    // Set explicitly so that an empty list gives {} and not null.
    pics = json::object();
    for (const Picture& p : pictures) {
        const eng::Vec2 pivot = p.Pivot();
        // An exact comparison works because the value is assigned, not computed: canvas pictures
        // have one pixel per unit.
        const bool ui = p.pixelsPerUnit == 1;
        // The key is the path after its last slash, "Scenes/Measure/Ruler" giving "Ruler". A path
        // without a slash is used whole, and a repeated name replaces the earlier entry.
        pics[p.path.substr(p.path.rfind('/') + 1)] = {{"sprite", p.path},
                                                      {"what", p.what},
                                                      {"space", ui ? "ui" : "world"},
                                                      {"sizePixels", {p.image.width(), p.image.height()}},
                                                      {"pivot", Point(pivot.x, pivot.y)},
                                                      {"pixelsPerUnit", p.pixelsPerUnit}};
    }

    json& w = out["world"];
    w["backdrop"] = {{"picture", "Backdrop"}, {"position", Point(0, 0)}, {"sortingOrder", -20}};
    w["floorY"] = kFloorY;
    // The walk starts at x -13, beyond the backdrop's left edge at -12.
    w["walkIn"] = {{"from", Point(-13, kFloorY)}, {"to", Point(4.5, kFloorY)}};
    // The model changes layers: -1 is behind the scale (0), 1 is before it but under the pointer
    // (2) and ruler (3), and 10 is above the display texts (5) yet below the effect (12).
    w["model"] = {{"position", Point(kModelX, kModelY)},
                  {"scale", kModelScale},
                  {"sortingOrderBesideScale", -1},
                  {"sortingOrderOnScale", 1},
                  {"sortingOrderDone", 10}};
    w["scale"] = {{"picture", "Scale"}, {"position", Point(kModelX, kModelY)}, {"sortingOrder", 0}};
    // JSON keys must be strings, hence to_string. 20 kg gives 20 * 4.5 = 90, a quarter turn; the
    // values stay positive and the reader negates them.
    json angles = json::object();
    for (int kg : {17, 19, 20, 22, 23, 25, 27})
        angles[std::to_string(kg)] = kg * kDegreesPerKg;
    w["pointer"] = {{"picture", "Pointer"},
                    {"position", At(kDialX, kDialY)},
                    {"sortingOrder", 2},
                    {"degreesPerKg", kDegreesPerKg},
                    {"dialRadius", kDialRadius},
                    {"zeroKgRotation", 0},
                    {"note", "the picture points up; a weight w reads at targetAngle = degreesPerKg x w, turned "
                             "clockwise (z rotation -targetAngle, i.e. 360 - targetAngle)"},
                    {"targetAngles", angles}};
    const json textColor = {0.18, 0.32, 0.2, 1};
    w["weightText"] = {{"position", At(kKgWindowX, kKgWindowY)},
                       {"height", 0.2},
                       {"box", Point(kKgWindowW, kKgWindowH)},
                       {"color", textColor},
                       {"alignment", "center"},
                       {"sortingOrder", 5}};
    w["heightText"] = {{"position", At(kCmWindowX, kCmWindowY)},
                       {"height", 0.22},
                       {"box", Point(kCmWindowW, kCmWindowH)},
                       {"color", textColor},
                       {"alignment", "center"},
                       {"sortingOrder", 5}};
    w["lightWeight"] = {{"picture", "Light"}, {"position", At(kKgLampX, kKgLampY)}, {"sortingOrder", 4}};
    w["lightHeight"] = {{"picture", "Light"}, {"position", At(kCmLampX, kCmLampY)}, {"sortingOrder", 4}};
    // A missing ruler leaves the box null here, while the preview throws for a missing picture.
    const Picture* ruler = nullptr;
    for (const Picture& p : pictures)
        if (p.path == "Scenes/Measure/Ruler") ruler = &p;
    json box = nullptr;
    // The offset is the frame's centre measured from its (0, 0), which is the pivot, in the units
    // inside the scaled root.
    if (ruler)
        box = {{"size", Point(ruler->frame.width(), ruler->frame.height())},
               {"offset", Point((ruler->frame.x0 + ruler->frame.x1) / 2, (ruler->frame.y0 + ruler->frame.y1) / 2)}};
    // The arm's underside is at root y + scale * local y. The start, 8.5, gives -2.46 + 2.55 =
    // 0.09; the second girl's 6.64 gives -0.468, close to the 115 cm mark at -3.75 + 115 * 0.02826
    // = -0.5.
    w["gauge"] = {
        {"root", {{"position", Point(kModelX, kGaugeRootY)}, {"scale", kGaugeScale}}},
        {"ruler",
         {{"picture", "Ruler"},
          {"localX", 0},
          {"startY", kLimitTop},
          {"limitTop", kLimitTop},
          {"restY",
           {{"girl", {kRestGirl[0], kRestGirl[1], kRestGirl[2]}}, {"boy", {kRestBoy[0], kRestBoy[1], kRestBoy[2]}}}},
          {"sortingOrder", 3},
          {"box", box},
          {"note", "the ruler's pivot is the underside of its arm; under the root's scale its picture is drawn at "
                   "pixelsPerUnit 30, so it shows at the world's 100 pixels per unit"}}},
        {"marks",
         {{"zeroCmY", kModelY}, {"unitsPerCm", kCmScale}, {"fromCm", 90}, {"toCm", 140}, {"labelEveryCm", 10}}},
    };
    w["effect"] = {{"picture", "Effect"}, {"position", At(0, 1.7)}, {"sortingOrder", 12}};
    w["sparkle"] = {{"picture", "Sparkle"}, {"sortingOrder", 13}};

    json& u = out["ui"];
    u["notebook"] = {{"picture", "Notebook"},
                     {"anchoredPosition", Point(kNotebookX, kNotebookY)},
                     {"size", Point(kNotebookW, kNotebookH)}};
    // Only y differs between rows, so the icon, question, answer and marker line up in both.
    auto row = [&](double y) {
        return json{{"icon", Point(kIconX, y)},
                    {"question", Rect((kQuestionX0 + kQuestionX1) / 2, y, kQuestionX1 - kQuestionX0, kRowH)},
                    {"answer", Rect((kValueX0 + kValueX1) / 2, y, kValueX1 - kValueX0, kRowH)},
                    {"marker", Point(kMarkerX, y)}};
    };
    u["rows"] = {{"weight", row(kWeightRowY)}, {"height", row(kHeightRowY)}};
    u["rowMarker"] = "RowMarker";
    u["answerButtons"] = json::array();
    for (double x : kButtonX)
        u["answerButtons"].push_back(Rect(x, kButtonY, kButtonW, kButtonH));
    u["answerButtonPicture"] = "AnswerButton";
    // The preview repeats this height and colour by hand for its mock texts; change both together.
    u["answerText"] = {{"height", 56}, {"color", {0.24, 0.16, 0.13, 1}}};
    const double vx = (kValueX0 + kValueX1) / 2;
    // The five offsets run left to right from -90 to 90 while y swings up and down, a writing
    // motion about the middle of the answer field.
    u["pen"] = {{"picture", "Pen"},
                {"textElementPositions", {Point(vx, kWeightRowY), Point(vx, kHeightRowY)}},
                {"offsets", {Point(-90, -14), Point(-45, 6), Point(0, -10), Point(45, 6), Point(90, -8)}},
                {"speed", 300},
                {"note", "the pen's pivot is its nib"}};
    u["guideOffset"] = Point(-90, 10);
    return out;
}

} // namespace content::measure
