#pragma once
// WriteUiRig: writes a small scene rig (a skeleton file, its atlas and page) under builtin/<folder>/<name> and
// adds its pictures to a contact sheet; the sewing machine and the water spray use it.
//
//     WriteUiRig(out, "Scenes/Iron", spray.rig, spray.pictures, sheet);   // Scenes/Iron/Spray.json, .atlas, .png
#include <string>
#include <utility>
#include <vector>

#include "content/core/atlas_packer.h"
#include "content/core/content_writer.h"
#include "content/core/skeleton_writer.h"

namespace content {

inline void WriteUiRig(ContentWriter& out, const std::string& folder, const spine::SkeletonWriter& rig,
                       const std::vector<std::pair<std::string, eng::Image>>& pictures,
                       std::vector<eng::Image>& sheet) {
    AtlasPacker packer;
    for (const auto& [name, image] : pictures) {
        packer.Add(name, image);
        sheet.push_back(image);
    }
    packer.Pack(rig.name());
    const std::string path = folder + "/" + rig.name();
    out.WriteBuiltinText(path + ".json", rig.ToText());
    packer.Write(out, path);
}

} // namespace content
