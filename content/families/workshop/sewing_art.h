#pragma once
// Internal pieces of the sewing family (sewing_family.cpp writes the files, sewing_pictures.cpp draws the
// scene's pictures, sewing_machine_rig.cpp builds the machine's rig).
#include <string>
#include <vector>

#include "content/core/skeleton_writer.h"
#include "engine/base/math.h"
#include "engine/render/image.h"

namespace content::sewing {

struct Picture {
    std::string path;
    eng::Image image;
};

/// The machine's looks, one per needle item in order (skins "1", "2", ...).
int MachineLookCount();

/// Backdrop, table, tabs and their icons, bed, guide dot, stitch, border dot, confetti.
std::vector<Picture> DrawScenePictures();
/// Cloth piece k (0, 1, 2) of `width` x `height` pixels.
eng::Image DrawCloth(int k, int width, int height);

/// The rig "SewingMachine" (origin at the needle's tip) and its pictures, named as its attachments.
struct MachineRig {
    spine::SkeletonWriter rig{"SewingMachine"};
    std::vector<std::pair<std::string, eng::Image>> pictures;
};
MachineRig MakeMachineRig();

} // namespace content::sewing
