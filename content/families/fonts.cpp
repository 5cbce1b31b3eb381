// The game's font: Quicksand (SIL Open Font License), copied from Debian's fonts-quicksand with its licence,
// so the built content carries everything it shows.
#include <stdexcept>

#include "content/core/content_writer.h"
#include "content/core/family.h"
#include "engine/platform/files.h"

namespace content {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/quicksand/";
constexpr const char* kFonts[] = {"Quicksand-Bold.ttf", "Quicksand-Regular.ttf"};
constexpr const char* kLicence = "/usr/share/doc/fonts-quicksand/copyright";

void CopyFonts(ContentWriter& out) {
    for (const char* name : kFonts) {
        auto bytes = eng::Files::ReadAllBytes(std::string(kFontFolder) + name);
        if (!bytes) throw std::runtime_error(std::string("missing font ") + kFontFolder + name);
        out.WriteBuiltin(std::string("Fonts/") + name, *bytes);
    }
    if (auto licence = eng::Files::ReadAllBytes(kLicence)) out.WriteBuiltin("Fonts/LICENSE-Quicksand.txt", *licence);
}

TAILOR_FAMILY("fonts", CopyFonts);

} // namespace
} // namespace content
