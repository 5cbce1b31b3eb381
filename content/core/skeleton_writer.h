#pragma once
// SkeletonWriter: builds a rig in memory and writes it as a skeleton file in the Spine 4.2 JSON export format
// (what engine/skeleton/skeleton_json.h reads and the standard skeletal animation editor exports): bones,
// slots (their order is the draw order), skins with region, mesh, linked mesh, clipping, bounding box and
// point attachments, events and animations with bone, slot, event and draw order timelines.
//
//     content::spine::SkeletonWriter rig("CharGirl");
//     rig.AddBone({.name = "root"});
//     rig.AddBone({.name = "hip", .parent = "root", .y = 330});
//     rig.AddSlot({.name = "body", .bone = "hip", .attachment = "body"});
//     rig.GetSkin("girl1").Set("body", "body", rig.RegionAt("hip", 0, 470, 240, 330, "girl1/body"));
//     auto& idle = rig.AddAnimation("idle");
//     idle.bones["hip"].translate = {{0, {0, 0}, Curve::Ease()}, {1.2, {0, 8}, Curve::Ease()}, {2.4, {0, 0}}};
//     out.WriteBuiltinText("CharacterPrefab/CharGirl.json", rig.ToText());
//
// The data mirrors the file: positions are in the parent bone's space, attachments in their slot bone's space,
// weighted mesh vertices in each influencing bone's space, all in rig units (the loader's scale turns them
// into world units). The helpers RegionAt, LocalVertices, Influence and GridMesh take positions in skeleton
// space of the setup pose instead, which is how parts are usually laid out, and convert them.
//
// Output is deterministic: object keys are sorted, numbers are rounded to 4 decimals (integers written as
// integers), arrays keep the order given. ToJson/ToText validate first (unique names, parents before
// children, every referenced bone, slot, skin, parent mesh, end slot and keyed attachment exists, keys in
// time order, mesh sizes agree) and throw std::runtime_error naming the fault.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace content::spine {

/// A 2D affine transform in the skeleton format's convention: (x, y) maps to (a x + b y + x0, c x + d y + y0).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, x0 = 0, y0 = 0;

    std::pair<double, double> Apply(double x, double y) const { return {a * x + b * y + x0, c * x + d * y + y0}; }
    Transform Inverse() const;
    /// This after `inner` (inner applied first).
    Transform operator*(const Transform& inner) const;
    /// Rotation of the x axis in degrees.
    double RotationX() const;
    double ScaleX() const;
};

/// Bone transform inheritance, as the format names it.
enum class Inherit { Normal, OnlyTranslation, NoRotationOrReflection, NoScale, NoScaleOrReflection };

struct Bone {
    std::string name{};
    /// "" for the root (only the first bone).
    std::string parent{};
    double length = 0;
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;
    Inherit inherit = Inherit::Normal;
    /// Editor colour RRGGBBAA ("" = the editor's default).
    std::string color{};
};

struct Slot {
    std::string name{};
    std::string bone{};
    /// Setup attachment ("" = none).
    std::string attachment{};
    /// RRGGBBAA ("" = white).
    std::string color{};
    /// "normal", "additive", "multiply" or "screen".
    std::string blend = "normal";
};

/// A picture on a quad. x, y, rotation place its centre in the slot bone's space; width, height are the
/// picture's size in rig units (the atlas region may be smaller or larger in pixels).
struct Region {
    /// Atlas region name ("" = the attachment's name).
    std::string path{};
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    std::string color{};
};

/// One bone's share of a weighted mesh vertex: the vertex's position in that bone's setup space and weight.
struct Influence {
    std::string bone{};
    double x = 0, y = 0, weight = 1;
};

struct Mesh {
    std::string path{};
    std::string color{};
    /// The picture's size in rig units (editor data).
    double width = 0, height = 0;
    /// u, v per vertex over the picture, v down, 0..1.
    std::vector<double> uvs{};
    std::vector<int> triangles{};
    /// The first `hull` vertices are the outline, in order.
    int hull = 0;
    /// Unweighted: x, y per vertex in the slot bone's space (empty when weighted).
    std::vector<double> vertices{};
    /// Weighted: the influences of each vertex (weights summing to 1).
    std::vector<std::vector<Influence>> weights{};

    int vertexCount() const { return int(uvs.size() / 2); }
};

/// A mesh that shares another mesh's vertices and triangles with a picture of its own.
struct LinkedMesh {
    std::string path{};
    std::string color{};
    /// The mesh (in the same slot) whose shape it uses, and the skin that holds it ("" = default).
    std::string parent{};
    std::string skin{};
    /// Whether the parent's deform keys move it too.
    bool timelines = true;
    double width = 0, height = 0;
};

/// Cuts the slots drawn after its slot, up to and including `end`, to its polygon (slot bone space).
struct Clipping {
    std::string end{};
    std::vector<double> vertices{};
    std::string color{};
};

struct BoundingBox {
    std::vector<double> vertices{};
    std::string color{};
};

struct Point {
    double x = 0, y = 0, rotation = 0;
    std::string color{};
};

using Attachment = std::variant<Region, Mesh, LinkedMesh, Clipping, BoundingBox, Point>;

struct Skin {
    std::string name{};
    /// Slot name -> attachment name -> attachment.
    std::map<std::string, std::map<std::string, Attachment>> attachments{};
    /// Bones that are only active with this skin.
    std::vector<std::string> bones{};

    /// Adds or replaces an attachment.
    Skin& Set(const std::string& slot, const std::string& name, Attachment attachment) {
        attachments[slot][name] = std::move(attachment);
        return *this;
    }
    const Attachment* Find(const std::string& slot, const std::string& name) const;
};

/// How a key moves on to the next key. Bezier handles are relative to the segment: x in 0..1 of its
/// duration, y in 0..1 of its change of value (as CSS cubic-bezier curves), written as the format's
/// absolute control points.
struct Curve {
    enum class Kind { Linear, Stepped, Bezier };
    Kind kind = Kind::Linear;
    double x1 = 0, y1 = 0, x2 = 1, y2 = 1;

    static Curve Linear() { return {}; }
    static Curve Stepped() { return {Kind::Stepped}; }
    static Curve Bezier(double x1, double y1, double x2, double y2) { return {Kind::Bezier, x1, y1, x2, y2}; }
    /// Slow out of one key and into the next.
    static Curve Ease() { return Bezier(0.42, 0, 0.58, 1); }
    static Curve EaseOut() { return Bezier(0.1, 0.6, 0.4, 1); }
    static Curve EaseIn() { return Bezier(0.6, 0, 0.9, 0.4); }
};

/// A key of a bone timeline: one value (rotate, in degrees added to the setup rotation) or two (translate:
/// units added to the setup position; scale: factors of the setup scale; shear: degrees added).
struct Key {
    double time = 0;
    double value[2] = {0, 0};
    /// Towards the next key (unused on the last key).
    Curve curve;
};

struct BoneTimelines {
    std::vector<Key> rotate{}, translate{}, scale{}, shear{};
};

/// Shows an attachment from `time` on (no name: empties the slot).
struct AttachmentKey {
    double time = 0;
    std::optional<std::string> name{};
};

/// A colour key; its curve to the next key is linear or stepped (a bezier is written as linear).
struct ColorKey {
    double time = 0;
    /// RRGGBBAA.
    std::string color = "ffffffff";
    Curve curve;
};

struct SlotTimelines {
    std::vector<AttachmentKey> attachment{};
    std::vector<ColorKey> rgba{};
};

struct EventKey {
    double time = 0;
    std::string name{};
    std::optional<int> intValue{};
    std::optional<double> floatValue{};
    std::optional<std::string> stringValue{};
};

struct EventDef {
    int intValue = 0;
    double floatValue = 0;
    std::string stringValue{};
};

/// A draw order key: slots moved from their setup place by `offset` places ({} = the setup order).
struct DrawOrderKey {
    double time = 0;
    std::vector<std::pair<std::string, int>> offsets{};
};

struct Animation {
    std::map<std::string, BoneTimelines> bones{};
    std::map<std::string, SlotTimelines> slots{};
    std::vector<EventKey> events{};
    std::vector<DrawOrderKey> drawOrder{};

    /// The time of the last key of any timeline (what the runtime takes as the animation's duration).
    double Duration() const;
};

class SkeletonWriter {
public:
    explicit SkeletonWriter(std::string name);

    const std::string& name() const { return name_; }
    /// The editor version written into the file.
    std::string version = "4.2.40";
    double fps = 30;
    std::string imagesPath = "./images/";
    std::string audioPath = "./audio/";

    /// Adds a bone; its parent must be added already. Returns the stored bone.
    Bone& AddBone(Bone bone);
    /// Adds a slot in front of every slot added before; its bone must exist.
    Slot& AddSlot(Slot slot);
    /// The skin of that name, made (empty) on first use. "default" is always written first.
    Skin& GetSkin(const std::string& name);
    Animation& AddAnimation(const std::string& name);
    void AddEvent(const std::string& name, EventDef event = {});

    const std::vector<Bone>& bones() const { return bones_; }
    const std::vector<Slot>& slots() const { return slots_; }
    /// Skins in file order ("default" first).
    std::vector<const Skin*> skins() const;
    const Skin* FindSkin(const std::string& name) const;
    const std::map<std::string, Animation>& animations() const { return animations_; }
    const Animation* FindAnimation(const std::string& name) const;
    /// -1 when there is none.
    int BoneIndex(const std::string& name) const;
    int SlotIndex(const std::string& name) const;

    /// The bone's world transform in the setup pose (skeleton space), with the inheritance rules of the format
    /// for Normal bones (other modes are treated as Normal here).
    Transform SetupWorld(const std::string& bone) const;

    // ---- placing parts given in skeleton space (setup pose) ----

    /// A region whose centre is at (cx, cy) in skeleton space, upright on screen (turned by `rotation`
    /// degrees), width x height units on screen, bound to `bone`.
    Region RegionAt(const std::string& bone, double cx, double cy, double width, double height,
                    const std::string& path = "", double rotation = 0) const;
    /// Skeleton-space x, y pairs in the bone's space.
    std::vector<double> LocalVertices(const std::string& bone, const std::vector<double>& xy) const;
    /// A weighted vertex at (x, y) from (bone, weight) pairs; weights are normalised, zero weights dropped.
    std::vector<Influence> Influences(double x, double y,
                                      const std::vector<std::pair<std::string, double>>& weights) const;

    /// Throws std::runtime_error at the first fault.
    void Validate() const;
    nlohmann::json ToJson() const;
    /// Compact JSON (sorted keys) and a final newline.
    std::string ToText() const;

private:
    std::string name_{};
    std::vector<Bone> bones_{};
    std::vector<Slot> slots_{};
    std::vector<Skin> skins_{};
    std::map<std::string, Animation> animations_{};
    std::map<std::string, EventDef> events_{};
};

/// A weighted mesh over the rectangle [x0, x1] x [y0, y1] of skeleton space (setup pose) whose picture
/// spans that rectangle: vertices on the grid of columns `xs` and rows `ys` (increasing, the first and last
/// on the edges), two triangles per cell, the outline first as the hull (clockwise from the top-left
/// corner), then the inner vertices row by row from the top. `weights(x, y)` gives each vertex's bones and
/// weights.
using WeightFunction = std::function<std::vector<std::pair<std::string, double>>(double x, double y)>;
Mesh GridMesh(const SkeletonWriter& rig, const std::vector<double>& xs, const std::vector<double>& ys,
              const WeightFunction& weights, const std::string& path = "");

/// Puts a blink ("eyes/blink" for 0.12 s, then "eyes/open") into an eyes timeline at each of `blinkTimes`
/// where the eyes are open, the blink ends before `duration` and no other key falls inside it.
void InsertBlinks(std::vector<AttachmentKey>& eyes, const std::vector<double>& blinkTimes, double duration);

} // namespace content::spine
