#pragma once
// SkeletonJson: loads SkeletonData from the Spine 4.2 JSON export format (4.0 and 4.1 files too, and the
// older curve and skin layouts). Attachments take their pictures from the given atlases, looked up by the
// attachment's path (its name when it has none).
//
//     std::string error;
//     auto atlas = eng::Atlas::Load("girl.atlas", {}, &error);
//     auto data = eng::SkeletonJson::Load("girl.json", {atlas}, {.scale = 0.01f}, &error);
//     if (!data) return;   // error says what and where ("animations.walk.bones.arm.rotate[2]: ..."), logged once
//
// Supported: bones (all inherit modes), slots (colour, dark colour, blend mode), skins (default and named),
// region, mesh (weighted or not, hull, edges), linked mesh, clipping, bounding box and point attachments,
// events, and timelines for rotate, translate(x/y), scale(x/y), shear(x/y), attachment, rgba / rgb / alpha,
// deform, draw order and events with linear, stepped and bezier curves. Constraints (ik, transform, path,
// physics), path attachments, sequences and two-colour timelines are read past and have no effect.
//
// Damaged or hostile files (bad JSON, missing fields, wrong types, unknown names, counts that do not match,
// sizes past SkeletonJsonOptions' limits) give nullptr with a message naming the place, never a crash.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton_data.h"

namespace eng {

struct SkeletonJsonOptions {
    /// Multiplies every length and position (bones, attachments, translate and deform keys).
    float scale = 1;
    /// An attachment whose picture is in no atlas is an error; false loads it without a picture (tools).
    bool requireRegions = true;
    size_t maxFileBytes = size_t(64) << 20;
    int maxDepth = 64;
    int maxBones = 4096;
    int maxSlots = 4096;
    /// Vertices of one attachment (meshes draw with 16-bit indices).
    int maxVertices = 65535;
    /// Keys over all timelines of the file.
    int maxKeys = 1 << 22;
};

class SkeletonJson {
public:
    static std::shared_ptr<SkeletonData> Load(const std::string& path,
                                              const std::vector<std::shared_ptr<const Atlas>>& atlases,
                                              const SkeletonJsonOptions& options = {}, std::string* error = nullptr);
    /// `name` names the data in messages and SkeletonData::name.
    static std::shared_ptr<SkeletonData> Parse(std::string_view text,
                                               const std::vector<std::shared_ptr<const Atlas>>& atlases,
                                               const SkeletonJsonOptions& options = {}, std::string* error = nullptr,
                                               const std::string& name = "skeleton");
};

} // namespace eng
