/*
 * Poses a rig on the CPU and paints it with cairo. The constructor validates the rig, and later
 * methods index bones, slots and parent meshes on the strength of that check. The pose is two
 * lists parallel to the rig's own, local bone values and the attachment name shown per slot, which
 * SetSkin, Apply, SetAttachment and LocalBone change. Draw and Bounds resolve those names through
 * the skin, turn them into world vertices and then paint or measure them. SetSkin resets the whole
 * pose, so it has to come before the other changes. The rig is held by reference and must outlive
 * the preview.
 */
#include "content/core/skeleton_preview.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace content {

using namespace spine;

namespace {

// Radians per degree: the rig keeps its angles in degrees, while std::cos and std::sin take
// radians.
constexpr double kDeg = 3.14159265358979323846 / 180;

/// Share of the way from one key to the next at `t` (0..1 of the segment), following the key's curve.
double CurveFraction(const Curve& c, double t) {
    if (c.kind == Curve::Kind::Linear) return t;
    // A stepped key holds its own value through the segment and jumps only at the very end.
    if (c.kind == Curve::Kind::Stepped) return t >= 1 ? 1 : 0;
    // One coordinate of a cubic bezier whose end points are fixed at 0 and 1, so only the two
    // inner control values are passed in.
    auto bez = [](double p1, double p2, double s) {
        const double u = 1 - s;
        return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
    };
    // The curve gives x and y as functions of a parameter s, but the caller knows x (the time
    // share). Bisection finds the s whose x equals t, and y at that s is the answer. This needs x
    // to rise with s, which holds while x1 and x2 lie in 0..1. Forty halvings narrow s to about
    // 1e-12.
    double lo = 0, hi = 1;
    for (int i = 0; i < 40; ++i) {
        const double mid = (lo + hi) / 2;
        (bez(c.x1, c.x2, mid) < t ? lo : hi) = mid;
    }
    return bez(c.y1, c.y2, (lo + hi) / 2);
}

/// The keyed values at `time`; false before the first key.
bool Evaluate(const std::vector<Key>& keys, double time, double out[2]) {
    // False tells Apply to leave the bone's setup value alone; `out` is not written in that case.
    if (keys.empty() || time < keys.front().time) return false;
    size_t i = 0;
    // Stops at the last key whose time is not after `time`. Where several keys share one time, the
    // last of them wins.
    while (i + 1 < keys.size() && keys[i + 1].time <= time)
        ++i;
    const Key& k = keys[i];
    // At or after the last key its value is held. The second test also keeps the division below
    // from seeing a zero-length segment.
    if (i + 1 == keys.size() || keys[i + 1].time <= k.time) {
        out[0] = k.value[0], out[1] = k.value[1];
        return true;
    }
    const Key& n = keys[i + 1];
    // Example: keys 0 at 0 s and 10 at 1 s, linear, give f = 0.25 and the value 2.5 at 0.25 s.
    const double f = CurveFraction(k.curve, (time - k.time) / (n.time - k.time));
    for (int ch = 0; ch < 2; ++ch)
        out[ch] = k.value[ch] + (n.value[ch] - k.value[ch]) * f;
    return true;
}

// Builds the bone's matrix relative to its parent. Column (a, c) is the bone's x axis and (b, d)
// its y axis, which stands 90 degrees further on before shear. A rotation of 90 with scale 1 gives
// a = 0, c = 1, b = -1, d = 0.
Transform LocalOf(const Bone& b) {
    Transform t;
    const double rx = (b.rotation + b.shearX) * kDeg, ry = (b.rotation + 90 + b.shearY) * kDeg;
    t.a = std::cos(rx) * b.scaleX, t.b = std::cos(ry) * b.scaleY;
    t.c = std::sin(rx) * b.scaleX, t.d = std::sin(ry) * b.scaleY;
    t.x0 = b.x, t.y0 = b.y;
    return t;
}

// cairo takes the matrix column by column (xx, yx, xy, yy), hence the order a, c, b, d. The call
// replaces the current matrix rather than multiplying into it.
void SetCairoMatrix(cairo_t* cr, const Transform& t) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, t.c, t.b, t.d, t.x0, t.y0);
    cairo_set_matrix(cr, &m);
}

} // namespace

// ---- PictureSet ----

PictureSet::~PictureSet() {
    // The set owns its surfaces, so pointers obtained from Find are not to be used after it is
    // gone.
    for (auto& [name, s] : surfaces_)
        cairo_surface_destroy(s);
}

// Copies the image into a new cairo surface. The duplicate check comes before the surface is
// created, so a refused name leaves nothing behind to free.
void PictureSet::Add(const std::string& name, const eng::Image& image) {
    if (surfaces_.count(name)) throw std::runtime_error("preview: picture '" + name + "' added twice");
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width(), image.height());
    // cairo asks for a flush before its pixels are touched directly and for mark_dirty afterwards;
    // without them it may work from stale contents.
    cairo_surface_flush(s);
    uint8_t* data = cairo_image_surface_get_data(s);
    // Rows are stepped by cairo's stride, which may be larger than four bytes times the width.
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < image.height(); ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < image.width(); ++x) {
            // Rows are flipped: cairo's row 0 is the top one and is filled from the image's last
            // row.
            const eng::Color32 c = image.GetPixel32(x, image.height() - 1 - y);
            // ARGB32 holds colours already multiplied by alpha. The 127 rounds to nearest: 200 at
            // alpha 128 becomes 25727 / 255 = 100.
            auto pm = [&](uint8_t v) { return uint32_t((v * c.a + 127) / 255); };
            row[x] = uint32_t(c.a) << 24 | pm(c.r) << 16 | pm(c.g) << 8 | pm(c.b);
        }
    }
    cairo_surface_mark_dirty(s);
    surfaces_[name] = s;
}

cairo_surface_t* PictureSet::Find(const std::string& name) const {
    auto it = surfaces_.find(name);
    return it == surfaces_.end() ? nullptr : it->second;
}

// ---- SkeletonPreview ----

SkeletonPreview::SkeletonPreview(const SkeletonWriter& rig) : rig_(rig) {
    // Validation comes first because later code uses bone and slot indices and linked mesh parents
    // without checking them again.
    rig.Validate();
    SetToSetupPose();
}

// With an empty name skin_ is null and Resolve looks in the default skin alone. The reset at the
// end discards earlier poses, attachment choices and LocalBone edits.
void SkeletonPreview::SetSkin(const std::string& skin) {
    skin_ = skin.empty() ? nullptr : rig_.FindSkin(skin);
    if (!skin.empty() && !skin_) throw std::runtime_error("preview: unknown skin '" + skin + "'");
    SetToSetupPose();
}

// Refills both pose lists from the rig, one entry per bone and per slot in the rig's order, so rig
// indices fit them directly. The chosen skin stays.
void SkeletonPreview::SetToSetupPose() {
    bones_ = rig_.bones();
    attachments_.clear();
    for (const Slot& s : rig_.slots())
        attachments_.push_back(s.attachment);
}

// The name is checked against the current skin and the default skin, so the result depends on an
// earlier SetSkin. An empty name skips the check and clears the slot.
void SkeletonPreview::SetAttachment(const std::string& slot, const std::string& name) {
    const int index = rig_.SlotIndex(slot);
    if (index < 0) throw std::runtime_error("preview: unknown slot '" + slot + "'");
    if (!name.empty() && !Resolve(index, name))
        throw std::runtime_error("preview: slot '" + slot + "' has no attachment '" + name + "'");
    attachments_[size_t(index)] = name;
}

// Hands out the pose's own bone for editing. Changes last until the next Apply, SetSkin or
// SetToSetupPose, which overwrite all bones.
Bone& SkeletonPreview::LocalBone(const std::string& name) {
    const int index = rig_.BoneIndex(name);
    if (index < 0) throw std::runtime_error("preview: unknown bone '" + name + "'");
    return bones_[size_t(index)];
}

void SkeletonPreview::Apply(const std::string& animation, double time) {
    const Animation* anim = rig_.FindAnimation(animation);
    if (!anim) throw std::runtime_error("preview: unknown animation '" + animation + "'");
    // Times past the end are held at the last key, so looping is left to the caller.
    time = std::min(time, anim->Duration());
    // Starting from the setup bones makes the result independent of the previous Apply.
    // Attachments are deliberately not reset here, so a slot without keys keeps what it shows.
    bones_ = rig_.bones();
    for (const auto& [name, t] : anim->bones) {
        Bone& b = bones_[size_t(rig_.BoneIndex(name))];
        const Bone& setup = rig_.bones()[size_t(rig_.BoneIndex(name))];
        double v[2];
        // Keys are relative to the setup pose: rotation, translation and shear are added, scale is
        // multiplied. Setup rotation 30 with a key of 10 gives 40, and setup scale 2 with a key of
        // 0.5 gives 1.
        if (Evaluate(t.rotate, time, v)) b.rotation = setup.rotation + v[0];
        if (Evaluate(t.translate, time, v)) b.x = setup.x + v[0], b.y = setup.y + v[1];
        if (Evaluate(t.scale, time, v)) b.scaleX = setup.scaleX * v[0], b.scaleY = setup.scaleY * v[1];
        if (Evaluate(t.shear, time, v)) b.shearX = setup.shearX + v[0], b.shearY = setup.shearY + v[1];
    }
    for (const auto& [name, t] : anim->slots) {
        // Before its first key a slot keeps its present attachment.
        if (t.attachment.empty() || time < t.attachment.front().time) continue;
        size_t i = 0;
        while (i + 1 < t.attachment.size() && t.attachment[i + 1].time <= time)
            ++i;
        // Attachment keys do not blend; the latest one reached applies. A key without a name
        // empties the slot.
        attachments_[size_t(rig_.SlotIndex(name))] = t.attachment[i].name.value_or("");
    }
}

// One pass is enough because AddBone takes a bone only after its parent, so the parent's world
// matrix is already in the list when a child needs it.
std::vector<Transform> SkeletonPreview::Worlds() const {
    std::vector<Transform> worlds(bones_.size());
    for (size_t i = 0; i < bones_.size(); ++i) {
        const Transform local = LocalOf(bones_[i]);
        worlds[i] = bones_[i].parent.empty() ? local : worlds[size_t(rig_.BoneIndex(bones_[i].parent))] * local;
    }
    return worlds;
}

// Computes the whole skeleton for one bone, so callers that need many bones would repeat that work
// on each call.
Transform SkeletonPreview::World(const std::string& bone) const {
    const int index = rig_.BoneIndex(bone);
    if (index < 0) throw std::runtime_error("preview: unknown bone '" + bone + "'");
    return Worlds()[size_t(index)];
}

// Looks in the chosen skin first and falls back to the default one, so a skin needs only the
// attachments that differ. The result is null when neither has the name.
const Attachment* SkeletonPreview::Resolve(int slot, const std::string& name) const {
    const std::string& slotName = rig_.slots()[size_t(slot)].name;
    if (skin_)
        if (const Attachment* a = skin_->Find(slotName, name)) return a;
    return rig_.FindSkin("default")->Find(slotName, name);
}

// Returns x, y pairs in skeleton space for the current pose. Regions and meshes also fill `uvs` in
// the same vertex order when it is given. Clipping polygons yield positions only, and points and
// bounding boxes yield an empty list.
std::vector<double> SkeletonPreview::WorldVertices(int slot, const Attachment& att, std::vector<double>* uvs) const {
    const std::vector<Transform> worlds = Worlds();
    const Transform& bone = worlds[size_t(rig_.BoneIndex(rig_.slots()[size_t(slot)].bone))];
    std::vector<double> out;
    auto meshVertices = [&](const Mesh& m) {
        if (m.weights.empty()) {
            for (size_t i = 0; i + 1 < m.vertices.size(); i += 2) {
                auto [x, y] = bone.Apply(m.vertices[i], m.vertices[i + 1]);
                out.push_back(x), out.push_back(y);
            }
        } else {
            // A weighted vertex is stored once per bone in that bone's space; its place is the
            // weighted mean of the transformed copies. Weight 0.75 at x = 10 and 0.25 at x = 20
            // gives 12.5. The slot's own bone plays no part.
            for (const auto& in : m.weights) {
                double wx = 0, wy = 0;
                for (const Influence& i : in) {
                    auto [x, y] = worlds[size_t(rig_.BoneIndex(i.bone))].Apply(i.x, i.y);
                    wx += x * i.weight, wy += y * i.weight;
                }
                out.push_back(wx), out.push_back(wy);
            }
        }
        if (uvs) *uvs = m.uvs;
    };
    if (const auto* r = std::get_if<Region>(&att)) {
        const double cs = std::cos(r->rotation * kDeg), sn = std::sin(r->rotation * kDeg);
        const double corners[8] = {-0.5, 0.5, 0.5, 0.5, 0.5, -0.5, -0.5, -0.5}; // TL, TR, BR, BL
        for (int i = 0; i < 8; i += 2) {
            // Each corner is scaled first, then turned, then moved by the region's offset, and
            // last carried along by the bone.
            const double lx = corners[i] * r->width * r->scaleX, ly = corners[i + 1] * r->height * r->scaleY;
            auto [x, y] = bone.Apply(r->x + cs * lx - sn * ly, r->y + sn * lx + cs * ly);
            out.push_back(x), out.push_back(y);
        }
        // Matches the corner order above: v runs down the picture, so the top-left corner is 0, 0.
        if (uvs) *uvs = {0, 0, 1, 0, 1, 1, 0, 1};
    } else if (const auto* m = std::get_if<Mesh>(&att)) {
        meshVertices(*m);
    } else if (const auto* l = std::get_if<LinkedMesh>(&att)) {
        const Skin* parentSkin = rig_.FindSkin(l->skin.empty() ? "default" : l->skin);
        const std::string& slotName = rig_.slots()[size_t(slot)].name;
        // A linked mesh has no geometry of its own and borrows the parent's from the same slot.
        // Validate has made sure that the parent exists and is a Mesh.
        meshVertices(std::get<Mesh>(*parentSkin->Find(slotName, l->parent)));
    } else if (const auto* c = std::get_if<Clipping>(&att)) {
        for (size_t i = 0; i + 1 < c->vertices.size(); i += 2) {
            auto [x, y] = bone.Apply(c->vertices[i], c->vertices[i + 1]);
            out.push_back(x), out.push_back(y);
        }
    }
    return out;
}

// The box encloses every visible slot's vertices, including parts that clipping would hide. With
// nothing to measure it is four zeros.
std::vector<double> SkeletonPreview::Bounds() const {
    double b[4] = {0, 0, 0, 0};
    bool any = false;
    for (size_t s = 0; s < attachments_.size(); ++s) {
        if (attachments_[s].empty()) continue;
        const Attachment* att = Resolve(int(s), attachments_[s]);
        // The name can be missing here, since Validate is content when any skin has it, not
        // necessarily the active one.
        if (!att || std::holds_alternative<Clipping>(*att)) continue;
        const std::vector<double> v = WorldVertices(int(s), *att, nullptr);
        for (size_t i = 0; i + 1 < v.size(); i += 2) {
            if (!any) b[0] = b[2] = v[i], b[1] = b[3] = v[i + 1], any = true;
            b[0] = std::min(b[0], v[i]), b[1] = std::min(b[1], v[i + 1]);
            b[2] = std::max(b[2], v[i]), b[3] = std::max(b[3], v[i + 1]);
        }
    }
    return {b[0], b[1], b[2], b[3]};
}

// Example: bounds -50, 0, 50, 200 on 400 x 700 with margin 20 give s = min(3.6, 3.3) = 3.3, x0 =
// 200 and y0 = 680. Then y = 0 lands on row 680 and y = 200 on row 20.
Transform SkeletonPreview::FitView(const std::vector<double>& bounds, int width, int height, double margin) {
    // The minimum of 1 avoids dividing by zero for an empty or flat box.
    const double w = std::max(1.0, bounds[2] - bounds[0]), h = std::max(1.0, bounds[3] - bounds[1]);
    const double s = std::min((width - 2 * margin) / w, (height - 2 * margin) / h);
    Transform t;
    // The negative d turns the skeleton's upward y into the canvas's downward y.
    t.a = s, t.d = -s;
    t.x0 = width / 2.0 - s * (bounds[0] + bounds[2]) / 2;
    t.y0 = height / 2.0 + s * (bounds[1] + bounds[3]) / 2;
    return t;
}

// Paints the slots in the rig's order, later ones over earlier ones. clipEnd is the slot index at
// which the active clip ends, or -1 without a clip.
void SkeletonPreview::Draw(cairo_t* cr, const PictureSet& pictures, const Transform& view) const {
    int clipEnd = -1;
    for (size_t s = 0; s < attachments_.size(); ++s) {
        const std::string& name = attachments_[s];
        const Attachment* att = name.empty() ? nullptr : Resolve(int(s), name);
        // Only one clip is active at a time; a clipping attachment met inside another does not
        // start a second.
        if (att && std::holds_alternative<Clipping>(*att) && clipEnd < 0) {
            const std::vector<double> v = WorldVertices(int(s), *att, nullptr);
            // cairo can only shrink a clip, so the state is saved here and restored when the clip
            // ends.
            cairo_save(cr);
            // `view` is applied to the points by hand, so the canvas's own matrix must not act on
            // them as well.
            cairo_identity_matrix(cr);
            cairo_new_path(cr);
            for (size_t i = 0; i + 1 < v.size(); i += 2) {
                auto [x, y] = view.Apply(v[i], v[i + 1]);
                i ? cairo_line_to(cr, x, y) : cairo_move_to(cr, x, y);
            }
            cairo_close_path(cr);
            cairo_clip(cr);
            clipEnd = rig_.SlotIndex(std::get<Clipping>(*att).end);
        } else if (att) {
            std::string path;
            if (const auto* r = std::get_if<Region>(att)) path = r->path;
            if (const auto* m = std::get_if<Mesh>(att)) path = m->path;
            if (const auto* l = std::get_if<LinkedMesh>(att)) path = l->path;
            // An attachment without a path uses its own name as the picture's name. A picture that
            // is not in the set is skipped without an error.
            if (path.empty()) path = name;
            cairo_surface_t* picture = pictures.Find(path);
            if (picture && !std::holds_alternative<Point>(*att) && !std::holds_alternative<BoundingBox>(*att)) {
                std::vector<double> uvs;
                const std::vector<double> v = WorldVertices(int(s), *att, &uvs);
                const double pw = cairo_image_surface_get_width(picture), ph = cairo_image_surface_get_height(picture);
                // The two halves of a region, in the corner order that WorldVertices returns.
                std::vector<int> triangles = {0, 1, 2, 0, 2, 3};
                if (const auto* m = std::get_if<Mesh>(att)) triangles = m->triangles;
                if (const auto* l = std::get_if<LinkedMesh>(att)) {
                    const Skin* parentSkin = rig_.FindSkin(l->skin.empty() ? "default" : l->skin);
                    // The triangles come from the parent mesh, while the picture was chosen by the
                    // linked mesh's own path.
                    triangles = std::get<Mesh>(*parentSkin->Find(rig_.slots()[s].name, l->parent)).triangles;
                }
                const bool quad = std::holds_alternative<Region>(*att);
                for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
                    // Three corners already fix the affine map for the whole parallelogram.
                    if (quad && t) break; // a region is drawn as one quad below
                    double p[6], q[6];
                    for (int k = 0; k < 3; ++k) {
                        const int vi = triangles[t + size_t(k)];
                        std::tie(p[2 * k], p[2 * k + 1]) = view.Apply(v[size_t(2 * vi)], v[size_t(2 * vi + 1)]);
                        q[2 * k] = uvs[size_t(2 * vi)] * pw, q[2 * k + 1] = uvs[size_t(2 * vi + 1)] * ph;
                    }
                    // The affine map from picture pixels to canvas pixels through the triangle's corners.
                    const double ux = q[2] - q[0], uy = q[3] - q[1], vx = q[4] - q[0], vy = q[5] - q[1];
                    const double det = ux * vy - uy * vx;
                    // A triangle without area in the picture has no inverse map, and Inverse would
                    // throw.
                    if (std::fabs(det) < 1e-9) continue;
                    Transform basis; // the triangle's edges in picture pixels
                    basis.a = ux, basis.b = vx, basis.c = uy, basis.d = vy, basis.x0 = q[0], basis.y0 = q[1];
                    Transform target;
                    target.a = p[2] - p[0], target.b = p[4] - p[0], target.c = p[3] - p[1], target.d = p[5] - p[1];
                    target.x0 = p[0], target.y0 = p[1];
                    // Goes from picture pixels back to edge coordinates, then out to the canvas.
                    // Picture corners (0,0), (100,0), (0,100) sent to (10,10), (60,10), (10,60)
                    // give scale 0.5 and offset 10.
                    const Transform map = target * basis.Inverse();
                    cairo_save(cr);
                    cairo_identity_matrix(cr);
                    cairo_new_path(cr);
                    if (quad) {
                        for (int k = 0; k < 4; ++k) {
                            auto [x, y] = view.Apply(v[size_t(2 * k)], v[size_t(2 * k + 1)]);
                            k ? cairo_line_to(cr, x, y) : cairo_move_to(cr, x, y);
                        }
                    } else {
                        // Neighbouring triangles share edges, and softened clip edges would leave
                        // fine seams between them.
                        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
                        cairo_move_to(cr, p[0], p[1]), cairo_line_to(cr, p[2], p[3]), cairo_line_to(cr, p[4], p[5]);
                    }
                    cairo_close_path(cr);
                    cairo_clip(cr);
                    // The matrix is set after the clip, whose path is in canvas pixels, and before
                    // the source, which cairo ties to the matrix in force when it is set.
                    SetCairoMatrix(cr, map);
                    cairo_set_source_surface(cr, picture, 0, 0);
                    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
                    cairo_paint(cr);
                    cairo_restore(cr);
                }
            }
        }
        // Tested after the slot is painted, so the end slot itself is still clipped, and outside
        // the attachment branch, so an empty end slot ends the clip too.
        if (clipEnd == int(s)) {
            cairo_restore(cr);
            clipEnd = -1;
        }
    }
    // Balances the save when the end slot was never reached, for example because it lies before
    // the clipping slot.
    if (clipEnd >= 0) cairo_restore(cr);
}

} // namespace content
