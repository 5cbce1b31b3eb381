// SkeletonJson. Index: typed JSON access that fails with the place (eng::JsonFields); bones and
// slots (ReadBones, ReadSlots); skins and attachments (ReadSkin, ReadAttachment, ReadVertices, linked meshes
// resolved once every skin is read); events; animations (curve timelines with their curves, deform, slot
// attachment keys, draw order, event keys); the entry points Load and Parse at the end.
#include "engine/skeleton/skeleton_json.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/json_fields.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/skeleton/animation.h"

namespace eng {

namespace {

using json = nlohmann::json;

using namespace JsonFields;

/// Deepest nesting of arrays and objects, counted without parsing (strings skipped).
int NestingDepth(std::string_view text, int limit) {
    // An opening bracket raises depth and a closing one lowers it, so {"a":[1]} gives 2. The scan
    // does not check that the text is valid JSON; Parse runs it before building the tree and
    // compares the result with the limit.
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // A backslash skips the character after it, so an escaped quote does not end the
            // string and brackets later in that string stay uncounted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // One level past the limit settles the answer, so the rest of the text is left unread.
            // With limit 2, a third open bracket returns 3 at once.
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// Turns one parsed JSON tree into a SkeletonData. Read takes the sections in dependency order,
// because names become indices while they are read: slots look up bones, constraints look up bones
// and slots, skins look up both, and animations refer to all of these and to events. A wrong value
// ends the read through Fail. data_, linked_, unsupported_ and keys_ carry state from step to
// step, so a Reader serves one file.
class Reader {
public:
    // Both arguments are kept as references, so they must outlive the reader; Parse holds them for
    // the whole call.
    Reader(const std::vector<std::shared_ptr<const Atlas>>& atlases, const SkeletonJsonOptions& options)
        : atlases_(atlases), o_(options) {}

    std::shared_ptr<SkeletonData> Read(const json& root, const std::string& name);

private:
    static Color ParseColor(const std::string& hex, bool alpha, const std::string& where) {
        // Length and digits are checked first, because std::stoi alone would accept a sign or a
        // leading blank and would throw on text without digits. Without alpha, "FF8000" gives 1,
        // 128/255 (about 0.502), 0 and alpha 1.
        size_t need = alpha ? 8 : 6;
        if (hex.size() != need || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            Fail(where, "must be a colour RRGGBB" + std::string(alpha ? "AA" : ""));
        auto byte = [&](size_t i) { return float(std::stoi(hex.substr(i, 2), nullptr, 16)) / 255.0f; };
        return {byte(0), byte(2), byte(4), alpha ? byte(6) : 1.0f};
    }
    void CountKeys(size_t n, const std::string& where) {
        // One budget covers the whole file. Timelines add their keys, and vertex, deform and draw
        // order data add more in proportion to their size. The timeline readers count before they
        // read their keys, so an oversized list stops the load early.
        keys_ += n;
        if (keys_ > size_t(o_.maxKeys)) Fail(where, "more than " + std::to_string(o_.maxKeys) + " keys in the file");
    }

    // ---- sections ----
    void ReadBones(const json& root);
    void ReadSlots(const json& root);
    void ReadSkin(const json& skinMap, const std::string& skinName, const std::string& where);
    std::shared_ptr<Attachment> ReadAttachment(const json& map, int slot, const std::string& name,
                                               const std::string& where);
    std::shared_ptr<VertexData> ReadVertices(const json& map, int vertexCount, const std::string& where);
    std::shared_ptr<const AtlasRegion> FindRegion(const std::string& path, const std::string& name,
                                                  const std::string& key, const std::string& where);
    void ResolveLinkedMeshes();
    void ReadEvents(const json& root);
    // ---- constraints ----
    void ReadConstraintBase(const json& map, const std::string& where, ConstraintData& out);
    std::vector<int> ReadBoneList(const json& map, const std::string& where);
    int ReadBoneName(const json& map, const char* key, const std::string& where);
    /// Each entry of a constraint list: name, order and skin, then what readOne reads for its kind.
    template <class Data>
    void ReadConstraints(const json& list, const char* kind, std::vector<Data>& out,
                         void (Reader::*readOne)(const json&, const std::string&, Data&));
    void ReadIk(const json& map, const std::string& where, IkConstraintData& d);
    void ReadTransform(const json& map, const std::string& where, TransformConstraintData& d);
    void ReadPath(const json& map, const std::string& where, PathConstraintData& d);
    void ReadPhysics(const json& map, const std::string& where, PhysicsConstraintData& d);
    void ReadConstraintTimelines(const json& map, const std::string& where, Animation& animation);
    void ReadIkTimeline(const json& frames, int constraint, const std::string& where, Animation& animation);
    void ReadPhysicsTimelines(const json& byProperty, int constraint, const std::string& where, Animation& animation);
    /// Notes a feature the runtime does not support (one warning lists them once the file is read).
    void Unsupported(const std::string& feature);
    // Holds a feature's text once, in the order first met; Read joins the entries with commas for
    // its warning.
    std::vector<std::string> unsupported_;
    void ReadAnimation(const json& map, const std::string& name, const std::string& where);
    /// A key's time: not negative and not before the key before it (lastTime, updated).
    static float KeyTime(const json& key, float& lastTime, const std::string& where);
    void ReadBoneTimelines(const json& bones, const std::string& where, Animation& animation);
    void ReadSlotTimelines(const json& slots, const std::string& where, Animation& animation);
    void ReadAttachmentTimeline(const json& frames, int slot, const std::string& where, Animation& animation);
    void ReadDeformTimelines(const json& bySkin, const std::string& where, bool nested, Animation& animation);
    /// Slot indices in draw order for one key ({} for the setup order).
    std::vector<int> ReadDrawOrderKey(const json& key, const std::string& where);
    void ReadDrawOrderTimeline(const json& frames, const std::string& where, Animation& animation);
    void ReadEventTimeline(const json& frames, const std::string& where, Animation& animation);
    /// Most values one key holds (two-colour tinting: light rgba and dark rgb).
    static constexpr int kMaxChannels = 7;
    /// One number a key holds: its key (or alias), default (or the value of channel defaultFrom) and scale.
    struct NumberChannel {
        // The channel lists further down fill these fields by position, so their order matters:
        // {"mixY", 0, 1, 1} means key mixY, default 0, scale 1 and, when the key is absent, the
        // value of channel 1.
        const char* key = "value";
        float def = 0;
        float scale = 1;
        // -1 means that no other channel is used. Otherwise it must name a channel with a smaller
        // index, since the values of a key are filled in ascending order.
        int defaultFrom = -1;
        const char* alias = nullptr;
    };
    /// How the values of one key are read: numbers, or colours (1 rgba, 2 light rgba + dark rgb, 3 light
    /// rgb + dark rgb, 4 rgb).
    struct KeyChannels {
        // Number of floats one key yields. It must agree with color: 4 for 1, 7 for 2, 6 for 3 and
        // 3 for 4, as ReadCurveTimeline sets them.
        int count = 1;
        int color = 0;
        std::array<NumberChannel, kMaxChannels> numbers{};
        // The factors from numbers, repeated here so that ReadCurveKeys can scale the control
        // values of array curves like the keyed values. They stay 1 for colours.
        std::array<float, kMaxChannels> scale{1, 1, 1, 1, 1, 1, 1};
        void operator()(const json& key, const std::string& where, float* out) const;
    };
    KeyChannels NumberChannels(std::initializer_list<NumberChannel> list) const;
    using KeyVisitor = std::function<void(const json& key, const std::string& where)>;
    /// Keys with their curves into `out`; `visit` sees each key after its values are read.
    void ReadCurveKeys(const json& frames, const std::string& where, const KeyChannels& channels, CurveFrames& out,
                       Animation& animation, const KeyVisitor& visit = nullptr);
    void ReadCurveTimeline(const json& frames, TimelineKind kind, int target, const std::string& where,
                           Animation& animation);
    void ReadDeform(const json& frames, int slot, const VertexAttachment& attachment, const std::string& where,
                    Animation& animation);

    // A linked mesh waiting for its parent. mesh is the same object the skin holds, so filling it
    // in later completes the skin's entry. where keeps the place in the file for messages raised
    // after the walk over the skins has ended.
    struct LinkedMesh {
        std::shared_ptr<MeshAttachment> mesh;
        std::string skin, parent;
        int slot = 0;
        bool inheritTimelines = true;
        std::string where;
    };

    const std::vector<std::shared_ptr<const Atlas>>& atlases_;
    const SkeletonJsonOptions& o_;
    std::shared_ptr<SkeletonData> data_;
    std::vector<LinkedMesh> linked_;
    size_t keys_ = 0;
};

std::shared_ptr<SkeletonData> Reader::Read(const json& root, const std::string& name) {
    Object(root, "file");
    data_ = std::make_shared<SkeletonData>();
    data_->name = name;
    data_->scale = o_.scale;
    // Null entries are left out of the data, while FindRegion walks the caller's list and skips
    // them itself.
    for (const auto& a : atlases_)
        if (a) data_->atlases.push_back(a);
    if (const json* s = Member(root, "skeleton")) {
        Object(*s, "skeleton");
        data_->hash = Text(*s, "hash", "", "skeleton");
        data_->version = Text(*s, "spine", "", "skeleton");
        data_->x = Number(*s, "x", 0, "skeleton");
        data_->y = Number(*s, "y", 0, "skeleton");
        data_->width = Number(*s, "width", 0, "skeleton");
        data_->height = Number(*s, "height", 0, "skeleton");
        data_->fps = Number(*s, "fps", 30, "skeleton");
    }
    ReadBones(root);
    // Index runs after a section is added and before the next one looks names up: ReadSlots asks
    // FindBone, and the constraint readers ask FindBone and FindSlot.
    data_->Index();
    ReadSlots(root);
    data_->Index();
    // Constraints come after the slots because the target of a path constraint is a slot, and
    // before the animations, whose constraint timelines refer to them by index.
    if (const json* ik = Member(root, "ik")) ReadConstraints(*ik, "ik", data_->ikConstraints, &Reader::ReadIk);
    if (const json* t = Member(root, "transform"))
        ReadConstraints(*t, "transform", data_->transformConstraints, &Reader::ReadTransform);
    if (const json* p = Member(root, "path")) ReadConstraints(*p, "path", data_->pathConstraints, &Reader::ReadPath);
    if (const json* p = Member(root, "physics"))
        ReadConstraints(*p, "physics", data_->physicsConstraints, &Reader::ReadPhysics);
    data_->Index();

    if (const json* skins = Member(root, "skins")) {
        // Both skin layouts end in ReadSkin, which expects an object with an attachments member
        // and may also find bones and constraint lists in it.
        if (skins->is_array()) { // 4.x: [{name, attachments}]
            for (size_t i = 0; i < skins->size(); ++i) {
                std::string where = "skins[" + std::to_string(i) + "]";
                const json& skin = Object((*skins)[i], where);
                const json* nameValue = Member(skin, "name");
                if (!nameValue || !nameValue->is_string()) Fail(where + ".name", "missing");
                ReadSkin(skin, nameValue->get<std::string>(), where);
            }
        } else if (skins->is_object()) { // 3.x: {name: {slot: {...}}}
            for (auto it = skins->begin(); it != skins->end(); ++it) {
                // Wraps the bare slot map as {"attachments": ...} so that ReadSkin needs no second
                // layout. The map is copied into the wrapper, which lives until the call is over.
                json wrapped = json::object({{"attachments", it.value()}});
                ReadSkin(wrapped, it.key(), "skins." + it.key());
            }
        } else {
            Fail("skins", "must be an array");
        }
    }
    data_->Index();
    // Waits until the last skin is in, since a parent may sit in a skin listed later. It has to
    // finish before the animations: until then a linked mesh has no vertexData, and ReadDeform
    // would drop its keys.
    ResolveLinkedMeshes();
    ReadEvents(root);
    data_->Index();

    if (const json* animations = Member(root, "animations")) {
        Object(*animations, "animations");
        for (auto it = animations->begin(); it != animations->end(); ++it)
            ReadAnimation(it.value(), it.key(), "animations." + it.key());
    }
    data_->Index();
    if (!unsupported_.empty()) {
        std::string list;
        for (const std::string& f : unsupported_)
            list += (list.empty() ? "" : ", ") + f;
        Log::Warning("Skeleton %s: uses what this runtime does not support (%s); it loads without them", name.c_str(),
                     list.c_str());
    }
    // data_ is a member, so it is not moved out without the explicit std::move. The reader holds
    // no data afterwards.
    return std::move(data_);
}

void Reader::Unsupported(const std::string& feature) {
    if (std::find(unsupported_.begin(), unsupported_.end(), feature) == unsupported_.end())
        unsupported_.push_back(feature);
}

void Reader::ReadBones(const json& root) {
    const json* bones = Member(root, "bones");
    if (!bones) return;
    Array(*bones, "bones");
    // The limit is tested before reserve, so an oversized list is refused before memory is set
    // aside for it.
    if (bones->size() > size_t(o_.maxBones)) Fail("bones", "more than " + std::to_string(o_.maxBones) + " bones");
    data_->bones.reserve(bones->size());
    // Names read so far. A parent is looked up here, so it has to appear earlier in the list than
    // its child. That gives a parent a smaller index than its children and rules out cycles.
    skeleton_detail::NameMap<int> seen;
    for (size_t i = 0; i < bones->size(); ++i) {
        std::string where = "bones[" + std::to_string(i) + "]";
        const json& b = Object((*bones)[i], where);
        BoneData bone;
        bone.index = int(i);
        const json* nameValue = Member(b, "name");
        if (!nameValue || !nameValue->is_string() || nameValue->get<std::string>().empty())
            Fail(where + ".name", "missing");
        bone.name = nameValue->get<std::string>();
        if (!seen.try_emplace(bone.name, int(i)).second) Fail(where + ".name", "'" + bone.name + "' is used twice");
        std::string parent = Text(b, "parent", "", where);
        if (!parent.empty()) {
            auto it = seen.find(parent);
            // The bone's own name is already in seen at this point, so the index comparison is
            // what rejects a bone that names itself as its parent.
            if (it == seen.end() || it->second == int(i)) Fail(where + ".parent", "unknown bone '" + parent + "'");
            bone.parent = it->second;
        }
        // Length and position take the import scale; rotation, scale and shear do not. At scale
        // 0.01 a bone with x 250 and scaleX 2 gets x 2.5 and keeps scaleX 2.
        bone.length = Number(b, "length", 0, where) * o_.scale;
        bone.x = Number(b, "x", 0, where) * o_.scale;
        bone.y = Number(b, "y", 0, where) * o_.scale;
        bone.rotation = Number(b, "rotation", 0, where);
        bone.scaleX = Number(b, "scaleX", 1, where);
        bone.scaleY = Number(b, "scaleY", 1, where);
        bone.shearX = Number(b, "shearX", 0, where);
        bone.shearY = Number(b, "shearY", 0, where);
        // The key "transform" supplies the default for "inherit", so "inherit" wins when both are
        // present, and the mode is "normal" when neither is.
        std::string inherit = Text(b, "inherit", Text(b, "transform", "normal", where), where);
        if (inherit == "normal")
            bone.inherit = Inherit::Normal;
        else if (inherit == "onlyTranslation")
            bone.inherit = Inherit::OnlyTranslation;
        else if (inherit == "noRotationOrReflection")
            bone.inherit = Inherit::NoRotationOrReflection;
        else if (inherit == "noScale")
            bone.inherit = Inherit::NoScale;
        else if (inherit == "noScaleOrReflection")
            bone.inherit = Inherit::NoScaleOrReflection;
        else
            Fail(where + ".inherit", "unknown mode '" + inherit + "'");
        bone.skinRequired = Flag(b, "skin", false, where);
        data_->bones.push_back(std::move(bone));
    }
}

void Reader::ReadSlots(const json& root) {
    const json* slots = Member(root, "slots");
    if (!slots) return;
    Array(*slots, "slots");
    if (slots->size() > size_t(o_.maxSlots)) Fail("slots", "more than " + std::to_string(o_.maxSlots) + " slots");
    data_->slots.reserve(slots->size());
    skeleton_detail::NameMap<int> seen;
    for (size_t i = 0; i < slots->size(); ++i) {
        std::string where = "slots[" + std::to_string(i) + "]";
        const json& s = Object((*slots)[i], where);
        SlotData slot;
        slot.index = int(i);
        slot.name = Text(s, "name", "", where);
        if (slot.name.empty()) Fail(where + ".name", "missing");
        if (!seen.try_emplace(slot.name, int(i)).second) Fail(where + ".name", "'" + slot.name + "' is used twice");
        std::string bone = Text(s, "bone", "", where);
        // A missing bone name arrives as an empty text. ReadBones refuses bones without a name, so
        // the lookup fails, and the message then says missing instead of unknown.
        slot.bone = data_->FindBone(bone);
        if (slot.bone < 0) Fail(where + ".bone", bone.empty() ? "missing" : "unknown bone '" + bone + "'");
        if (const json* c = Member(s, "color")) {
            if (!c->is_string()) Fail(where + ".color", "must be a string");
            slot.color = ParseColor(c->get<std::string>(), true, where + ".color");
        }
        if (const json* c = Member(s, "dark")) {
            if (!c->is_string()) Fail(where + ".dark", "must be a string");
            // The dark colour is kept in the slot even though drawing with it is reported as
            // unsupported.
            slot.darkColor = ParseColor(c->get<std::string>(), false, where + ".dark");
            slot.hasDarkColor = true;
            Unsupported("two-colour tinting (drawn with the light colour only)");
        }
        // Just the name is stored. Skins are read later, so it cannot be matched with an
        // attachment here, and a wrong name does not fail the load at this point.
        slot.attachmentName = Text(s, "attachment", "", where);
        std::string blend = Text(s, "blend", "normal", where);
        // The slot keeps Multiply or Screen as its blend although both are noted as drawn like
        // normal. In that branch a comma joins the assignment and the note into one statement, so
        // adding a line there needs braces.
        if (blend == "normal")
            slot.blend = SlotBlend::Normal;
        else if (blend == "additive")
            slot.blend = SlotBlend::Additive;
        else if (blend == "multiply" || blend == "screen")
            slot.blend = blend == "multiply" ? SlotBlend::Multiply : SlotBlend::Screen,
            Unsupported("multiply and screen blending (drawn as normal)");
        else
            Fail(where + ".blend", "unknown blend mode '" + blend + "'");
        data_->slots.push_back(std::move(slot));
    }
}

void Reader::ReadSkin(const json& skinMap, const std::string& skinName, const std::string& where) {
    if (data_->FindSkin(skinName)) Fail(where + ".name", "skin '" + skinName + "' is used twice");
    // The skin is built for the slot count known now, so the slots have to be complete before the
    // first skin is read.
    auto skin = std::make_unique<Skin>(skinName, int(data_->slots.size()));
    if (const json* bones = Member(skinMap, "bones")) {
        Array(*bones, where + ".bones");
        for (size_t i = 0; i < bones->size(); ++i) {
            const json& b = (*bones)[i];
            // An entry that is not a string gets -1 and fails in the same way as an unknown name.
            int bone = b.is_string() ? data_->FindBone(b.get<std::string>()) : -1;
            if (bone < 0) Fail(where + ".bones[" + std::to_string(i) + "]", "unknown bone");
            skin->bones.push_back(bone);
        }
    }
    // Names from the four constraint lists go into one list as plain text. They are not looked up
    // here, so a name without a constraint does not fail the load at this point.
    for (const char* kind : {"ik", "transform", "path", "physics"})
        if (const json* names = Member(skinMap, kind)) {
            Array(*names, where + "." + kind);
            for (size_t i = 0; i < names->size(); ++i)
                skin->constraints.push_back(Text((*names)[i], where + "." + kind + "[" + std::to_string(i) + "]"));
        }
    // The list takes over ownership, but the Skin object itself stays where it is, so raw remains
    // valid for filling it below and as defaultSkin. A skin without attachments is listed too,
    // because it is added before the early return.
    Skin* raw = skin.get();
    data_->skins.push_back(std::move(skin));
    if (skinName == "default") data_->defaultSkin = raw;
    const json* attachments = Member(skinMap, "attachments");
    if (!attachments) return;
    Object(*attachments, where + ".attachments");
    for (auto s = attachments->begin(); s != attachments->end(); ++s) {
        std::string slotWhere = where + ".attachments." + s.key();
        int slot = data_->FindSlot(s.key());
        if (slot < 0) Fail(slotWhere, "unknown slot '" + s.key() + "'");
        Object(s.value(), slotWhere);
        for (auto a = s.value().begin(); a != s.value().end(); ++a) {
            std::string attWhere = slotWhere + "." + a.key();
            // The key is how the skin finds the entry; "name" (the key when absent) is what the attachment is
            // called and what its picture's path defaults to.
            auto attachment = ReadAttachment(Object(a.value(), attWhere), slot, a.key(), attWhere);
            if (!attachment) continue;
            attachment->name = Text(a.value(), "name", a.key(), attWhere);
            // Stored under the skin key, which can differ from the attachment's name. Linked
            // meshes and deform timelines look an entry up by this key together with its slot.
            raw->SetAttachment(slot, a.key(), std::move(attachment));
        }
    }
}

// The loop over candidates is the outer one, so a match by path in the last atlas beats a match by
// name in the first. For one candidate, the atlas given first wins.
std::shared_ptr<const AtlasRegion> Reader::FindRegion(const std::string& path, const std::string& name,
                                                      const std::string& key, const std::string& where) {
    // By path first (what the format looks up), then by the attachment's name and its skin key, for atlases
    // packed under either.
    for (const std::string* candidate : {&path, &name, &key})
        for (const auto& atlas : atlases_)
            if (atlas)
                if (auto r = atlas->FindRegionShared(*candidate)) return r;
    if (o_.requireRegions) Fail(where, "picture '" + path + "' is in no atlas");
    // Without requireRegions a picture that is not found is no error: the attachment is built with
    // a null region.
    return nullptr;
}

// Fills vertices, and for weighted data also bones, from one flat array. The array does not say
// how many vertices it describes, so the caller has to pass the number: meshes take it from their
// uvs, the other kinds from vertexCount.
std::shared_ptr<VertexData> Reader::ReadVertices(const json& map, int vertexCount, const std::string& where) {
    const json* verticesValue = Member(map, "vertices");
    if (!verticesValue) Fail(where + ".vertices", "missing");
    const json& v = Array(*verticesValue, where + ".vertices");
    auto vd = std::make_shared<VertexData>();
    // Two floats, x and y, per vertex in either layout: 4 vertices give 8 even when the weighted
    // input holds many more numbers.
    vd->worldVerticesLength = vertexCount * 2;
    const std::string vw = where + ".vertices";
    // The element count alone tells the layouts apart. Exactly two numbers per vertex are plain x,
    // y pairs, and bones then stays empty; with another count the array is read as weighted.
    if (v.size() == size_t(vertexCount) * 2) {
        vd->vertices.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i)
            vd->vertices[i] = Number(v[i], vw) * o_.scale;
        return vd;
    }
    // Weighted: per vertex a bone count, then bone index, x, y, weight per bone.
    const int boneCount = int(data_->bones.size());
    // The vertex 2, 0, 10, 20, 0.5, 3, -5, 0, 0.5 at scale 1 adds 2, 0, 3 to bones and 10, 20,
    // 0.5, -5, 0, 0.5 to vertices. So bones holds a count followed by that many bone indices, and
    // vertices holds three floats for each index.
    size_t i = 0;
    for (int vertex = 0; vertex < vertexCount; ++vertex) {
        if (i >= v.size()) Fail(vw, "ends before vertex " + std::to_string(vertex));
        int n = Whole(v[i], 0, boneCount, vw + "[" + std::to_string(i) + "]");
        ++i;
        // i is at most v.size() here, so the subtraction cannot wrap. Testing the whole block of n
        // * 4 numbers at once lets the loop below read v[i] to v[i + 3] without further checks.
        if (v.size() - i < size_t(n) * 4) Fail(vw, "ends inside vertex " + std::to_string(vertex));
        vd->bones.push_back(n);
        for (int k = 0; k < n; ++k) {
            vd->bones.push_back(Whole(v[i], 0, boneCount - 1, vw + "[" + std::to_string(i) + "]"));
            vd->vertices.push_back(Number(v[i + 1], vw) * o_.scale);
            vd->vertices.push_back(Number(v[i + 2], vw) * o_.scale);
            // The weight is a share and not a distance, so it takes no scale. Whether the weights
            // of a vertex add up to 1 is not checked.
            vd->vertices.push_back(Number(v[i + 3], vw));
            i += 4;
        }
    }
    // Numbers left over mean that the array does not fit vertexCount, so the load fails instead of
    // dropping them.
    if (i != v.size()) Fail(vw, "has " + std::to_string(v.size() - i) + " numbers past the last vertex");
    return vd;
}

std::shared_ptr<Attachment> Reader::ReadAttachment(const json& map, int slot, const std::string& name,
                                                   const std::string& where) {
    // The type decides which members are read, and an entry without one is a region. Each branch
    // fills its own attachment class and returns it; a type that matches no branch reaches the
    // Fail at the end.
    std::string type = Text(map, "type", "region", where);
    if (Member(map, "sequence")) Unsupported("attachment sequences (the first picture is shown)");
    // The path falls back to this name and this name to the skin key, so an entry "head" with
    // neither member looks for the picture "head".
    std::string attName = Text(map, "name", name, where);
    // Shared by the attachment kinds. Without a color member the attachment keeps the colour it
    // was constructed with.
    auto readColor = [&](Attachment& a) {
        if (const json* c = Member(map, "color")) {
            if (!c->is_string()) Fail(where + ".color", "must be a string");
            a.color = ParseColor(c->get<std::string>(), true, where + ".color");
        }
    };
    if (type == "region") {
        auto r = std::make_shared<RegionAttachment>();
        r->path = Text(map, "path", attName, where);
        r->x = Number(map, "x", 0, where) * o_.scale;
        r->y = Number(map, "y", 0, where) * o_.scale;
        r->scaleX = Number(map, "scaleX", 1, where);
        r->scaleY = Number(map, "scaleY", 1, where);
        r->rotation = Number(map, "rotation", 0, where);
        // The default size of 32 is in file units and is scaled like a given one, so at scale 0.5
        // a region without a size becomes 16 by 16.
        r->width = Number(map, "width", 32, where) * o_.scale;
        r->height = Number(map, "height", 32, where) * o_.scale;
        readColor(*r);
        r->region = FindRegion(r->path, attName, name, where);
        // The call takes no arguments and works from the attachment's own fields, so placement,
        // size and region have to be set before it.
        r->UpdateRegion();
        return r;
    }
    if (type == "mesh" || type == "linkedmesh") {
        auto m = std::make_shared<MeshAttachment>();
        m->path = Text(map, "path", attName, where);
        readColor(*m);
        m->width = Number(map, "width", 0, where) * o_.scale;
        m->height = Number(map, "height", 0, where) * o_.scale;
        m->region = FindRegion(m->path, attName, name, where);
        // A linked mesh has its own picture, size and colour but takes vertices and topology from
        // its parent. Reading stops here for it, and ResolveLinkedMeshes does the rest from the
        // queued entry.
        if (type == "linkedmesh") {
            LinkedMesh link;
            link.mesh = m;
            link.skin = Text(map, "skin", "default", where);
            link.parent = Text(map, "parent", "", where);
            if (link.parent.empty()) Fail(where + ".parent", "missing");
            link.slot = slot;
            // "timelines" wins over "deform" when both are present, and with neither the flag is
            // true.
            link.inheritTimelines = Flag(map, "timelines", Flag(map, "deform", true, where), where);
            link.where = where;
            linked_.push_back(std::move(link));
            return m;
        }
        const json* uvsValue = Member(map, "uvs");
        if (!uvsValue) Fail(where + ".uvs", "missing");
        const json& uvs = Array(*uvsValue, where + ".uvs");
        if (uvs.size() % 2 != 0) Fail(where + ".uvs", "has an odd count");
        // Compared as size_t before the cast to int below. The uvs fix the vertex count for the
        // whole mesh, 8 numbers making 4 vertices, and the triangles, hull, edges and vertices
        // that follow are checked against it.
        if (uvs.size() / 2 > size_t(o_.maxVertices))
            Fail(where + ".uvs", "more than " + std::to_string(o_.maxVertices) + " vertices");
        const int vertexCount = int(uvs.size() / 2);
        auto topology = std::make_shared<MeshTopology>();
        topology->regionUVs.resize(uvs.size());
        for (size_t i = 0; i < uvs.size(); ++i)
            topology->regionUVs[i] = Number(uvs[i], where + ".uvs");
        const json* trianglesValue = Member(map, "triangles");
        if (!trianglesValue) Fail(where + ".triangles", "missing");
        const json& triangles = Array(*trianglesValue, where + ".triangles");
        if (triangles.size() % 3 != 0) Fail(where + ".triangles", "count is not a multiple of 3");
        // Allows six indices, which is two triangles, per permitted vertex: with maxVertices 100
        // up to 600 indices pass. The bound comes from the option and not from this mesh's own
        // vertex count.
        if (triangles.size() > size_t(o_.maxVertices) * 6) Fail(where + ".triangles", "too many");
        topology->triangles.resize(triangles.size());
        // An index is held to the range 0 to vertexCount - 1. Indices are stored in 16 bits, so
        // maxVertices must not be raised above 65536, or large indices would wrap in the cast.
        for (size_t i = 0; i < triangles.size(); ++i)
            topology->triangles[i] =
                uint16_t(Whole(triangles[i], 0, std::max(0, vertexCount - 1), where + ".triangles"));
        // With no vertices the upper bound above is clamped to 0, so index 0 would pass the range
        // check although there is no vertex 0. This test catches that case.
        if (vertexCount == 0 && !triangles.empty()) Fail(where + ".triangles", "refer to vertices the mesh lacks");
        // The file counts hull vertices while the topology counts floats, so a hull of 4 is stored
        // as 8. Without the member the length is 0.
        topology->hullLength = Whole(map, "hull", 0, 0, vertexCount, where) * 2;
        // Edge entries may reach vertexCount * 2 - 1, so they count in x, y floats and not in
        // vertices. A mesh with 4 vertices allows values 0 to 7 and at most 32 entries; one
        // without vertices allows no entries.
        if (const json* edges = Member(map, "edges")) {
            Array(*edges, where + ".edges");
            if (edges->size() > size_t(vertexCount) * 8) Fail(where + ".edges", "too many");
            for (const json& e : *edges)
                topology->edges.push_back(Whole(e, 0, std::max(0, vertexCount * 2 - 1), where + ".edges"));
        }
        m->vertexData = ReadVertices(map, vertexCount, where);
        // Vertex data draws on the key budget as well, at one key per 64 floats, so many large
        // meshes count towards the limit. 640 floats cost 10 keys, and fewer than 64 cost nothing.
        CountKeys(m->vertexData->vertices.size() / 64, where);
        m->topology = std::move(topology);
        // Needs the topology and region set above. A linked mesh, which returned earlier, gets
        // this call in ResolveLinkedMeshes once it has its parent's topology.
        m->UpdateRegion();
        return m;
    }
    if (type == "boundingbox" || type == "clipping") {
        // -1 lies outside the accepted range of 0 to maxVertices, so it can only come from the
        // default and marks the member as absent. ReadVertices cannot work the number out from the
        // array, which is why it is required.
        int vertexCount = Whole(map, "vertexCount", -1, 0, o_.maxVertices, where);
        if (vertexCount < 0) Fail(where + ".vertexCount", "missing");
        std::shared_ptr<VertexAttachment> va;
        if (type == "clipping") {
            auto c = std::make_shared<ClippingAttachment>();
            std::string end = Text(map, "end", "", where);
            if (!end.empty()) {
                // The end slot is stored as an index, which works because the slots were read
                // before the skins. Without an end member endSlot keeps its initial value.
                c->endSlot = data_->FindSlot(end);
                if (c->endSlot < 0) Fail(where + ".end", "unknown slot '" + end + "'");
            }
            va = c;
        } else {
            va = std::make_shared<BoundingBoxAttachment>();
        }
        va->vertexData = ReadVertices(map, vertexCount, where);
        readColor(*va);
        return va;
    }
    if (type == "point") {
        auto p = std::make_shared<PointAttachment>();
        p->x = Number(map, "x", 0, where) * o_.scale;
        p->y = Number(map, "y", 0, where) * o_.scale;
        p->rotation = Number(map, "rotation", 0, where);
        readColor(*p);
        return p;
    }
    if (type == "path") {
        auto p = std::make_shared<PathAttachment>();
        int vertexCount = Whole(map, "vertexCount", -1, 0, o_.maxVertices, where);
        if (vertexCount < 0) Fail(where + ".vertexCount", "missing");
        p->closed = Flag(map, "closed", false, where);
        p->constantSpeed = Flag(map, "constantSpeed", true, where);
        p->vertexData = ReadVertices(map, vertexCount, where);
        // Three vertices make one curve, so 12 vertices give 4 curves, and Array is then given 5
        // as the bound for the lengths. The lengths are distances and take the import scale.
        const size_t curves = size_t(vertexCount) / 3;
        if (const json* lengths = Member(map, "lengths")) {
            Array(*lengths, where + ".lengths", curves + 1);
            for (size_t i = 0; i < lengths->size(); ++i)
                p->lengths.push_back(Number((*lengths)[i], where + ".lengths") * o_.scale);
        }
        readColor(*p);
        return p;
    }
    // Fail does not return, which is why the function can end here without a value.
    Fail(where + ".type", "unknown attachment type '" + type + "'");
}

void Reader::ResolveLinkedMeshes() {
    // Takes the queue in the order the meshes were read. The parent may be in another skin, but it
    // is looked up in the linked mesh's own slot and by its skin key.
    for (LinkedMesh& link : linked_) {
        const Skin* skin = data_->FindSkin(link.skin);
        if (!skin) Fail(link.where + ".skin", "unknown skin '" + link.skin + "'");
        const auto* parent = skin->Find(link.slot, link.parent);
        // The type test is what makes the static_pointer_cast below valid, since that cast checks
        // nothing itself.
        if (!parent || (*parent)->type() != AttachmentType::Mesh)
            Fail(link.where + ".parent", "no mesh '" + link.parent + "' in skin '" + link.skin + "'");
        auto parentMesh = std::static_pointer_cast<const MeshAttachment>(*parent);
        // A parent that is itself linked is replaced by the mesh it took its data from: with B
        // linked to A and C linked to B, C gets A. B must have been resolved before C; if it is
        // still waiting, it has no topology yet and the test below fails the load.
        if (parentMesh->isLinked()) parentMesh = parentMesh->parentMesh;
        if (!parentMesh || !parentMesh->topology)
            Fail(link.where + ".parent", "mesh '" + link.parent + "' is itself unresolved");
        MeshAttachment& m = *link.mesh;
        m.parentMesh = parentMesh;
        // Shared and not copied: parent and linked mesh point at the same vertex data and the same
        // topology, so a change made through one shows in the other.
        m.vertexData = parentMesh->vertexData;
        m.topology = parentMesh->topology;
        // A pointer that owns nothing. When the mesh inherits timelines, it points at the
        // attachment its parent points at; otherwise it points at the mesh itself.
        m.timelineAttachment = link.inheritTimelines ? parentMesh->timelineAttachment : &m;
        m.UpdateRegion();
    }
    linked_.clear();
}

void Reader::ReadEvents(const json& root) {
    const json* events = Member(root, "events");
    if (!events) return;
    Object(*events, "events");
    for (auto it = events->begin(); it != events->end(); ++it) {
        std::string where = "events." + it.key();
        const json& e = Object(it.value(), where);
        SkeletonEventData ev;
        ev.name = it.key();
        // The bounds are the full int range, so they reject just the numbers an int cannot hold.
        // The values read here become the defaults for event keys that leave them out, as
        // ReadEventTimeline shows.
        ev.intValue = Whole(e, "int", 0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), where);
        ev.floatValue = Number(e, "float", 0, where);
        ev.stringValue = Text(e, "string", "", where);
        ev.audioPath = Text(e, "audio", "", where);
        ev.volume = Number(e, "volume", 1, where);
        ev.balance = Number(e, "balance", 0, where);
        data_->events.push_back(std::move(ev));
    }
}

// Shared by the bone, slot and constraint timelines. A key is added to out first and its curve is
// set afterwards, because SetStepped and SetBezier take no index and so concern the frame just
// added. out must have been made with as many channels as the reader passed in yields, or values
// and controls would not line up.
void Reader::ReadCurveKeys(const json& framesValue, const std::string& where, const KeyChannels& channels,
                           CurveFrames& out, Animation& animation, const KeyVisitor& visit) {
    const json& frames = Array(framesValue, where);
    CountKeys(frames.size(), where);
    const int count = out.channels();
    // Minus infinity lets a first key with a negative time pass the order test, so that the next
    // test reports it as negative and not as going back in time.
    float lastTime = -std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < frames.size(); ++i) {
        std::string keyWhere = where + "[" + std::to_string(i) + "]";
        const json& key = Object(frames[i], keyWhere);
        float time = Number(key, "time", 0, keyWhere);
        if (time < lastTime) Fail(keyWhere + ".time", "goes back in time");
        if (time < 0) Fail(keyWhere + ".time", "is negative");
        lastTime = time;
        float values[kMaxChannels];
        channels(key, keyWhere, values);
        out.AddFrame(time, values);
        if (visit) visit(key, keyWhere);
        // The animation lasts as long as its latest key. The other timeline readers raise duration
        // in the same way, so their order does not matter for it.
        animation.duration = std::max(animation.duration, time);
        const json* curve = Member(key, "curve");
        // A curve describes the way to the next key, so on the last key it is skipped without
        // being checked.
        if (!curve || i + 1 == frames.size()) continue;
        const json& next = Object(frames[i + 1], where + "[" + std::to_string(i + 1) + "]");
        float nextTime = Number(next, "time", 0, keyWhere), nextValues[kMaxChannels];
        // The values of the next key are read ahead because the curve ends at them. They are read
        // once more as that key's own when the loop reaches it.
        channels(next, keyWhere, nextValues);
        if (curve->is_string()) {
            if (curve->get<std::string>() == "stepped")
                out.SetStepped();
            else if (curve->get<std::string>() != "linear")
                Fail(keyWhere + ".curve", "unknown curve");
        } else if (curve->is_array()) {
            // Four numbers per channel: time and value of the first control point, then time and
            // value of the second. A translate key with x and y therefore needs 8.
            if (curve->size() != size_t(count) * 4)
                Fail(keyWhere + ".curve", "needs " + std::to_string(count * 4) + " numbers");
            float controls[kMaxChannels * 4];
            for (size_t c = 0; c < curve->size(); ++c)
                controls[c] = Number((*curve)[c], keyWhere + ".curve");
            // Control values are in the keyed units (scaled like the values); times are seconds.
            for (int c = 0; c < count; ++c)
                controls[c * 4 + 1] *= channels.scale[c], controls[c * 4 + 3] *= channels.scale[c];
            out.SetBezier(controls, nextTime, nextValues);
        } else if (curve->is_number()) { // older files: cx1 in "curve", cy1, cx2, cy2 in c2..c4, all 0..1
            float n[4] = {Number(*curve, keyWhere + ".curve"), Number(key, "c2", 0, keyWhere),
                          Number(key, "c3", 1, keyWhere), Number(key, "c4", 1, keyWhere)};
            float controls[kMaxChannels * 4];
            // Turns the fractions into absolute times and values, one set per channel. From time
            // 1, value 10 to time 3, value 20, the numbers 0.25, 0, 0.75, 1 give the control
            // points (1.5, 10) and (2.5, 20). Both values are already scaled, so no scale is
            // applied here.
            for (int c = 0; c < count; ++c) {
                float v0 = values[c], v1 = nextValues[c];
                controls[c * 4 + 0] = time + n[0] * (nextTime - time);
                controls[c * 4 + 1] = v0 + n[1] * (v1 - v0);
                controls[c * 4 + 2] = time + n[2] * (nextTime - time);
                controls[c * 4 + 3] = v0 + n[3] * (v1 - v0);
            }
            out.SetBezier(controls, nextTime, nextValues);
        } else {
            Fail(keyWhere + ".curve", "must be \"stepped\" or an array of numbers");
        }
    }
}

Reader::KeyChannels Reader::NumberChannels(std::initializer_list<NumberChannel> list) const {
    // The list is copied in order, so the position in it is the channel index that defaultFrom
    // refers to. It may hold at most kMaxChannels entries, the size of both arrays; the loop does
    // not test for this.
    KeyChannels k;
    int i = 0;
    for (const NumberChannel& c : list) {
        k.numbers[size_t(i)] = c;
        k.scale[size_t(i)] = c.scale;
        ++i;
    }
    k.count = i;
    return k;
}

void Reader::KeyChannels::operator()(const json& key, const std::string& where, float* out) const {
    // Colour keys write their parts without gaps: r, g, b, then a if the light colour has one,
    // then the dark r, g, b. Mode 2 thus fills 7 floats and mode 3 fills 6. A colour has no
    // default here, so a key without it fails.
    if (color) {
        const bool two = color == 2 || color == 3;
        const bool alpha = color == 1 || color == 2;
        std::string light = Text(key, two ? "light" : "color", "", where);
        if (light.empty()) Fail(where + (two ? ".light" : ".color"), "missing");
        Color c = ParseColor(light, alpha, where);
        int n = 0;
        out[n++] = c.r, out[n++] = c.g, out[n++] = c.b;
        if (alpha) out[n++] = c.a;
        if (two) {
            std::string dark = Text(key, "dark", "", where);
            if (dark.empty()) Fail(where + ".dark", "missing");
            Color d = ParseColor(dark, false, where + ".dark");
            out[n++] = d.r, out[n++] = d.g, out[n++] = d.b;
        }
        return;
    }
    for (int c = 0; c < count; ++c) {
        const NumberChannel& ch = numbers[size_t(c)];
        // A borrowed value is divided by the scale of its own channel and multiplied by this one's
        // below, so channels with different scales still agree in file units. An absent mixY
        // beside mixX 0.25 becomes 0.25.
        float def = ch.defaultFrom >= 0 ? out[ch.defaultFrom] / numbers[size_t(ch.defaultFrom)].scale : ch.def;
        const json* v = Member(key, ch.key);
        // The alias is tried just when the main key is absent. A bad value is reported under the
        // main key in both cases.
        if (!v && ch.alias) v = Member(key, ch.alias);
        out[c] = (v ? Number(*v, where + "." + ch.key) : def) * ch.scale;
    }
}

void Reader::ReadCurveTimeline(const json& framesValue, TimelineKind kind, int target, const std::string& where,
                               Animation& animation) {
    const json& frames = Array(framesValue, where);
    // An empty list leaves no timeline behind, so a curve timeline stored by this method has at
    // least one frame.
    if (frames.empty()) return;
    const float s = o_.scale;
    KeyChannels channels;
    // Picks how a key is read for each kind. Translations take the import scale; rotation, scale
    // and shear do not. An omitted number counts as 1 for the scale kinds and as 0 otherwise, so a
    // scale key with just x 2 reads y as 1.
    switch (kind) {
    case TimelineKind::Rotate:
        // In order: key, default, scale, no channel to borrow from (-1), and "angle" as the other
        // accepted spelling of the key.
        channels = NumberChannels({{"value", 0, 1, -1, "angle"}});
        break;
    case TimelineKind::Translate:
        channels = NumberChannels({{"x", 0, s}, {"y", 0, s}});
        break;
    case TimelineKind::TranslateX:
    case TimelineKind::TranslateY:
        channels = NumberChannels({{"value", 0, s}});
        break;
    case TimelineKind::Scale:
        channels = NumberChannels({{"x", 1}, {"y", 1}});
        break;
    case TimelineKind::ScaleX:
    case TimelineKind::ScaleY:
        channels = NumberChannels({{"value", 1}});
        break;
    case TimelineKind::Shear:
        channels = NumberChannels({{"x", 0}, {"y", 0}});
        break;
    case TimelineKind::ShearX:
    case TimelineKind::ShearY:
    case TimelineKind::Alpha:
        channels = NumberChannels({{"value", 0}});
        break;
    case TimelineKind::Rgba:
        channels.color = 1, channels.count = 4;
        break;
    case TimelineKind::Rgb:
        channels.color = 4, channels.count = 3;
        break;
    case TimelineKind::Rgba2:
        channels.color = 2, channels.count = 7;
        break;
    case TimelineKind::Rgb2:
        channels.color = 3, channels.count = 6;
        break;
    }
    // The frames get their channel count from the choice above, and ReadCurveKeys asks them for it
    // again when it checks the length of array curves.
    CurveTimeline timeline{kind, target, CurveFrames(channels.count)};
    ReadCurveKeys(frames, where, channels, timeline.frames, animation);
    animation.curves.push_back(std::move(timeline));
}

void Reader::ReadDeform(const json& framesValue, int slot, const VertexAttachment& attachment, const std::string& where,
                        Animation& animation) {
    const json& frames = Array(framesValue, where);
    // Nothing is stored for an empty list or for an attachment without vertex data, whose deform
    // length would be unknown.
    if (frames.empty() || !attachment.vertexData) return;
    const int length = attachment.vertexData->deformLength();
    // A deform key can carry a float for each part of a mesh, so every full 64 floats over all
    // frames count as one more key: 10 frames of 128 floats cost 10 + 20 = 30.
    CountKeys(frames.size() + frames.size() * size_t(length) / 64, where);
    DeformTimeline timeline;
    timeline.slot = slot;
    // A plain pointer to the attachment held by the skin, so that attachment has to stay alive as
    // long as the timeline is used.
    timeline.attachment = &attachment;
    timeline.deformLength = length;
    timeline.offsets.reserve(frames.size() * size_t(length));
    float lastTime = -1;
    for (size_t i = 0; i < frames.size(); ++i) {
        std::string keyWhere = where + "[" + std::to_string(i) + "]";
        const json& key = Object(frames[i], keyWhere);
        float time = KeyTime(key, lastTime, keyWhere);
        size_t base = timeline.offsets.size();
        // Each key owns deformLength consecutive floats from base onwards. They start at 0, so a
        // key without vertices means no deformation, and floats the key does not list stay at 0.
        timeline.offsets.resize(base + size_t(length), 0.0f);
        if (const json* v = Member(key, "vertices")) {
            Array(*v, keyWhere + ".vertices");
            // offset tells where the listed values begin within the key. With length 8, offset 2
            // and 4 values, floats 2 to 5 are set. It is held to at most length, so length -
            // offset below cannot be negative.
            int offset = Whole(key, "offset", 0, 0, length, keyWhere);
            if (v->size() > size_t(length - offset)) Fail(keyWhere + ".vertices", "run past the attachment's vertices");
            for (size_t k = 0; k < v->size(); ++k)
                timeline.offsets[base + size_t(offset) + k] = Number((*v)[k], keyWhere + ".vertices") * o_.scale;
        }
        // The curve value is the key's index, so the evaluated value is index + fraction to the next key.
        float index = float(i);
        timeline.frames.AddFrame(time, &index);
        animation.duration = std::max(animation.duration, time);
        const json* curve = Member(key, "curve");
        if (!curve || i + 1 == frames.size()) continue;
        float nextTime = Number(Object(frames[i + 1], keyWhere), "time", 0, keyWhere), nextIndex = index + 1;
        if (curve->is_string()) {
            if (curve->get<std::string>() == "stepped") timeline.frames.SetStepped();
        } else if (curve->is_array()) {
            if (curve->size() != 4) Fail(keyWhere + ".curve", "needs 4 numbers");
            float c[4];
            for (size_t k = 0; k < 4; ++k)
                c[k] = Number((*curve)[k], keyWhere + ".curve");
            // The file gives control values relative to this key, and adding the index moves them
            // onto the timeline's own values. On key 3 a value of 0.25 becomes 3.25; the times are
            // already in seconds.
            c[1] += index, c[3] += index;
            timeline.frames.SetBezier(c, nextTime, &nextIndex);
        } else if (curve->is_number()) {
            // The form with a single number: the first control time is in curve and the rest in c2
            // to c4, with times as fractions of the gap to the next key. From time 1 to time 3, a
            // fraction of 0.25 becomes 1.5.
            float c[4] = {time + Number(*curve, keyWhere) * (nextTime - time), index + Number(key, "c2", 0, keyWhere),
                          time + Number(key, "c3", 1, keyWhere) * (nextTime - time),
                          index + Number(key, "c4", 1, keyWhere)};
            timeline.frames.SetBezier(c, nextTime, &nextIndex);
        } else {
            Fail(keyWhere + ".curve", "must be \"stepped\" or an array of numbers");
        }
    }
    animation.deforms.push_back(std::move(timeline));
}

float Reader::KeyTime(const json& key, float& lastTime, const std::string& where) {
    float time = Number(key, "time", 0, where);
    // Equal times pass. Callers start lastTime at -1, below the first valid time of 0, and the
    // second test catches values such as -0.5 that lie between the two.
    if (time < lastTime || time < 0) Fail(where + ".time", "goes back in time");
    lastTime = time;
    return time;
}

void Reader::ReadAnimation(const json& mapValue, const std::string& name, const std::string& where) {
    const json& map = Object(mapValue, where);
    auto animation = std::make_unique<Animation>();
    animation->name = name;
    if (const json* bones = Member(map, "bones")) ReadBoneTimelines(*bones, where + ".bones", *animation);
    if (const json* slots = Member(map, "slots")) ReadSlotTimelines(*slots, where + ".slots", *animation);
    // Deform keys: "attachments" (4.2) holds {skin: {slot: {attachment: {deform: [...]}}}}; "deform" (4.0,
    // 4.1) holds {skin: {slot: {attachment: [...]}}}.
    if (const json* a = Member(map, "attachments")) ReadDeformTimelines(*a, where + ".attachments", true, *animation);
    if (const json* d = Member(map, "deform")) ReadDeformTimelines(*d, where + ".deform", false, *animation);
    const json* drawOrder = Member(map, "drawOrder");
    // The spelling draworder is tried just when drawOrder is absent. Messages name drawOrder for
    // both.
    if (!drawOrder) drawOrder = Member(map, "draworder");
    if (drawOrder) ReadDrawOrderTimeline(*drawOrder, where + ".drawOrder", *animation);
    if (const json* events = Member(map, "events")) ReadEventTimeline(*events, where + ".events", *animation);
    ReadConstraintTimelines(map, where, *animation);
    // One flag per bone, set when the animation has a rotate timeline for it. The kind is tested
    // before the index is used because target is a bone index just for the bone kinds; for a slot
    // timeline it is a slot index and could lie past the end of this list.
    animation->rotatedBones.assign(data_->bones.size(), 0);
    for (const CurveTimeline& t : animation->curves)
        if (t.kind == TimelineKind::Rotate) animation->rotatedBones[size_t(t.target)] = 1;
    data_->animations.push_back(std::move(animation));
}

void Reader::ReadBoneTimelines(const json& bones, const std::string& where, Animation& animation) {
    // The timeline names a bone may have, each with the kind that ReadCurveTimeline needs to
    // choose its channels. A new curve timeline for bones needs an entry here and a case there.
    static const std::pair<const char*, TimelineKind> kinds[] = {
        {"rotate", TimelineKind::Rotate},         {"translate", TimelineKind::Translate},
        {"translatex", TimelineKind::TranslateX}, {"translatey", TimelineKind::TranslateY},
        {"scale", TimelineKind::Scale},           {"scalex", TimelineKind::ScaleX},
        {"scaley", TimelineKind::ScaleY},         {"shear", TimelineKind::Shear},
        {"shearx", TimelineKind::ShearX},         {"sheary", TimelineKind::ShearY}};
    Object(bones, where);
    for (auto b = bones.begin(); b != bones.end(); ++b) {
        std::string boneWhere = where + "." + b.key();
        int bone = data_->FindBone(b.key());
        if (bone < 0) Fail(boneWhere, "unknown bone '" + b.key() + "'");
        Object(b.value(), boneWhere);
        for (auto t = b.value().begin(); t != b.value().end(); ++t) {
            bool known = false;
            for (const auto& [key, kind] : kinds)
                if (t.key() == key) {
                    ReadCurveTimeline(t.value(), kind, bone, boneWhere + "." + t.key(), animation);
                    known = true;
                }
            if (known) continue;
            // A name outside the table fails the load, so a misspelt timeline is not passed over
            // in silence. inherit is the exception: it is noted as unsupported and its keys are
            // skipped.
            if (t.key() != "inherit") Fail(boneWhere + "." + t.key(), "unknown bone timeline");
            Unsupported("inherit timelines");
        }
    }
}

void Reader::ReadSlotTimelines(const json& slots, const std::string& where, Animation& animation) {
    Object(slots, where);
    for (auto s = slots.begin(); s != slots.end(); ++s) {
        std::string slotWhere = where + "." + s.key();
        int slot = data_->FindSlot(s.key());
        if (slot < 0) Fail(slotWhere, "unknown slot '" + s.key() + "'");
        Object(s.value(), slotWhere);
        for (auto t = s.value().begin(); t != s.value().end(); ++t) {
            // Some kinds have two spellings: rgba and color both give Rgba, rgba2 and twoColor
            // both give Rgba2. A sequence timeline has to be an array but its keys are not read,
            // and an unknown name fails.
            std::string tw = slotWhere + "." + t.key();
            if (t.key() == "attachment") {
                ReadAttachmentTimeline(t.value(), slot, tw, animation);
            } else if (t.key() == "rgba" || t.key() == "color") {
                ReadCurveTimeline(t.value(), TimelineKind::Rgba, slot, tw, animation);
            } else if (t.key() == "rgb") {
                ReadCurveTimeline(t.value(), TimelineKind::Rgb, slot, tw, animation);
            } else if (t.key() == "alpha") {
                ReadCurveTimeline(t.value(), TimelineKind::Alpha, slot, tw, animation);
            } else if (t.key() == "rgba2" || t.key() == "twoColor") {
                ReadCurveTimeline(t.value(), TimelineKind::Rgba2, slot, tw, animation);
            } else if (t.key() == "rgb2") {
                ReadCurveTimeline(t.value(), TimelineKind::Rgb2, slot, tw, animation);
            } else if (t.key() == "sequence") {
                Array(t.value(), tw);
                Unsupported("sequence timelines");
            } else {
                Fail(tw, "unknown slot timeline");
            }
        }
    }
}

void Reader::ReadAttachmentTimeline(const json& framesValue, int slot, const std::string& where, Animation& animation) {
    const json& frames = Array(framesValue, where);
    CountKeys(frames.size(), where);
    // times, names and hasName grow together by one entry per key, so one index fits all three.
    AttachmentTimeline timeline;
    timeline.slot = slot;
    float lastTime = -1;
    for (size_t i = 0; i < frames.size(); ++i) {
        std::string kw = where + "[" + std::to_string(i) + "]";
        const json& key = Object(frames[i], kw);
        float time = KeyTime(key, lastTime, kw);
        const json* n = Member(key, "name");
        if (n && !n->is_string()) Fail(kw + ".name", "must be a string or null");
        timeline.times.push_back(time);
        timeline.names.push_back(n ? n->get<std::string>() : std::string());
        // Tells a key without a name apart from a key whose name is an empty text, since names
        // holds an empty string for both.
        timeline.hasName.push_back(n ? 1 : 0);
        animation.duration = std::max(animation.duration, time);
    }
    if (!timeline.times.empty()) animation.attachments.push_back(std::move(timeline));
}

void Reader::ReadDeformTimelines(const json& bySkin, const std::string& where, bool nested, Animation& animation) {
    Object(bySkin, where);
    for (auto sk = bySkin.begin(); sk != bySkin.end(); ++sk) {
        const Skin* skin = data_->FindSkin(sk.key());
        if (!skin) Fail(where + "." + sk.key(), "unknown skin '" + sk.key() + "'");
        Object(sk.value(), where + "." + sk.key());
        for (auto s = sk.value().begin(); s != sk.value().end(); ++s) {
            std::string sw = where + "." + sk.key() + "." + s.key();
            int slot = data_->FindSlot(s.key());
            if (slot < 0) Fail(sw, "unknown slot '" + s.key() + "'");
            Object(s.value(), sw);
            for (auto a = s.value().begin(); a != s.value().end(); ++a) {
                std::string aw = sw + "." + a.key();
                // Looked up by slot and skin key in the skin that the file names for these keys.
                // Skins are complete by now, linked meshes included, so a failed lookup means a
                // wrong name.
                const auto* attachment = skin->Find(slot, a.key());
                if (!attachment) Fail(aw, "unknown attachment '" + a.key() + "'");
                // In the flat layout the attachment's value is the key list itself. In the nested
                // one the list sits one level down under deform, and the place used in messages
                // grows by the same step.
                const json* frames = &a.value();
                if (nested) {
                    Object(a.value(), aw);
                    frames = Member(a.value(), "deform");
                    aw += ".deform";
                    if (Member(a.value(), "sequence")) Unsupported("sequence timelines");
                    if (!frames) continue; // only a sequence timeline
                }
                // The static_cast below checks nothing itself, so the types let through here are
                // the ones that may be treated as a VertexAttachment. The list must stay in step
                // with that cast.
                AttachmentType type = (*attachment)->type();
                if (type != AttachmentType::Mesh && type != AttachmentType::Clipping &&
                    type != AttachmentType::BoundingBox)
                    Fail(aw, "attachment '" + a.key() + "' has no vertices to deform");
                ReadDeform(*frames, slot, static_cast<const VertexAttachment&>(**attachment), aw, animation);
            }
        }
    }
}

std::vector<int> Reader::ReadDrawOrderKey(const json& key, const std::string& where) {
    const json* offsets = Member(key, "offsets");
    // Without an offsets member the result is an empty vector. A list that is present but empty
    // goes on and gives the setup order written out as 0, 1, 2 and so on.
    if (!offsets) return {};
    const int slotCount = int(data_->slots.size());
    Array(*offsets, where + ".offsets");
    if (offsets->size() > size_t(slotCount)) Fail(where + ".offsets", "more entries than slots");
    // Listed slots move by their offset; the others keep their setup order in the places left.
    std::vector<int> order(size_t(slotCount), -1);
    // Indexed by slot, while order is indexed by place in the draw order and holds slots, with -1
    // for a place still free.
    std::vector<uint8_t> moved(size_t(slotCount), 0);
    int lastSlot = -1;
    for (size_t k = 0; k < offsets->size(); ++k) {
        std::string ow = where + ".offsets[" + std::to_string(k) + "]";
        const json& entry = Object((*offsets)[k], ow);
        std::string slotName = Text(entry, "slot", "", ow);
        int slot = data_->FindSlot(slotName);
        if (slot < 0) Fail(ow + ".slot", "unknown slot '" + slotName + "'");
        // Strictly rising slots also mean that no slot is listed twice, which the filling step at
        // the end depends on.
        if (slot <= lastSlot) Fail(ow + ".slot", "slots must be listed in setup order");
        lastSlot = slot;
        // The offset counts from the slot's setup place, so slot 0 with offset 2 goes to place 2.
        // A place outside the list or already taken by an earlier entry fails the load.
        int to = slot + Whole(entry, "offset", 0, -slotCount, slotCount, ow);
        if (to < 0 || to >= slotCount || order[size_t(to)] >= 0)
            Fail(ow + ".offset", "moves the slot out of the order");
        order[size_t(to)] = slot;
        moved[size_t(slot)] = 1;
    }
    int next = 0;
    // With slots 0 to 4 and slot 0 moved to place 2, slots 1, 2, 3 and 4 go to places 0, 1, 3 and
    // 4, so order becomes 1, 2, 0, 3, 4. next cannot run off the end: the listed slots are
    // distinct and hold one place each, so there are as many free places as slots left.
    for (int s = 0; s < slotCount; ++s) {
        if (moved[size_t(s)]) continue;
        while (order[size_t(next)] >= 0)
            ++next;
        order[size_t(next)] = s;
    }
    return order;
}

void Reader::ReadDrawOrderTimeline(const json& framesValue, const std::string& where, Animation& animation) {
    const json& frames = Array(framesValue, where);
    // A draw order key can store an entry for every slot, so it costs more when there are many: 10
    // keys with 40 slots cost 10 * (1 + 2) = 30.
    CountKeys(frames.size() * (1 + data_->slots.size() / 16), where);
    float lastTime = -1;
    for (size_t i = 0; i < frames.size(); ++i) {
        std::string kw = where + "[" + std::to_string(i) + "]";
        const json& key = Object(frames[i], kw);
        float time = KeyTime(key, lastTime, kw);
        animation.drawOrder.times.push_back(time);
        animation.drawOrder.orders.push_back(ReadDrawOrderKey(key, kw));
        animation.duration = std::max(animation.duration, time);
    }
}

void Reader::ReadEventTimeline(const json& framesValue, const std::string& where, Animation& animation) {
    const json& frames = Array(framesValue, where);
    CountKeys(frames.size(), where);
    float lastTime = -1;
    for (size_t i = 0; i < frames.size(); ++i) {
        std::string kw = where + "[" + std::to_string(i) + "]";
        const json& key = Object(frames[i], kw);
        SkeletonEvent ev;
        ev.time = KeyTime(key, lastTime, kw);
        std::string eventName = Text(key, "name", "", kw);
        // Events are declared in their own section, which Read handles before the animations. A
        // key may not introduce a new one.
        ev.data = data_->FindEvent(eventName);
        if (!ev.data) Fail(kw + ".name", "unknown event '" + eventName + "'");
        // Members that the key leaves out take the value from the event's declaration: an event
        // declared with int 5 is read as 5 here unless the key has its own int.
        ev.intValue =
            Whole(key, "int", ev.data->intValue, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), kw);
        ev.floatValue = Number(key, "float", ev.data->floatValue, kw);
        ev.stringValue = Text(key, "string", ev.data->stringValue, kw);
        ev.volume = Number(key, "volume", ev.data->volume, kw);
        ev.balance = Number(key, "balance", ev.data->balance, kw);
        animation.events.events.push_back(std::move(ev));
        // ev has been moved from by now, so the time is taken from lastTime, which KeyTime has
        // just set to this key's time.
        animation.duration = std::max(animation.duration, lastTime);
    }
}

// ---- constraints ----

template <class Data>
void Reader::ReadConstraints(const json& list, const char* kind, std::vector<Data>& out,
                             void (Reader::*readOne)(const json&, const std::string&, Data&)) {
    // The constraint lists have no limit of their own and use the one for bones.
    Array(list, kind, size_t(o_.maxBones));
    for (size_t i = 0; i < list.size(); ++i) {
        std::string where = std::string(kind) + "[" + std::to_string(i) + "]";
        const json& map = Object(list[i], where);
        // Fields that the readers leave alone keep the values Data is constructed with, and
        // ReadPath relies on this for its default modes. Passing readOne as a member pointer lets
        // this one loop serve the four kinds.
        Data d;
        ReadConstraintBase(map, where, d);
        (this->*readOne)(map, where, d);
        out.push_back(std::move(d));
    }
}

void Reader::ReadConstraintBase(const json& map, const std::string& where, ConstraintData& out) {
    out.name = Text(map, "name", "", where);
    if (out.name.empty()) Fail(where + ".name", "missing");
    // Accepts 0 to 1048576. The number is stored as given; gaps and equal orders are not rejected
    // here.
    out.order = Whole(map, "order", 0, 0, 1 << 20, where);
    out.skinRequired = Flag(map, "skin", false, where);
}

int Reader::ReadBoneName(const json& map, const char* key, const std::string& where) {
    std::string name = Text(map, key, "", where);
    // An absent key ends in the same failed lookup as a wrong name, and the message tells the two
    // apart.
    int bone = data_->FindBone(name);
    if (bone < 0) Fail(where + "." + key, name.empty() ? "missing" : "unknown bone '" + name + "'");
    return bone;
}

std::vector<int> Reader::ReadBoneList(const json& map, const std::string& where) {
    const json* bones = Member(map, "bones");
    if (!bones) Fail(where + ".bones", "missing");
    Array(*bones, where + ".bones", size_t(o_.maxBones));
    std::vector<int> out;
    for (size_t i = 0; i < bones->size(); ++i) {
        std::string w = where + ".bones[" + std::to_string(i) + "]";
        int bone = data_->FindBone(Text((*bones)[i], w));
        if (bone < 0) Fail(w, "unknown bone");
        out.push_back(bone);
    }
    // An empty list is refused, so the readers that call this can count on at least one bone. The
    // bones keep the order of the file, which ReadIk needs to tell the first bone of a chain from
    // the second.
    if (out.empty()) Fail(where + ".bones", "is empty");
    return out;
}

void Reader::ReadIk(const json& map, const std::string& where, IkConstraintData& d) {
    d.bones = ReadBoneList(map, where);
    if (d.bones.size() > 2) Fail(where + ".bones", "an IK chain has one or two bones");
    // The second bone must be a direct child, so a grandchild is refused as well. The size is
    // tested first because bones[1] exists just in a chain of two.
    if (d.bones.size() == 2 && data_->bones[size_t(d.bones[1])].parent != d.bones[0])
        Fail(where + ".bones", "the second bone must be a child of the first");
    d.target = ReadBoneName(map, "target", where);
    d.mix = Number(map, "mix", 1, where);
    // Softness takes the import scale here and again in ReadIkTimeline, so setup value and keys
    // stay in the same units. mix is left as it is in both places.
    d.softness = Number(map, "softness", 0, where) * o_.scale;
    d.bendDirection = Flag(map, "bendPositive", true, where) ? 1 : -1;
    d.compress = Flag(map, "compress", false, where);
    d.stretch = Flag(map, "stretch", false, where);
    d.uniform = Flag(map, "uniform", false, where);
}

void Reader::ReadTransform(const json& map, const std::string& where, TransformConstraintData& d) {
    d.bones = ReadBoneList(map, where);
    d.target = ReadBoneName(map, "target", where);
    d.local = Flag(map, "local", false, where);
    d.relative = Flag(map, "relative", false, where);
    d.offsetRotation = Number(map, "rotation", 0, where);
    // x and y are the offsets that take the import scale; the rotation, scale and shear offsets
    // are stored as the file gives them.
    d.offsetX = Number(map, "x", 0, where) * o_.scale;
    d.offsetY = Number(map, "y", 0, where) * o_.scale;
    d.offsetScaleX = Number(map, "scaleX", 0, where);
    d.offsetScaleY = Number(map, "scaleY", 0, where);
    d.offsetShearY = Number(map, "shearY", 0, where);
    d.mixRotate = Number(map, "mixRotate", 1, where);
    d.mixX = Number(map, "mixX", 1, where);
    // An absent mixY follows mixX, and mixScaleY follows mixScaleX, so mixX 0.5 alone gives 0.5
    // for both axes. mixX has to be read first for this. The transform and path mix timelines
    // apply the same rule to their keys.
    d.mixY = Number(map, "mixY", d.mixX, where);
    d.mixScaleX = Number(map, "mixScaleX", 1, where);
    d.mixScaleY = Number(map, "mixScaleY", d.mixScaleX, where);
    d.mixShearY = Number(map, "mixShearY", 1, where);
}

void Reader::ReadPath(const json& map, const std::string& where, PathConstraintData& d) {
    d.bones = ReadBoneList(map, where);
    std::string target = Text(map, "target", "", where);
    d.targetSlot = data_->FindSlot(target);
    if (d.targetSlot < 0) Fail(where + ".target", "unknown slot '" + target + "'");
    std::string position = Text(map, "positionMode", "percent", where);
    // "percent" is accepted without an assignment, so it relies on being the initial value of
    // positionMode. rotateMode treats "tangent" in the same way further down.
    if (position == "fixed")
        d.positionMode = PathPositionMode::Fixed;
    else if (position != "percent")
        Fail(where + ".positionMode", "unknown mode '" + position + "'");
    static const std::pair<const char*, PathSpacingMode> spacings[] = {{"length", PathSpacingMode::Length},
                                                                       {"fixed", PathSpacingMode::Fixed},
                                                                       {"percent", PathSpacingMode::Percent},
                                                                       {"proportional", PathSpacingMode::Proportional}};
    std::string spacing = Text(map, "spacingMode", "length", where);
    auto sp = std::find_if(std::begin(spacings), std::end(spacings), [&](const auto& p) { return spacing == p.first; });
    if (sp == std::end(spacings)) Fail(where + ".spacingMode", "unknown mode '" + spacing + "'");
    d.spacingMode = sp->second;
    std::string rotate = Text(map, "rotateMode", "tangent", where);
    if (rotate == "chain")
        d.rotateMode = PathRotateMode::Chain;
    else if (rotate == "chainScale")
        d.rotateMode = PathRotateMode::ChainScale;
    else if (rotate != "tangent")
        Fail(where + ".rotateMode", "unknown mode '" + rotate + "'");
    d.offsetRotation = Number(map, "rotation", 0, where);
    d.position = Number(map, "position", 0, where);
    // Position takes the import scale in fixed mode, and spacing takes it in length and fixed
    // mode; otherwise the number stays as it is. At scale 0.01 a fixed position of 200 becomes 2,
    // while a percent position of 0.5 stays 0.5. This is why the modes are read before these
    // numbers.
    if (d.positionMode == PathPositionMode::Fixed) d.position *= o_.scale;
    d.spacing = Number(map, "spacing", 0, where);
    if (d.spacingMode == PathSpacingMode::Length || d.spacingMode == PathSpacingMode::Fixed) d.spacing *= o_.scale;
    d.mixRotate = Number(map, "mixRotate", 1, where);
    d.mixX = Number(map, "mixX", 1, where);
    d.mixY = Number(map, "mixY", d.mixX, where);
}

void Reader::ReadPhysics(const json& map, const std::string& where, PhysicsConstraintData& d) {
    d.bone = ReadBoneName(map, "bone", where);
    d.x = Number(map, "x", 0, where);
    d.y = Number(map, "y", 0, where);
    d.rotate = Number(map, "rotate", 0, where);
    d.scaleX = Number(map, "scaleX", 0, where);
    d.shearX = Number(map, "shearX", 0, where);
    // The default of 5000 is in file units and is scaled like a given limit, so at scale 0.01 it
    // becomes 50.
    d.limit = Number(map, "limit", 5000, where) * o_.scale;
    const float fps = Number(map, "fps", 60, where);
    // Keeps zero and negative rates out of the division below; the negated form would refuse a
    // value that is not a number too. A rate of 60 gives a step of about 0.0167 seconds.
    if (!(fps > 0)) Fail(where + ".fps", "must be positive");
    d.step = 1.0 / double(fps);
    d.inertia = Number(map, "inertia", 1, where);
    d.strength = Number(map, "strength", 100, where);
    d.damping = Number(map, "damping", 1, where);
    const float mass = Number(map, "mass", 1, where);
    if (!(mass > 0)) Fail(where + ".mass", "must be positive");
    // The inverse is stored, so a mass of 4 becomes 0.25. The test above keeps zero out of this
    // division.
    d.massInverse = 1 / mass;
    d.wind = Number(map, "wind", 0, where);
    d.gravity = Number(map, "gravity", 0, where);
    d.mix = Number(map, "mix", 1, where);
    // Whichever of these flags are set, the note has the same text, so it is listed once. The
    // constraint keeps its own values read above.
    for (const char* global :
         {"inertiaGlobal", "strengthGlobal", "dampingGlobal", "massGlobal", "windGlobal", "gravityGlobal", "mixGlobal"})
        if (Flag(map, global, false, where)) Unsupported("physics settings shared through the skeleton-wide keys");
}

void Reader::ReadConstraintTimelines(const json& map, const std::string& where, Animation& animation) {
    // The four sections are keyed by constraint name. A timeline stores the index of the
    // constraint within the list of its own kind, so the same index can mean an IK or a path
    // constraint, and the property tells which list it belongs to.
    if (const json* ik = Member(map, "ik")) {
        Object(*ik, where + ".ik");
        for (auto it = ik->begin(); it != ik->end(); ++it) {
            int c = data_->FindIk(it.key());
            if (c < 0) Fail(where + ".ik." + it.key(), "unknown IK constraint '" + it.key() + "'");
            ReadIkTimeline(it.value(), c, where + ".ik." + it.key(), animation);
        }
    }
    if (const json* transform = Member(map, "transform")) {
        Object(*transform, where + ".transform");
        for (auto it = transform->begin(); it != transform->end(); ++it) {
            std::string w = where + ".transform." + it.key();
            int c = data_->FindTransform(it.key());
            if (c < 0) Fail(w, "unknown transform constraint '" + it.key() + "'");
            // One timeline carries all six mixes. Its property is that of channel 0, the rotation
            // mix, and the channels after it follow the list below. The last three initialisers
            // stay empty here.
            ConstraintTimeline t{ConstraintProperty::TransformRotate, c, CurveFrames(6), {}, {}, {}};
            ReadCurveKeys(it.value(), w,
                          NumberChannels({{"mixRotate", 1},
                                          {"mixX", 1},
                                          {"mixY", 0, 1, 1},
                                          {"mixScaleX", 1},
                                          {"mixScaleY", 0, 1, 3},
                                          {"mixShearY", 1}}),
                          t.frames, animation);
            // A constraint without keys gets no timeline. The path, IK and physics curve timelines
            // follow the same rule.
            if (t.frames.frameCount() > 0) animation.constraints.push_back(std::move(t));
        }
    }
    if (const json* path = Member(map, "path")) {
        Object(*path, where + ".path");
        for (auto it = path->begin(); it != path->end(); ++it) {
            std::string w = where + ".path." + it.key();
            int c = data_->FindPath(it.key());
            if (c < 0) Fail(w, "unknown path constraint '" + it.key() + "'");
            // The modes from the constraint's setup decide whether its keys are scaled, with the
            // same choices as in ReadPath. Otherwise a key and the setup value would be in
            // different units.
            const PathConstraintData& d = data_->pathConstraints[size_t(c)];
            Object(it.value(), w);
            for (auto t = it.value().begin(); t != it.value().end(); ++t) {
                const std::string tw = w + "." + t.key();
                // Starts out as a position timeline with one channel. The spacing branch changes
                // the property, and the mix branch changes the channel count as well.
                ConstraintTimeline timeline{ConstraintProperty::PathPosition, c, CurveFrames(1), {}, {}, {}};
                if (t.key() == "position") {
                    float s = d.positionMode == PathPositionMode::Fixed ? o_.scale : 1;
                    ReadCurveKeys(t.value(), tw, NumberChannels({{"value", 0, s}}), timeline.frames, animation);
                } else if (t.key() == "spacing") {
                    bool scaled = d.spacingMode == PathSpacingMode::Length || d.spacingMode == PathSpacingMode::Fixed;
                    timeline.first = ConstraintProperty::PathSpacing;
                    ReadCurveKeys(t.value(), tw, NumberChannels({{"value", 0, scaled ? o_.scale : 1}}), timeline.frames,
                                  animation);
                } else if (t.key() == "mix") {
                    timeline.first = ConstraintProperty::PathMixRotate;
                    // Replaced before the read, because ReadCurveKeys takes the channel count from
                    // the frames it is given. With 3 channels an array curve needs 12 numbers.
                    timeline.frames = CurveFrames(3);
                    ReadCurveKeys(t.value(), tw, NumberChannels({{"mixRotate", 1}, {"mixX", 1}, {"mixY", 0, 1, 1}}),
                                  timeline.frames, animation);
                } else {
                    Fail(tw, "unknown path timeline");
                }
                if (timeline.frames.frameCount() > 0) animation.constraints.push_back(std::move(timeline));
            }
        }
    }
    if (const json* physics = Member(map, "physics")) {
        Object(*physics, where + ".physics");
        for (auto it = physics->begin(); it != physics->end(); ++it) {
            std::string w = where + ".physics." + it.key();
            int c = -1; // "" keys every physics constraint
            // For an empty key the && skips the lookup, so c keeps -1 and is passed on as the
            // constraint index of the timelines.
            if (!it.key().empty() && (c = data_->FindPhysics(it.key())) < 0)
                Fail(w, "unknown physics constraint '" + it.key() + "'");
            ReadPhysicsTimelines(it.value(), c, w, animation);
        }
    }
}

void Reader::ReadIkTimeline(const json& frames, int constraint, const std::string& where, Animation& animation) {
    // Channel 0 is the mix and channel 1 the softness. The three switches are not part of the
    // curve: the visitor adds one entry of each per key, so the lists are as long as the frames
    // and share their index.
    ConstraintTimeline t{ConstraintProperty::IkMix, constraint, CurveFrames(2), {}, {}, {}};
    ReadCurveKeys(frames, where, NumberChannels({{"mix", 1}, {"softness", 0, o_.scale}}), t.frames, animation,
                  [&](const json& key, const std::string& w) {
                      t.bend.push_back(Flag(key, "bendPositive", true, w) ? 1 : -1);
                      t.compress.push_back(Flag(key, "compress", false, w) ? 1 : 0);
                      t.stretch.push_back(Flag(key, "stretch", false, w) ? 1 : 0);
                  });
    if (t.frames.frameCount() > 0) animation.constraints.push_back(std::move(t));
}

void Reader::ReadPhysicsTimelines(const json& byProperty, int constraint, const std::string& where,
                                  Animation& animation) {
    static const std::pair<const char*, ConstraintProperty> kinds[] = {
        {"inertia", ConstraintProperty::PhysicsInertia}, {"strength", ConstraintProperty::PhysicsStrength},
        {"damping", ConstraintProperty::PhysicsDamping}, {"mass", ConstraintProperty::PhysicsMass},
        {"wind", ConstraintProperty::PhysicsWind},       {"gravity", ConstraintProperty::PhysicsGravity},
        {"mix", ConstraintProperty::PhysicsMix}};
    Object(byProperty, where);
    for (auto t = byProperty.begin(); t != byProperty.end(); ++t) {
        const std::string tw = where + "." + t.key();
        if (t.key() == "reset") {
            // A reset key carries nothing but its time, so these keys are kept as a list of times
            // and not as curve frames.
            PhysicsResetTimeline reset{constraint, {}};
            const json& frames = Array(t.value(), tw);
            CountKeys(frames.size(), tw);
            float lastTime = -1;
            for (size_t i = 0; i < frames.size(); ++i) {
                std::string kw = tw + "[" + std::to_string(i) + "]";
                // KeyTime also sets lastTime to this key's time, which the next line uses for the
                // duration.
                reset.times.push_back(KeyTime(Object(frames[i], kw), lastTime, kw));
                animation.duration = std::max(animation.duration, lastTime);
            }
            animation.physicsResets.push_back(std::move(reset));
            continue;
        }
        auto kind = std::find_if(std::begin(kinds), std::end(kinds), [&](const auto& k) { return t.key() == k.first; });
        if (kind == std::end(kinds)) Fail(tw, "unknown physics timeline");
        ConstraintTimeline timeline{kind->second, constraint, CurveFrames(1), {}, {}, {}};
        // Keys keep the number from the file without scaling or conversion. A mass key therefore
        // holds the mass itself, while ReadPhysics stores 1 / mass in the constraint.
        ReadCurveKeys(t.value(), tw, NumberChannels({{"value", 0}}), timeline.frames, animation);
        if (timeline.frames.frameCount() > 0) animation.constraints.push_back(std::move(timeline));
    }
}

} // namespace

std::shared_ptr<SkeletonData> SkeletonJson::Load(const std::string& path,
                                                 const std::vector<std::shared_ptr<const Atlas>>& atlases,
                                                 const SkeletonJsonOptions& options, std::string* error) {
    // The byte limit is passed along with the path. A failed read comes back without a reason, so
    // the message lists the possible causes together.
    auto text = Files::ReadAllText(path, options.maxFileBytes);
    if (!text) {
        std::string message = "cannot read skeleton file (missing, unreadable or larger than " +
                              std::to_string(options.maxFileBytes) + " bytes)";
        Log::Error("Skeleton %s: %s", path.c_str(), message.c_str());
        if (error) *error = message;
        return nullptr;
    }
    // The file name without folder and extension becomes the skeleton's name, so art/hero.json
    // gives hero. Parse does its own logging and fills error, so nothing is left to do here.
    return Parse(*text, atlases, options, error, std::filesystem::path(path).stem().string());
}

std::shared_ptr<SkeletonData> SkeletonJson::Parse(std::string_view text,
                                                  const std::vector<std::shared_ptr<const Atlas>>& atlases,
                                                  const SkeletonJsonOptions& options, std::string* error,
                                                  const std::string& name) {
    // The checks run from cheap to costly: size, nesting, syntax, then content. A failure fills
    // message and leaves data null, so the block at the bottom can log it and hand it to error in
    // one place. On success error is left untouched.
    std::string message;
    std::shared_ptr<SkeletonData> data;
    if (text.size() > options.maxFileBytes) {
        message = "file larger than " + std::to_string(options.maxFileBytes) + " bytes";
    } else if (NestingDepth(text, options.maxDepth) > options.maxDepth) {
        message = "nested deeper than " + std::to_string(options.maxDepth) + " levels";
    } else {
        // The last argument switches the parser's exceptions off, so a syntax error comes back as
        // a discarded value and not as a throw.
        json root = json::parse(text, nullptr, false);
        if (root.is_discarded()) {
            message = "not valid JSON";
        } else {
            try {
                Reader reader(atlases, options);
                // If Read throws, this assignment does not happen: data stays null, and the partly
                // built skeleton is released together with the reader.
                data = reader.Read(root, name);
            } catch (const JsonFieldError& e) {
                message = e.what();
            } catch (const std::exception& e) { // a JSON access the checks above did not foresee
                message = std::string("unreadable data (") + e.what() + ")";
            }
        }
    }
    if (!data) {
        Log::Error("Skeleton %s: %s", name.c_str(), message.c_str());
        if (error) *error = message;
    }
    return data;
}

} // namespace eng
