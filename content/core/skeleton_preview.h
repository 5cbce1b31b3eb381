#pragma once
// SkeletonPreview: poses a rig held by a SkeletonWriter on the CPU and draws it with cairo, so the generator
// can show its rigs in contact sheets without a GL context. It follows the file format's rules for what the
// writer produces: bones with normal inheritance, rotate / translate / scale / shear keys (linear, stepped,
// bezier), attachment keys, region, mesh and linked mesh pictures, and clipping. Slot and attachment colours
// are not applied. It is a preview, not the game's renderer: the game draws rigs with engine/skeleton.
//
//     content::SkeletonPreview pose(rig);
//     pose.SetSkin("girl1");
//     pose.Apply("walk_vui", 0.25);            // on the setup pose
//     content::Canvas canvas(400, 700);
//     pose.Draw(canvas.cr(), pictures, pose.FitView(400, 700, 20));
#include <map>
#include <string>
#include <vector>

#include <cairo.h>

#include "content/core/skeleton_writer.h"
#include "engine/render/image.h"

namespace content {

/// Pictures by atlas region name, as cairo surfaces made once.
class PictureSet {
public:
    PictureSet() = default;
    ~PictureSet();
    PictureSet(const PictureSet&) = delete;
    PictureSet& operator=(const PictureSet&) = delete;

    void Add(const std::string& name, const eng::Image& image);
    /// nullptr when there is no picture of that name.
    cairo_surface_t* Find(const std::string& name) const;

private:
    std::map<std::string, cairo_surface_t*> surfaces_;
};

class SkeletonPreview {
public:
    explicit SkeletonPreview(const spine::SkeletonWriter& rig);

    /// "" uses the default skin only. Slots get their setup attachments.
    void SetSkin(const std::string& skin);
    /// Bones, slots and draw order to the setup pose.
    void SetToSetupPose();
    /// Shows the attachment of that name ("" empties the slot).
    void SetAttachment(const std::string& slot, const std::string& name);
    /// Poses the bones from their setup pose with the animation at `time` (held at its end); slots the
    /// animation keys change, the others keep what they show.
    void Apply(const std::string& animation, double time);
    /// Sets one bone's local values directly (after Apply), as game code does.
    spine::Bone& LocalBone(const std::string& name);

    /// World transforms of the current pose.
    spine::Transform World(const std::string& bone) const;
    /// Bounds of what Draw would draw, in skeleton space: minX, minY, maxX, maxY.
    std::vector<double> Bounds() const;
    /// A view that fits `bounds` (skeleton space, y up) into a width x height canvas with a margin.
    static spine::Transform FitView(const std::vector<double>& bounds, int width, int height, double margin);

    /// Draws the current pose: skeleton space goes through `view` to canvas pixels (y down).
    void Draw(cairo_t* cr, const PictureSet& pictures, const spine::Transform& view) const;

private:
    const spine::Attachment* Resolve(int slot, const std::string& name) const;
    std::vector<double> WorldVertices(int slot, const spine::Attachment& att, std::vector<double>* uvs) const;
    std::vector<spine::Transform> Worlds() const;

    const spine::SkeletonWriter& rig_;
    const spine::Skin* skin_ = nullptr;
    std::vector<spine::Bone> bones_;
    std::vector<std::string> attachments_;
};

} // namespace content
