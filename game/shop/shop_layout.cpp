/*
 * Turns the JSON description of the shop into a ShopLayout, checking values as it reads them, and
 * answers lookups on the result. FromFile loads and parses the text, FromJson passes the tree to
 * ReadLayout, and that walks the sections down through the smaller readers. The layout starts out
 * default-constructed and a key absent from the JSON leaves its field alone, so a file needs to
 * name only what differs. The readers hand down the dotted path of the value they are at, so that
 * an error can name it. A failure at any depth leaves the whole descent by an exception caught in
 * FromJson, so the caller gets a complete layout or none.
 */
#include "game/shop/shop_layout.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/base/json_fields.h"

namespace game {
namespace {

using nlohmann::json;

namespace fields = eng::JsonFields;
using fields::Array;
using fields::Fail;
using fields::Member;
using fields::Object;

/// Layout numbers stay within a million units.
constexpr double kLimit = 1e6;
/// Names and paths in the layout are short.
constexpr size_t kMaxText = 256;

float Number(const json& j, const std::string& where) {
    return fields::Number(j, where, kLimit);
}

eng::Vec2 ReadVec2(const json& j, const std::string& where) {
    return fields::Pair(j, where, kLimit);
}

// The third number is optional and becomes 0 when left out; it does not keep the z the target had
// before.
eng::Vec3 ReadVec3(const json& j, const std::string& where) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) Fail(where, "must be two or three numbers");
    return {Number(j[0], where + "[0]"), Number(j[1], where + "[1]"), j.size() == 3 ? Number(j[2], where + "[2]") : 0};
}

std::string ReadString(const json& j, const std::string& where) {
    return fields::Text(j, where, kMaxText);
}

// An absent key leaves out untouched, and the overloads below keep the same rule. The key is
// appended to where, so nested readers build paths such as "interiors.boy.pieces[2].box.size".
void Read(const json& object, const char* key, const std::string& where, float& out) {
    if (const json* j = Member(object, key)) out = Number(*j, where + "." + key);
}
void Read(const json& object, const char* key, const std::string& where, eng::Vec2& out) {
    if (const json* j = Member(object, key)) out = ReadVec2(*j, where + "." + key);
}
void Read(const json& object, const char* key, const std::string& where, std::string& out) {
    if (const json* j = Member(object, key)) out = ReadString(*j, where + "." + key);
}
void Read(const json& object, const char* key, const std::string& where, int& out) {
    // Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    // Whole numbers up to kLimit pass through the float exactly.
    if (const json* j = Member(object, key)) out = int(std::lround(Number(*j, where + "." + key)));
}
void Read(const json& object, const char* key, const std::string& where, std::vector<std::string>& out) {
    if (const json* j = Member(object, key)) {
        const std::string at = where + "." + key;
        // A list in the file replaces the one already in out instead of adding to it, so an empty
        // array empties the list, while an absent key keeps it.
        out.clear();
        for (size_t i = 0; i < Array(*j, at, ShopLayout::kMaxListLength).size(); ++i)
            out.push_back(ReadString((*j)[i], at + "[" + std::to_string(i) + "]"));
    }
}

/// A box given by its centre and size.
eng::Rect ReadBox(const json& j, const std::string& where) {
    Object(j, where);
    eng::Vec2 center{}, size{};
    Read(j, "center", where, center);
    Read(j, "size", where, size);
    if (size.x < 0 || size.y < 0) Fail(where, "has a negative size");
    // Converts centre and size to the corner form of Rect: centre (2, 1) with size (4, 2) gives
    // corner (0, 0) and the same size. A key left out counts as zero here, since both start at
    // zero.
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

/// A collider box given by its offset and size in local units.
void ReadLocalBox(const json& j, const std::string& where, eng::Vec2& offset, eng::Vec2& size) {
    Object(j, where);
    Read(j, "offset", where, offset);
    Read(j, "size", where, size);
    // Tests the size as it stands after reading, so when the key is absent the size the caller
    // passed in is tested. Zero is accepted.
    if (size.x < 0 || size.y < 0) Fail(where, "has a negative size");
}

ShopPieceArt ReadArt(const json& j, const std::string& where) {
    Object(j, where);
    ShopPieceArt art;
    Read(j, "sprite", where, art.sprite);
    Read(j, "pivot", where, art.pivot);
    Read(j, "sizePixels", where, art.sizePixels);
    if (const json* colliders = Member(j, "colliders")) {
        const std::string at = where + ".colliders";
        for (size_t i = 0; i < Array(*colliders, at, ShopLayout::kMaxListLength).size(); ++i) {
            const std::string pat = at + "[" + std::to_string(i) + "]";
            // Each collider is itself an array of points, so both levels have their own length
            // limit, checked before the points are read.
            const json& polygon = Array((*colliders)[i], pat, ShopLayout::kMaxPolygonPoints);
            std::vector<eng::Vec2> points;
            for (size_t k = 0; k < polygon.size(); ++k)
                points.push_back(ReadVec2(polygon[k], pat + "[" + std::to_string(k) + "]"));
            // Fewer than three corners enclose no area.
            if (points.size() < 3) Fail(pat, "has fewer than three corners");
            art.colliders.push_back(std::move(points));
        }
    }
    return art;
}

ShopPiecePlacement ReadPlacement(const json& j, const std::string& where) {
    Object(j, where);
    ShopPiecePlacement p;
    Read(j, "name", where, p.name);
    Read(j, "piece", where, p.piece);
    Read(j, "position", where, p.position);
    Read(j, "scale", where, p.scale);
    Read(j, "sortingOrder", where, p.sortingOrder);
    if (const json* box = Member(j, "box")) p.box = ReadBox(*box, where + ".box");
    // A placement without a name, or with an empty one, goes by its piece key. That key is not
    // looked up among the layout's pieces here; Art gives null for one that is not there.
    if (p.name.empty()) p.name = p.piece;
    return p;
}

ShopKeeperPlacement ReadKeeper(const json& j, const std::string& where) {
    Object(j, where);
    ShopKeeperPlacement k;
    Read(j, "name", where, k.name);
    Read(j, "rig", where, k.rig);
    Read(j, "position", where, k.position);
    Read(j, "scale", where, k.scale);
    if (const json* box = Member(j, "box")) ReadLocalBox(*box, where + ".box", k.boxOffset, k.boxSize);
    Read(j, "tapAnimations", where, k.tapAnimations);
    Read(j, "idleAnimations", where, k.idleAnimations);
    return k;
}

// Fills the room in place: each of the two lists is replaced as a whole when its key is present,
// while the sorting bands are merged field by field.
void ReadInterior(const json& j, const std::string& where, ShopInterior& room) {
    Object(j, where);
    if (const json* pieces = Member(j, "pieces")) {
        room.pieces.clear();
        for (size_t i = 0; i < Array(*pieces, where + ".pieces", ShopLayout::kMaxPieces).size(); ++i)
            room.pieces.push_back(ReadPlacement((*pieces)[i], where + ".pieces[" + std::to_string(i) + "]"));
    }
    if (const json* keepers = Member(j, "keepers")) {
        room.keepers.clear();
        for (size_t i = 0; i < Array(*keepers, where + ".keepers", ShopLayout::kMaxListLength).size(); ++i)
            room.keepers.push_back(ReadKeeper((*keepers)[i], where + ".keepers[" + std::to_string(i) + "]"));
    }
    if (const json* bands = Member(j, "sortingBands")) {
        const std::string at = where + ".sortingBands";
        Object(*bands, at);
        ShopSortingBands& b = room.sortingBands;
        Read(*bands, "upper", at, b.upper);
        Read(*bands, "lower", at, b.lower);
        Read(*bands, "floor", at, b.floor);
        Read(*bands, "bottom", at, b.bottom);
        if (const json* orders = Member(*bands, "orders")) {
            // The orders are all or nothing: one for each of the four edges, for heights above it,
            // and a last one for everything else.
            if (!orders->is_array() || orders->size() != b.orders.size()) Fail(at + ".orders", "must be five numbers");
            for (size_t i = 0; i < b.orders.size(); ++i)
                b.orders[i] = int(std::lround(Number((*orders)[i], at + ".orders[" + std::to_string(i) + "]")));
        }
        // Runs after the merge, so an edge given alone must also fit the edges that kept their
        // defaults. Equal edges are allowed and leave the band between them empty. OrderAt depends
        // on this descending order.
        if (!(b.upper >= b.lower && b.lower >= b.floor && b.floor >= b.bottom)) Fail(at, "has its bands out of order");
    }
}

void ReadLayout(const json& root, ShopLayout& layout) {
    Object(root, "layout");
    Read(root, "pixelsPerUnit", "layout", layout.pixelsPerUnit);
    // Written as a negated comparison so that NaN would fail too; the range checks further down
    // use the same form.
    if (!(layout.pixelsPerUnit > 0)) Fail("layout.pixelsPerUnit", "must be positive");
    if (const json* pieces = Member(root, "pieces")) {
        Object(*pieces, "pieces");
        // Entries are merged into the map by key, without clearing it first. An entry that shares
        // a key is replaced whole, because ReadArt starts from a fresh ShopPieceArt.
        if (pieces->size() > ShopLayout::kMaxPieces) Fail("pieces", "has too many entries");
        for (auto it = pieces->begin(); it != pieces->end(); ++it)
            layout.pieces[it.key()] = ReadArt(it.value(), "pieces." + it.key());
    }
    if (const json* interiors = Member(root, "interiors")) {
        Object(*interiors, "interiors");
        if (const json* boy = Member(*interiors, "boy")) ReadInterior(*boy, "interiors.boy", layout.boy);
        if (const json* girl = Member(*interiors, "girl")) ReadInterior(*girl, "interiors.girl", layout.girl);
    }
    if (const json* bubble = Member(root, "bubble")) {
        Object(*bubble, "bubble");
        ShopLayout::Bubble& b = layout.bubble;
        if (const json* box = Member(*bubble, "box")) ReadLocalBox(*box, "bubble.box", b.boxOffset, b.boxSize);
        if (const json* icon = Member(*bubble, "icon")) {
            Object(*icon, "bubble.icon");
            Read(*icon, "position", "bubble.icon", b.iconPosition);
            Read(*icon, "size", "bubble.icon", b.iconSize);
        }
        if (const json* icons = Member(*bubble, "icons")) {
            Object(*icons, "bubble.icons");
            if (icons->size() > ShopLayout::kMaxListLength) Fail("bubble.icons", "has too many entries");
            // Unlike the pieces, the icons in the file replace the entire previous set.
            b.icons.clear();
            for (auto it = icons->begin(); it != icons->end(); ++it)
                b.icons[it.key()] = ReadString(it.value(), "bubble.icons." + it.key());
        }
        // The offsets are read by position, so all four must be given even to change one;
        // CharacterRequest describes the meaning of each slot.
        if (const json* offset = Member(*bubble, "offset")) {
            if (!offset->is_array() || offset->size() != b.offset.size()) Fail("bubble.offset", "must be four offsets");
            for (size_t i = 0; i < b.offset.size(); ++i)
                b.offset[i] = ReadVec3((*offset)[i], "bubble.offset[" + std::to_string(i) + "]");
        }
        if (const json* sprites = Member(*bubble, "sprites")) {
            Object(*sprites, "bubble.sprites");
            Read(*sprites, "boy", "bubble.sprites", b.boySprite);
            Read(*sprites, "girl", "bubble.sprites", b.girlSprite);
        }
    }
    if (const json* camera = Member(root, "camera")) {
        Object(*camera, "camera");
        ShopLayout::Camera& c = layout.camera;
        Read(*camera, "sizeDefault", "camera", c.sizeDefault);
        Read(*camera, "heightDefault", "camera", c.heightDefault);
        Read(*camera, "widthDefault", "camera", c.widthDefault);
        Read(*camera, "maxSize", "camera", c.maxSize);
        if (!(c.sizeDefault > 0 && c.heightDefault > 0 && c.widthDefault > 0 && c.maxSize > 0))
            Fail("camera", "sizes must be positive");
    }
    if (const json* customer = Member(root, "customer")) {
        Object(*customer, "customer");
        ShopLayout::Customer& c = layout.customer;
        if (const json* box = Member(*customer, "box")) ReadLocalBox(*box, "customer.box", c.boxOffset, c.boxSize);
        Read(*customer, "scale", "customer", c.scale);
        Read(*customer, "start", "customer", c.start);
        if (!(c.scale > 0)) Fail("customer.scale", "must be positive");
    }
    if (const json* door = Member(root, "door")) {
        Object(*door, "door");
        Read(*door, "inside", "door", layout.door.inside);
        Read(*door, "outside", "door", layout.door.outside);
        Read(*door, "sadPlace", "door", layout.door.sadPlace);
    }
    if (const json* floor = Member(root, "floor")) {
        Object(*floor, "floor");
        Read(*floor, "soleTop", "floor", layout.floor.soleTop);
    }
    if (const json* grid = Member(root, "grid")) {
        Object(*grid, "grid");
        Read(*grid, "center", "grid", layout.grid.center);
        Read(*grid, "gridWorldSize", "grid", layout.grid.gridWorldSize);
        Read(*grid, "nodeRadius", "grid", layout.grid.nodeRadius);
        // The radius is tested before the divisions, so they never divide by zero. A cell's side
        // is twice the radius: 24 x 16 units at radius 0.25 make 48 x 32 cells, and at that radius
        // a side may be at most 512 units long.
        const ShopLayout::Grid& g = layout.grid;
        // At most 1024 x 1024 cells.
        if (!(g.nodeRadius > 0) || !(g.gridWorldSize.x > 0) || !(g.gridWorldSize.y > 0) ||
            g.gridWorldSize.x / (2 * g.nodeRadius) > 1024 || g.gridWorldSize.y / (2 * g.nodeRadius) > 1024)
            Fail("grid", "size or cell radius out of range");
    }
}

} // namespace

// Tests the edges from the top down and takes the first one that y is strictly above, so a point
// exactly on an edge belongs to the band below. With edges 3, 2, 1 and 0, y = 2 fails the first
// two tests, passes the third and gets orders[2].
int ShopSortingBands::OrderAt(float y) const {
    if (y > upper) return orders[0];
    if (y > lower) return orders[1];
    if (y > floor) return orders[2];
    if (y > bottom) return orders[3];
    return orders[4];
}

// Returns null for an unknown key. The pointer refers to an entry inside this layout, so it must
// not outlive the layout.
const ShopPieceArt* ShopLayout::Art(const std::string& key) const {
    auto it = pieces.find(key);
    return it == pieces.end() ? nullptr : &it->second;
}

// On failure the half-filled layout is dropped and the message goes to error, which may be null;
// on success error is not written.
std::optional<ShopLayout> ShopLayout::FromJson(const nlohmann::json& json, std::string* error) {
    ShopLayout layout;
    try {
        ReadLayout(json, layout);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
    return layout;
}

std::optional<ShopLayout> ShopLayout::FromFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The layout is a few levels deep; anything nested deeper than kMaxDepth is refused.
    constexpr int kMaxDepth = 16;
    // Needed beside the parse result, because values dropped by the callback are not reported as a
    // syntax error. Once set it stays set, so the callback rejects everything that follows.
    bool tooDeep = false;
    // The final false turns the parser's exceptions off: malformed text, an empty file included,
    // comes back as a discarded value, tested below.
    nlohmann::json json = nlohmann::json::parse(
        text.str(),
        [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            if (depth > kMaxDepth) tooDeep = true;
            return !tooDeep;
        },
        false);
    if (tooDeep || json.is_discarded()) {
        if (error) *error = path + ": " + (tooDeep ? "nested too deeply" : "not JSON");
        return std::nullopt;
    }
    std::optional<ShopLayout> layout = FromJson(json, error);
    // FromJson knows only the path inside the JSON, so the file's path is put in front of its
    // message here.
    if (!layout && error) *error = path + ": " + *error;
    return layout;
}

} // namespace game
