// The asset manifest (manifest.json at the content root): every bundle that the families added in this run,
// with its size, SHA-256 and location, and every address with its bundle and entry. The family's name starts
// with "~" so that it sorts after every other family and runs last.
#include "content/core/bundle_writer.h"
#include "content/core/content_writer.h"
#include "content/core/family.h"

namespace content {
namespace {

void WriteManifest(ContentWriter& out) {
    out.WriteText("manifest.json", ManifestJson(WrittenBundles()).dump(2) + "\n");
}

TAILOR_FAMILY("~manifest", WriteManifest);

} // namespace
} // namespace content
