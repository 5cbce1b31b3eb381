/*
 * Collects a rig's bones, slots, skins, events and animations, checks them against each other and
 * writes them as one JSON document. Bones must be added parent first, and slots after their bones;
 * names that may be filled in later, such as attachments, are checked by Validate, which ToJson
 * runs before it writes. The placing helpers take points in skeleton space and convert them to
 * bone space through the setup pose as it stands at the call, so bones need their final setup
 * values first. GridMesh builds weighted meshes with those helpers, and InsertBlinks edits a list
 * of attachment keys before it is exported.
 */
#include "content/core/skeleton_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <stdexcept>

namespace content::spine {

using json = nlohmann::json;

namespace {

// The angle constants: kDeg turns the rig's degrees into radians, and dividing by it turns them
// back.
constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180;

// Every failure here ends in this exception, and [[noreturn]] lets callers go on without a return
// after it.
[[noreturn]] void Fault(const std::string& what) {
    throw std::runtime_error("skeleton: " + what);
}

/// A number as the file holds it: 4 decimals, integers without a fraction, no negative zero.
json Num(double v) {
    // JSON has no way to write NaN or infinity, so a bad calculation stops the export here.
    if (!std::isfinite(v)) Fault("a number is not finite");
    // 12.34567 becomes 12.3457. The rounding also hides tiny floating-point differences, which
    // keeps the text and its hash steady.
    double r = std::round(v * 10000.0) / 10000.0;
    if (r == 0) r = 0;
    // Whole results are written as integers, so 3.00001 rounds to 3 and appears as 3. The upper
    // limit keeps the conversion well inside the range of int64_t.
    if (std::fabs(r - std::round(r)) < 1e-9 && std::fabs(r) < 1e15) return json(int64_t(std::llround(r)));
    return json(r);
}

// The switch has no default, so compilers can warn when a new mode is left out. Normal falls
// through to the last return.
const char* InheritName(Inherit i) {
    switch (i) {
    case Inherit::OnlyTranslation:
        return "onlyTranslation";
    case Inherit::NoRotationOrReflection:
        return "noRotationOrReflection";
    case Inherit::NoScale:
        return "noScale";
    case Inherit::NoScaleOrReflection:
        return "noScaleOrReflection";
    case Inherit::Normal:
        break;
    }
    return "normal";
}

// Accepts exactly eight hex digits in either case, without a prefix. The cast matters because
// isxdigit is undefined for negative char values.
bool IsColor(const std::string& c) {
    if (c.size() != 8) return false;
    return std::all_of(c.begin(), c.end(), [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)); });
}

/// The format's control points of a key's curve to the next key, for `channels` values.
json CurveJson(const Key& k, const Key& next, int channels) {
    // A stepped curve is the bare word; a bezier is an array of four numbers per channel.
    if (k.curve.kind == Curve::Kind::Stepped) return "stepped";
    json c = json::array();
    const double dt = next.time - k.time;
    for (int ch = 0; ch < channels; ++ch) {
        // The key's control points are shares of the segment, while the file wants absolute times
        // and values. From value 10 at 1 s to 20 at 3 s, x1 = 0.25 and y1 = 0.5 become time 1.5
        // and value 15. All channels share the same x shares.
        const double dv = next.value[ch] - k.value[ch];
        c.push_back(Num(k.time + k.curve.x1 * dt));
        c.push_back(Num(k.value[ch] + k.curve.y1 * dv));
        c.push_back(Num(k.time + k.curve.x2 * dt));
        c.push_back(Num(k.value[ch] + k.curve.y2 * dv));
    }
    return c;
}

// Writes one bone timeline. `def` is the value left out of the file, 1 for scale and 0 for the
// others, and n1 is used only with two channels, so it may be null for rotation.
json KeysJson(const std::vector<Key>& keys, int channels, const char* n0, const char* n1, double def) {
    json out = json::array();
    for (size_t i = 0; i < keys.size(); ++i) {
        const Key& k = keys[i];
        json j = json::object();
        if (k.time != 0) j["time"] = Num(k.time);
        if (k.value[0] != def) j[n0] = Num(k.value[0]);
        if (channels > 1 && k.value[1] != def) j[n1] = Num(k.value[1]);
        // A curve describes the way to the next key, so the last key has none; linear is expressed
        // by leaving the entry out.
        if (i + 1 < keys.size() && k.curve.kind != Curve::Kind::Linear)
            j["curve"] = CurveJson(k, keys[i + 1], channels);
        out.push_back(std::move(j));
    }
    return out;
}

// An empty string means that no colour was set, and the entry is then left out.
void PutColor(json& j, const std::string& color) {
    if (!color.empty()) j["color"] = color;
}

// Writes one attachment according to the type it holds. Optional values equal to their default are
// left out to keep the file small. A region is the only kind without a "type" entry.
json AttachmentJson(const Attachment& attachment) {
    json j = json::object();
    if (const auto* r = std::get_if<Region>(&attachment)) {
        if (!r->path.empty()) j["path"] = r->path;
        if (r->x != 0) j["x"] = Num(r->x);
        if (r->y != 0) j["y"] = Num(r->y);
        if (r->rotation != 0) j["rotation"] = Num(r->rotation);
        if (r->scaleX != 1) j["scaleX"] = Num(r->scaleX);
        if (r->scaleY != 1) j["scaleY"] = Num(r->scaleY);
        j["width"] = Num(r->width);
        j["height"] = Num(r->height);
        PutColor(j, r->color);
    } else if (const auto* m = std::get_if<Mesh>(&attachment)) {
        j["type"] = "mesh";
        if (!m->path.empty()) j["path"] = m->path;
        PutColor(j, m->color);
        json uvs = json::array();
        for (double v : m->uvs)
            uvs.push_back(Num(v));
        j["uvs"] = std::move(uvs);
        j["triangles"] = m->triangles;
        json vertices = json::array();
        // A weighted mesh leaves the array empty here because bone indices need the rig; ToJson
        // then replaces it with the result of WeightedVertices.
        if (m->weights.empty()) {
            for (double v : m->vertices)
                vertices.push_back(Num(v));
        }
        j["vertices"] = std::move(vertices);
        j["hull"] = m->hull;
        j["width"] = Num(m->width);
        j["height"] = Num(m->height);
    } else if (const auto* l = std::get_if<LinkedMesh>(&attachment)) {
        j["type"] = "linkedmesh";
        if (!l->path.empty()) j["path"] = l->path;
        PutColor(j, l->color);
        j["parent"] = l->parent;
        if (!l->skin.empty()) j["skin"] = l->skin;
        // Written only when switched off, so a missing entry stands for true.
        if (!l->timelines) j["timelines"] = false;
        j["width"] = Num(l->width);
        j["height"] = Num(l->height);
    } else if (const auto* c = std::get_if<Clipping>(&attachment)) {
        j["type"] = "clipping";
        j["end"] = c->end;
        // The list holds x, y pairs, so the count is half its length: a triangle has 6 numbers and
        // 3 vertices.
        j["vertexCount"] = c->vertices.size() / 2;
        json vertices = json::array();
        for (double v : c->vertices)
            vertices.push_back(Num(v));
        j["vertices"] = std::move(vertices);
        PutColor(j, c->color);
    } else if (const auto* b = std::get_if<BoundingBox>(&attachment)) {
        j["type"] = "boundingbox";
        j["vertexCount"] = b->vertices.size() / 2;
        json vertices = json::array();
        for (double v : b->vertices)
            vertices.push_back(Num(v));
        j["vertices"] = std::move(vertices);
        PutColor(j, b->color);
    } else if (const auto* p = std::get_if<Point>(&attachment)) {
        j["type"] = "point";
        if (p->x != 0) j["x"] = Num(p->x);
        if (p->y != 0) j["y"] = Num(p->y);
        if (p->rotation != 0) j["rotation"] = Num(p->rotation);
        PutColor(j, p->color);
    }
    return j;
}

/// Weighted mesh vertices in the file's layout: per vertex the bone count, then bone index, x, y, weight.
json WeightedVertices(const Mesh& m, const SkeletonWriter& rig) {
    // The list is flat: a vertex tied to two bones takes 1 + 2 * 4 = 9 numbers. The indices are
    // positions in the bones array, which ToJson writes in the same order.
    json out = json::array();
    for (const auto& influences : m.weights) {
        out.push_back(influences.size());
        for (const Influence& in : influences) {
            out.push_back(rig.BoneIndex(in.bone));
            out.push_back(Num(in.x));
            out.push_back(Num(in.y));
            out.push_back(Num(in.weight));
        }
    }
    return out;
}

/// FNV-1a over the text, written in the editor's hash alphabet.
std::string HashOf(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text)
        h = (h ^ c) * 1099511628211ull;
    static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Takes six bits for each character, lowest first. Eleven characters cover all 64 bits, with
    // only four bits left for the last one.
    for (int i = 0; i < 11; ++i, h >>= 6)
        out += kAlphabet[h & 63];
    return out;
}

} // namespace

// ---- Transform ----

Transform Transform::Inverse() const {
    // A determinant near zero means that an axis has collapsed, for instance through a scale of 0,
    // and points cannot be mapped back.
    const double det = a * d - b * c;
    if (std::fabs(det) < 1e-12) Fault("a bone's transform cannot be inverted");
    Transform t;
    t.a = d / det, t.b = -b / det, t.c = -c / det, t.d = a / det;
    // The offset is the negated old offset sent through the matrix just inverted, so t.a to t.d
    // must be set first. Scale 2 with offset 10 inverts to scale 0.5 with offset -5.
    t.x0 = -(t.a * x0 + t.b * y0);
    t.y0 = -(t.c * x0 + t.d * y0);
    return t;
}

// The product applies `o` first and this transform second, so a bone's world matrix is parent *
// local. Swapping the two gives a different result.
Transform Transform::operator*(const Transform& o) const {
    Transform t;
    t.a = a * o.a + b * o.c, t.b = a * o.b + b * o.d;
    t.c = c * o.a + d * o.c, t.d = c * o.b + d * o.d;
    t.x0 = a * o.x0 + b * o.y0 + x0, t.y0 = c * o.x0 + d * o.y0 + y0;
    return t;
}

// Direction of the transformed x axis in degrees, from -180 to 180. Scale along that axis does not
// affect the angle unless it is negative, which turns it by 180.
double Transform::RotationX() const {
    return std::atan2(c, a) / kDeg;
}
// Length of the transformed x axis. It is never negative, so a mirrored axis reports the same
// scale as a plain one.
double Transform::ScaleX() const {
    return std::sqrt(a * a + c * c);
}

// ---- Skin, Animation ----

const Attachment* Skin::Find(const std::string& slot, const std::string& name) const {
    // Null covers both a slot the skin does not mention and a name the slot does not have. The
    // pointer leads into the skin's own map.
    auto s = attachments.find(slot);
    if (s == attachments.end()) return nullptr;
    auto a = s->second.find(name);
    return a == s->second.end() ? nullptr : &a->second;
}

// The latest last key of all timelines, or 0 without keys. Only the last entry of each list is
// read, which relies on the time order that Validate checks.
double Animation::Duration() const {
    double d = 0;
    auto last = [&](const auto& keys) {
        if (!keys.empty()) d = std::max(d, double(keys.back().time));
    };
    for (const auto& [name, t] : bones)
        last(t.rotate), last(t.translate), last(t.scale), last(t.shear);
    for (const auto& [name, t] : slots)
        last(t.attachment), last(t.rgba);
    last(events);
    last(drawOrder);
    return d;
}

// ---- SkeletonWriter ----

SkeletonWriter::SkeletonWriter(std::string name) : name_(std::move(name)) {
    // The default skin exists from the start and is therefore first in the file; linked meshes
    // without a skin name and the preview's fallback look there.
    GetSkin("default");
}

// Stores the bone under a new name and returns the stored copy for further edits.
Bone& SkeletonWriter::AddBone(Bone bone) {
    if (bone.name.empty() || BoneIndex(bone.name) >= 0) Fault("bone '" + bone.name + "' is unnamed or added twice");
    // Covers both mistakes at once: a first bone that names a parent, and a later bone that names
    // none.
    if (bones_.empty() != bone.parent.empty()) Fault("bone '" + bone.name + "': only the first bone has no parent");
    // Asking for the parent first makes every parent's index lower than its children's. The
    // preview computes world matrices in one pass on that basis, and cycles cannot form.
    if (!bone.parent.empty() && BoneIndex(bone.parent) < 0)
        Fault("bone '" + bone.name + "': parent '" + bone.parent + "' is not added yet");
    bones_.push_back(std::move(bone));
    return bones_.back();
}

// The bone must exist already, but the setup attachment is checked only by Validate, so skins can
// be filled afterwards. The order of adding is the order in the file.
Slot& SkeletonWriter::AddSlot(Slot slot) {
    if (slot.name.empty() || SlotIndex(slot.name) >= 0) Fault("slot '" + slot.name + "' is unnamed or added twice");
    if (BoneIndex(slot.bone) < 0) Fault("slot '" + slot.name + "': unknown bone '" + slot.bone + "'");
    slots_.push_back(std::move(slot));
    return slots_.back();
}

// Finds the skin or creates an empty one, so repeated calls with one name keep filling the same
// skin.
Skin& SkeletonWriter::GetSkin(const std::string& name) {
    for (Skin& s : skins_)
        if (s.name == name) return s;
    skins_.push_back({name, {}, {}});
    return skins_.back();
}

// Unlike GetSkin, this refuses a name already in use, so two pieces of code cannot mix their keys
// in one animation by accident.
Animation& SkeletonWriter::AddAnimation(const std::string& name) {
    if (name.empty() || animations_.count(name)) Fault("animation '" + name + "' is unnamed or added twice");
    return animations_[name];
}

// Defining an event again replaces the earlier definition without an error.
void SkeletonWriter::AddEvent(const std::string& name, EventDef event) {
    events_[name] = std::move(event);
}

// Gives pointers to the writer's own skins in file order, not copies.
std::vector<const Skin*> SkeletonWriter::skins() const {
    std::vector<const Skin*> out;
    for (const Skin& s : skins_)
        out.push_back(&s);
    return out;
}

// Returns null for an unknown name and, unlike GetSkin, never creates a skin.
const Skin* SkeletonWriter::FindSkin(const std::string& name) const {
    for (const Skin& s : skins_)
        if (s.name == name) return &s;
    return nullptr;
}

// Returns null when there is no animation of that name.
const Animation* SkeletonWriter::FindAnimation(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : &it->second;
}

// The index is the bone's position in the order of adding, the same number that weighted vertices
// carry in the file. It is -1 for an unknown name, and the search is linear.
int SkeletonWriter::BoneIndex(const std::string& name) const {
    for (size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == name) return int(i);
    return -1;
}

// Works like BoneIndex, with -1 for an unknown slot.
int SkeletonWriter::SlotIndex(const std::string& name) const {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].name == name) return int(i);
    return -1;
}

// Climbs from the bone to the root and multiplies the matrices on the way back. Nothing is cached,
// so changes to the setup bones count at the next call. Each parent is treated as fully inherited,
// whatever the bone's inherit mode.
Transform SkeletonWriter::SetupWorld(const std::string& name) const {
    const int index = BoneIndex(name);
    if (index < 0) Fault("unknown bone '" + name + "'");
    const Bone& b = bones_[size_t(index)];
    Transform local;
    // The y axis starts 90 degrees after the x axis, and each shear turns only its own axis.
    const double rx = (b.rotation + b.shearX) * kDeg, ry = (b.rotation + 90 + b.shearY) * kDeg;
    local.a = std::cos(rx) * b.scaleX, local.b = std::cos(ry) * b.scaleY;
    local.c = std::sin(rx) * b.scaleX, local.d = std::sin(ry) * b.scaleY;
    local.x0 = b.x, local.y0 = b.y;
    // Only the root has no parent, and its local matrix already is its world matrix.
    if (b.parent.empty()) return local;
    return SetupWorld(b.parent) * local;
}

// Describes a picture by its centre, size and angle in skeleton space and returns the region that
// puts it there in the setup pose. On a bone turned by 90 degrees with scale 2, a 100 wide upright
// picture gets rotation -90 and width 50.
Region SkeletonWriter::RegionAt(const std::string& bone, double cx, double cy, double width, double height,
                                const std::string& path, double rotation) const {
    const Transform world = SetupWorld(bone);
    // Inverse throws for a collapsed bone, so the divisions by the scale further down do not meet
    // a zero.
    const Transform inv = world.Inverse();
    Region r;
    r.path = path;
    std::tie(r.x, r.y) = inv.Apply(cx, cy);
    r.rotation = rotation - world.RotationX();
    // One factor serves both width and height, so the bone is expected to have the same scale on
    // both axes and no shear.
    const double s = world.ScaleX();
    r.width = width / s;
    r.height = height / s;
    return r;
}

// Converts x, y pairs from skeleton space to the bone's space, for attachments that follow a
// single bone. A leftover single number at the end is dropped.
std::vector<double> SkeletonWriter::LocalVertices(const std::string& bone, const std::vector<double>& xy) const {
    const Transform inv = SetupWorld(bone).Inverse();
    std::vector<double> out;
    for (size_t i = 0; i + 1 < xy.size(); i += 2) {
        auto [x, y] = inv.Apply(xy[i], xy[i + 1]);
        out.push_back(x), out.push_back(y);
    }
    return out;
}

// Ties one skeleton-space point to several bones. The weights need not sum to 1, since they are
// normalised: 3 and 1 become 0.75 and 0.25. Zero and negative weights are left out.
std::vector<Influence> SkeletonWriter::Influences(double x, double y,
                                                  const std::vector<std::pair<std::string, double>>& weights) const {
    double total = 0;
    for (const auto& [bone, w] : weights)
        total += std::max(0.0, w);
    // Also catches an empty list. Past this line at least one weight is positive, so `out` has an
    // entry and out.back() below is valid.
    if (total <= 0) Fault("a weighted vertex has no weight");
    std::vector<Influence> out;
    for (const auto& [bone, w] : weights) {
        if (w <= 0) continue;
        // The point is stored once in each bone's own space, so that in the setup pose all copies
        // meet at the original place.
        auto [lx, ly] = SetupWorld(bone).Inverse().Apply(x, y);
        out.push_back({bone, lx, ly, w / total});
    }
    // Rounded weights still sum to exactly 1: the last takes the remainder.
    double sum = 0;
    // The weights are rounded to the same 4 decimals as in the file before the remainder is taken.
    // Three equal weights become 0.3333, 0.3333 and 0.3334.
    for (size_t i = 0; i + 1 < out.size(); ++i) {
        out[i].weight = std::round(out[i].weight * 10000.0) / 10000.0;
        sum += out[i].weight;
    }
    out.back().weight = 1 - sum;
    return out;
}

// Checks the references between the parts and throws at the first problem, naming where it is. It
// changes nothing, so it can be called at any time. The exporter and the preview both run it first
// and then use indices and parents unchecked.
void SkeletonWriter::Validate() const {
    if (bones_.empty()) Fault("no bones");
    std::set<std::string> skinNames;
    for (const Skin& skin : skins_) {
        if (!skinNames.insert(skin.name).second) Fault("skin '" + skin.name + "' twice");
        for (const std::string& b : skin.bones)
            if (BoneIndex(b) < 0) Fault("skin '" + skin.name + "': unknown bone '" + b + "'");
        for (const auto& [slot, atts] : skin.attachments) {
            if (SlotIndex(slot) < 0) Fault("skin '" + skin.name + "': unknown slot '" + slot + "'");
            for (const auto& [name, att] : atts) {
                const std::string where = "skin '" + skin.name + "' slot '" + slot + "' attachment '" + name + "'";
                if (const auto* m = std::get_if<Mesh>(&att)) {
                    const int n = m->vertexCount();
                    if (n < 3 || m->uvs.size() % 2) Fault(where + ": too few vertices");
                    // A mesh uses one of two layouts: an x, y pair per vertex in the slot bone's
                    // space, or a list of influences per vertex. Four vertices need 8 numbers or 4
                    // lists.
                    if (m->weights.empty() ? m->vertices.size() != size_t(n) * 2 : m->weights.size() != size_t(n))
                        Fault(where + ": vertices and uvs disagree");
                    if (m->triangles.empty() || m->triangles.size() % 3) Fault(where + ": bad triangles");
                    // Triangle entries are used directly as vertex numbers, so each must lie in
                    // 0..n-1.
                    for (int t : m->triangles)
                        if (t < 0 || t >= n) Fault(where + ": triangle index out of range");
                    // The hull counts the leading vertices that form the outline, so it needs at
                    // least a triangle and cannot exceed the vertex count.
                    if (m->hull < 3 || m->hull > n) Fault(where + ": bad hull");
                    for (const auto& in : m->weights) {
                        // Without an influence the weighted sum would be empty and the vertex
                        // would land on the origin.
                        if (in.empty()) Fault(where + ": a vertex without bones");
                        for (const Influence& i : in)
                            if (BoneIndex(i.bone) < 0) Fault(where + ": unknown bone '" + i.bone + "'");
                    }
                } else if (const auto* l = std::get_if<LinkedMesh>(&att)) {
                    // The parent is sought in the same slot and has to be a real Mesh. A link to
                    // another linked mesh is refused, so the preview can take the parent's
                    // geometry in one step.
                    const Skin* parentSkin = FindSkin(l->skin.empty() ? "default" : l->skin);
                    const Attachment* parent = parentSkin ? parentSkin->Find(slot, l->parent) : nullptr;
                    if (!parent || !std::holds_alternative<Mesh>(*parent))
                        Fault(where + ": parent mesh '" + l->parent + "' not found");
                } else if (const auto* c = std::get_if<Clipping>(&att)) {
                    if (SlotIndex(c->end) < 0) Fault(where + ": unknown end slot '" + c->end + "'");
                    // Six numbers are three corners, the least that enclose an area.
                    if (c->vertices.size() < 6 || c->vertices.size() % 2) Fault(where + ": bad polygon");
                } else if (const auto* b = std::get_if<BoundingBox>(&att)) {
                    if (b->vertices.size() < 6 || b->vertices.size() % 2) Fault(where + ": bad polygon");
                } else if (const auto* r = std::get_if<Region>(&att)) {
                    if (r->width <= 0 || r->height <= 0) Fault(where + ": no size");
                    if (!r->color.empty() && !IsColor(r->color)) Fault(where + ": bad colour");
                }
            }
        }
    }
    for (const Slot& s : slots_) {
        if (!s.color.empty() && !IsColor(s.color)) Fault("slot '" + s.name + "': bad colour");
        // A slot may start empty; there is nothing to look up then.
        if (s.attachment.empty()) continue;
        bool found = false;
        // One skin with the name is enough, because the slot may get its picture only from certain
        // skins.
        for (const Skin& skin : skins_)
            found = found || skin.Find(s.name, s.attachment);
        if (!found) Fault("slot '" + s.name + "': setup attachment '" + s.attachment + "' is in no skin");
    }
    for (const auto& [name, anim] : animations_) {
        const std::string where = "animation '" + name + "'";
        // Shared by all kinds of keys, as each has a time. Equal times are allowed: 0, 0.5, 0.5
        // passes, while 0, 0.5, 0.4 does not. Duration and the preview's key search rely on this
        // order.
        auto ordered = [&](const auto& keys, const std::string& what) {
            for (size_t i = 0; i < keys.size(); ++i) {
                if (keys[i].time < 0 || (i && keys[i].time < keys[i - 1].time))
                    Fault(where + " " + what + ": keys out of time order");
            }
        };
        for (const auto& [bone, t] : anim.bones) {
            if (BoneIndex(bone) < 0) Fault(where + ": unknown bone '" + bone + "'");
            ordered(t.rotate, bone + ".rotate"), ordered(t.translate, bone + ".translate");
            ordered(t.scale, bone + ".scale"), ordered(t.shear, bone + ".shear");
        }
        for (const auto& [slot, t] : anim.slots) {
            if (SlotIndex(slot) < 0) Fault(where + ": unknown slot '" + slot + "'");
            ordered(t.attachment, slot + ".attachment"), ordered(t.rgba, slot + ".rgba");
            for (const AttachmentKey& k : t.attachment) {
                // A key without a name clears the slot and so refers to no attachment.
                if (!k.name) continue;
                bool found = false;
                for (const Skin& skin : skins_)
                    found = found || skin.Find(slot, *k.name);
                if (!found) Fault(where + ": slot '" + slot + "' has no attachment '" + *k.name + "'");
            }
            // Unlike the colour of a slot, the colour of a key is required, so an empty string
            // fails too.
            for (const ColorKey& k : t.rgba)
                if (!IsColor(k.color)) Fault(where + ": bad colour in slot '" + slot + "'");
        }
        ordered(anim.events, "events");
        // Events must be defined through AddEvent before an animation can fire them.
        for (const EventKey& e : anim.events)
            if (!events_.count(e.name)) Fault(where + ": unknown event '" + e.name + "'");
        ordered(anim.drawOrder, "drawOrder");
        for (const DrawOrderKey& k : anim.drawOrder)
            for (const auto& [slot, offset] : k.offsets)
                if (SlotIndex(slot) < 0) Fault(where + ": draw order names unknown slot '" + slot + "'");
    }
}

// Builds the whole document. Validation runs first because the code below uses bone indices and
// parents without further checks, and the header is built last because it needs the hash of
// everything else.
json SkeletonWriter::ToJson() const {
    Validate();
    // nlohmann's standard objects keep their keys sorted, so the same rig gives the same text
    // whatever the order of assignment. Bones, slots and skins are arrays because their order
    // counts.
    json root = json::object();

    json bones = json::array();
    // Values equal to their defaults, 1 for scale and 0 for the others, are left out. The order
    // must stay that of bones_, since weighted vertices refer to bones by position.
    for (const Bone& b : bones_) {
        json j = json::object();
        j["name"] = b.name;
        if (!b.parent.empty()) j["parent"] = b.parent;
        if (b.length != 0) j["length"] = Num(b.length);
        if (b.x != 0) j["x"] = Num(b.x);
        if (b.y != 0) j["y"] = Num(b.y);
        if (b.rotation != 0) j["rotation"] = Num(b.rotation);
        if (b.scaleX != 1) j["scaleX"] = Num(b.scaleX);
        if (b.scaleY != 1) j["scaleY"] = Num(b.scaleY);
        if (b.shearX != 0) j["shearX"] = Num(b.shearX);
        if (b.shearY != 0) j["shearY"] = Num(b.shearY);
        if (b.inherit != Inherit::Normal) j["inherit"] = InheritName(b.inherit);
        PutColor(j, b.color);
        bones.push_back(std::move(j));
    }
    root["bones"] = std::move(bones);

    json slots = json::array();
    for (const Slot& s : slots_) {
        json j = json::object();
        j["name"] = s.name;
        j["bone"] = s.bone;
        PutColor(j, s.color);
        if (!s.attachment.empty()) j["attachment"] = s.attachment;
        if (s.blend != "normal") j["blend"] = s.blend;
        slots.push_back(std::move(j));
    }
    root["slots"] = std::move(slots);

    json skins = json::array();
    for (const Skin& skin : skins_) {
        json j = json::object();
        j["name"] = skin.name;
        if (!skin.bones.empty()) j["bones"] = skin.bones;
        json attachments = json::object();
        for (const auto& [slot, atts] : skin.attachments) {
            json s = json::object();
            for (const auto& [name, att] : atts) {
                json a = AttachmentJson(att);
                // Puts the flat weighted list in place of the empty array that AttachmentJson left
                // for such a mesh.
                if (const auto* m = std::get_if<Mesh>(&att); m && !m->weights.empty())
                    a["vertices"] = WeightedVertices(*m, *this);
                s[name] = std::move(a);
            }
            attachments[slot] = std::move(s);
        }
        j["attachments"] = std::move(attachments);
        skins.push_back(std::move(j));
    }
    root["skins"] = std::move(skins);

    // The events section appears only when there are events, while "animations" further down is
    // written even when empty.
    if (!events_.empty()) {
        json events = json::object();
        for (const auto& [name, e] : events_) {
            json j = json::object();
            // In a definition zero and empty values are left out as defaults; event keys below
            // treat them differently.
            if (e.intValue) j["int"] = e.intValue;
            if (e.floatValue != 0) j["float"] = Num(e.floatValue);
            if (!e.stringValue.empty()) j["string"] = e.stringValue;
            events[name] = std::move(j);
        }
        root["events"] = std::move(events);
    }

    json animations = json::object();
    for (const auto& [name, anim] : animations_) {
        json a = json::object();
        if (!anim.bones.empty()) {
            json bonesJson = json::object();
            for (const auto& [bone, t] : anim.bones) {
                json j = json::object();
                // Rotation has one channel named "value", so no second name is needed.
                if (!t.rotate.empty()) j["rotate"] = KeysJson(t.rotate, 1, "value", nullptr, 0);
                if (!t.translate.empty()) j["translate"] = KeysJson(t.translate, 2, "x", "y", 0);
                // The default is 1 here, so a scale key of 1 is left out while a key of 0 is
                // written.
                if (!t.scale.empty()) j["scale"] = KeysJson(t.scale, 2, "x", "y", 1);
                if (!t.shear.empty()) j["shear"] = KeysJson(t.shear, 2, "x", "y", 0);
                bonesJson[bone] = std::move(j);
            }
            a["bones"] = std::move(bonesJson);
        }
        if (!anim.slots.empty()) {
            json slotsJson = json::object();
            for (const auto& [slot, t] : anim.slots) {
                json j = json::object();
                if (!t.attachment.empty()) {
                    json keys = json::array();
                    for (const AttachmentKey& k : t.attachment) {
                        json key = json::object();
                        if (k.time != 0) key["time"] = Num(k.time);
                        // The name is written in every key; null is how the file says that the
                        // slot becomes empty.
                        key["name"] = k.name ? json(*k.name) : json(nullptr);
                        keys.push_back(std::move(key));
                    }
                    j["attachment"] = std::move(keys);
                }
                if (!t.rgba.empty()) {
                    json keys = json::array();
                    for (size_t i = 0; i < t.rgba.size(); ++i) {
                        const ColorKey& k = t.rgba[i];
                        json key = json::object();
                        if (k.time != 0) key["time"] = Num(k.time);
                        key["color"] = k.color;
                        // Colour keys are written as stepped or linear only, and the last key gets
                        // no curve because nothing follows it.
                        if (i + 1 < t.rgba.size() && k.curve.kind == Curve::Kind::Stepped) key["curve"] = "stepped";
                        keys.push_back(std::move(key));
                    }
                    j["rgba"] = std::move(keys);
                }
                slotsJson[slot] = std::move(j);
            }
            a["slots"] = std::move(slotsJson);
        }
        if (!anim.events.empty()) {
            json keys = json::array();
            for (const EventKey& e : anim.events) {
                json key = json::object();
                if (e.time != 0) key["time"] = Num(e.time);
                key["name"] = e.name;
                // These values are optional, so a key that sets 0 is written with 0, and only an
                // unset one leaves its entry out.
                if (e.intValue) key["int"] = *e.intValue;
                if (e.floatValue) key["float"] = Num(*e.floatValue);
                if (e.stringValue) key["string"] = *e.stringValue;
                keys.push_back(std::move(key));
            }
            a["events"] = std::move(keys);
        }
        if (!anim.drawOrder.empty()) {
            json keys = json::array();
            for (const DrawOrderKey& k : anim.drawOrder) {
                json key = json::object();
                if (k.time != 0) key["time"] = Num(k.time);
                // A key without offsets is written without the list, with its time alone.
                if (!k.offsets.empty()) {
                    json offsets = json::array();
                    for (const auto& [slot, offset] : k.offsets)
                        offsets.push_back({{"slot", slot}, {"offset", offset}});
                    key["offsets"] = std::move(offsets);
                }
                keys.push_back(std::move(key));
            }
            a["drawOrder"] = std::move(keys);
        }
        animations[name] = std::move(a);
    }
    root["animations"] = std::move(animations);

    // The header: the setup pose's bounds over every skin's setup attachments, and a hash of the rest.
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    // The first point sets the box. Starting from zeros instead would always draw in the origin:
    // points from 10 to 20 would measure 0 to 20.
    bool any = false;
    auto extend = [&](double x, double y) {
        if (!any) minX = maxX = x, minY = maxY = y, any = true;
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    };
    // Only regions and meshes count towards the box. The size covers every skin that offers the
    // slot's setup attachment, so it does not depend on which skin is shown.
    for (const Slot& s : slots_) {
        if (s.attachment.empty()) continue;
        const Transform bone = SetupWorld(s.bone);
        for (const Skin& skin : skins_) {
            const Attachment* att = skin.Find(s.name, s.attachment);
            if (!att) continue;
            if (const auto* r = std::get_if<Region>(att)) {
                const double cs = std::cos(r->rotation * kDeg), sn = std::sin(r->rotation * kDeg);
                for (int corner = 0; corner < 4; ++corner) {
                    // The two bits of `corner` choose the side on each axis: 0 is left and bottom,
                    // 1 is right and bottom, 3 is right and top.
                    const double lx = (corner & 1 ? 0.5 : -0.5) * r->width * r->scaleX;
                    const double ly = (corner & 2 ? 0.5 : -0.5) * r->height * r->scaleY;
                    auto [wx, wy] = bone.Apply(r->x + cs * lx - sn * ly, r->y + sn * lx + cs * ly);
                    extend(wx, wy);
                }
            } else if (const auto* m = std::get_if<Mesh>(att)) {
                // This loop serves weighted meshes and the next one plain meshes, whose vertices
                // follow the slot's bone.
                for (const auto& in : m->weights) {
                    double wx = 0, wy = 0;
                    for (const Influence& i : in) {
                        auto [x, y] = SetupWorld(i.bone).Apply(i.x, i.y);
                        wx += x * i.weight, wy += y * i.weight;
                    }
                    extend(wx, wy);
                }
                for (size_t i = 0; i + 1 < m->vertices.size(); i += 2) {
                    auto [x, y] = bone.Apply(m->vertices[i], m->vertices[i + 1]);
                    extend(x, y);
                }
            }
        }
    }
    json skeleton = json::object();
    // Taken before the header is added, so the hash covers bones, slots, skins, events and
    // animations but not itself. A change of fps or of the paths alone leaves it the same.
    skeleton["hash"] = HashOf(root.dump());
    skeleton["spine"] = version;
    skeleton["x"] = Num(minX);
    skeleton["y"] = Num(minY);
    skeleton["width"] = Num(maxX - minX);
    skeleton["height"] = Num(maxY - minY);
    // 30 is treated as the default and left out.
    if (fps != 30) skeleton["fps"] = Num(fps);
    skeleton["images"] = imagesPath;
    skeleton["audio"] = audioPath;
    root["skeleton"] = std::move(skeleton);
    return root;
}

// Compact JSON on one line with a closing newline; any fault found by Validate passes through to
// the caller.
std::string SkeletonWriter::ToText() const {
    return ToJson().dump() + "\n";
}

// ---- GridMesh ----

Mesh GridMesh(const SkeletonWriter& rig, const std::vector<double>& xs, const std::vector<double>& ys,
              const WeightFunction& weights, const std::string& path) {
    // Builds a rectangular mesh over the given column and row positions in skeleton space, bound
    // to bones through `weights`. Each position list needs two entries at least, or there would be
    // no cell.
    const int cols = int(xs.size()), rows = int(ys.size());
    if (cols < 2 || rows < 2) Fault("a grid mesh needs two columns and two rows");
    // Strictly rising positions rule out cells without area and make the spans used as divisors
    // below greater than zero.
    for (int i = 1; i < cols; ++i)
        if (xs[size_t(i)] <= xs[size_t(i - 1)]) Fault("grid mesh columns must increase");
    for (int i = 1; i < rows; ++i)
        if (ys[size_t(i)] <= ys[size_t(i - 1)]) Fault("grid mesh rows must increase");
    const double x0 = xs.front(), x1 = xs.back(), y0 = ys.front(), y1 = ys.back();

    // Grid point (column i, row j from the top) -> vertex index: the outline first, clockwise on screen from
    // the top-left corner, then the inner points row by row.
    std::vector<int> index(size_t(cols) * size_t(rows), -1);
    // Grid coordinates by vertex index, the reverse of `index`; the vertices are later written in
    // this order.
    std::vector<std::pair<int, int>> order;
    auto at = [&](int i, int j) -> int& { return index[size_t(j) * size_t(cols) + size_t(i)]; };
    // Numbers a point at its first visit only, with the place it takes in `order`, so the two
    // tables always agree.
    auto visit = [&](int i, int j) {
        if (at(i, j) < 0) at(i, j) = int(order.size()), order.push_back({i, j});
    };
    // The four sides run top, right, bottom, left, and each starts after the corner the previous
    // one ended on. A 3 x 3 grid gets 0 to 2 on top, 3 and 4 on the right, 5 and 6 at the bottom
    // and 7 on the left.
    for (int i = 0; i < cols; ++i)
        visit(i, 0);
    for (int j = 1; j < rows; ++j)
        visit(cols - 1, j);
    for (int i = cols - 2; i >= 0; --i)
        visit(i, rows - 1);
    for (int j = rows - 2; j > 0; --j)
        visit(0, j);
    // Taken before the inner points are added, so it counts the outline alone: 8 for a 3 x 3 grid,
    // whose centre then becomes vertex 8.
    const int hull = int(order.size());
    for (int j = 1; j < rows - 1; ++j)
        for (int i = 1; i < cols - 1; ++i)
            visit(i, j);

    Mesh m;
    m.path = path;
    m.width = x1 - x0, m.height = y1 - y0;
    m.hull = hull;
    for (const auto& [i, j] : order) {
        // Rows count from the top while ys rises upwards, so row 0 takes the last y. With ys 0,
        // 50, 200, row 1 is y = 50 and its v is (200 - 50) / 200 = 0.75.
        const double x = xs[size_t(i)], y = ys[size_t(rows - 1 - j)];
        m.uvs.push_back((x - x0) / (x1 - x0));
        m.uvs.push_back((y1 - y) / (y1 - y0));
        // The function is asked at the vertex's place in skeleton space and must give at least one
        // positive weight, or Influences throws. The bones it names must already be in the rig.
        m.weights.push_back(rig.Influences(x, y, weights(x, y)));
    }
    for (int j = 0; j + 1 < rows; ++j)
        for (int i = 0; i + 1 < cols; ++i) {
            // Splits each cell into two triangles along the diagonal from top left to bottom
            // right. The first cell of a 3 x 3 grid gives 0, 1, 8 and 0, 8, 7.
            const int tl = at(i, j), tr = at(i + 1, j), bl = at(i, j + 1), br = at(i + 1, j + 1);
            m.triangles.insert(m.triangles.end(), {tl, tr, br, tl, br, bl});
        }
    return m;
}

// Adds short blinks to a slot's eye keys, which are expected in time order. Each blink is a pair
// of keys, "eyes/blink" at t and "eyes/open" 0.12 s later. A time that does not fit is skipped
// without an error.
void InsertBlinks(std::vector<AttachmentKey>& eyes, const std::vector<double>& blinkTimes, double duration) {
    for (double t : blinkTimes) {
        // The search starts afresh for each blink because earlier ones have added keys to the
        // list.
        size_t i = 0;
        while (i + 1 < eyes.size() && eyes[i + 1].time <= t)
            ++i;
        // A blink is added only while the eyes are open and only if it finishes before the
        // animation ends. A second blink at 1.05 after one at 1 is dropped, since the key in force
        // is then "eyes/blink".
        if (eyes.empty() || *eyes[i].name != "eyes/open" || t + 0.12 >= duration) continue;
        // The next key must come after the blink is over, or the new keys would break the time
        // order. With a key at 2, a blink at 1.9 is skipped because it would last until 2.02.
        if (i + 1 < eyes.size() && eyes[i + 1].time <= t + 0.12) continue;
        eyes.insert(eyes.begin() + long(i) + 1, {{t, "eyes/blink"}, {t + 0.12, "eyes/open"}});
    }
}

} // namespace content::spine
