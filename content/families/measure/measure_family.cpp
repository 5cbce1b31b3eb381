// The measuring scene's art, as built-in resources:
//   builtin/Scenes/Measure/<Picture>.png   backdrop, scale, pointer, ruler, light, notebook, row marker,
//                                          answer button, pen, sparkle, effect
//   builtin/Scenes/Measure/layout.json     where they go, the displays, the gauge and the notebook's places
// and the mock previews. docs/CONTENT.md ("Shop and measuring art") describes the files.
#include "content/core/content_writer.h"
#include "content/core/family.h"
#include "content/families/measure/measure_art.h"

namespace content::measure {

namespace {

void Generate(ContentWriter& out) {
    std::vector<Picture> pictures = DrawWorld();
    for (Picture& p : DrawUi())
        pictures.push_back(std::move(p));
    for (const Picture& p : pictures)
        out.WriteBuiltinPng(p.path + ".png", p.image);
    const nlohmann::json layout = LayoutJson(pictures);
    out.WriteBuiltinJson("Scenes/Measure/layout.json", layout);
    WritePreview(out, pictures, layout);
}

TAILOR_FAMILY("measure", Generate);

} // namespace

} // namespace content::measure
