/*
 * Turns the measuring scene's layout JSON into a MeasureLayout by writing the values it finds over
 * the built-in ones. Load fetches the document and passes it to Read, which fills a fresh layout
 * through ReadAll; that walks the pictures, world and ui sections and hands each piece to a small
 * reader for its shape. The readers share no state: each gets a JSON node and a reference to the
 * field it may change. A bad value is reported by throwing, and only Read catches, so one damaged
 * field discards everything the file said, not just that field.
 */
#include "game/workshop/measure_layout.h"

#include <climits>

#include <nlohmann/json.hpp>

#include "engine/base/json_fields.h"

#include "engine/assets/resources.h"
#include "engine/base/log.h"

namespace game {
namespace {

using nlohmann::json;

namespace fields = eng::JsonFields;

// Each reader leaves `out` as it is when the key is absent; a value of the wrong type throws (caught in Read).
// Errors name the key that was being read.

const json* Child(const json& j, const char* key) {
    // Null stands for an absent key, so callers test the pointer before using it. ReadAll does the
    // same with whole sections, which is why a missing section leaves all its fields at their
    // defaults.
    return fields::Member(j, key);
}

void ReadFloat(const json& j, const char* key, float& out) {
    if (const json* v = Child(j, key)) out = fields::Number(*v, key);
}

// The bounds passed are the full range of int, so a number too large for the field is refused
// rather than wrapped.
void ReadInt(const json& j, const char* key, int& out) {
    if (const json* v = Child(j, key)) out = fields::Whole(*v, INT_MIN, INT_MAX, key);
}

eng::Vec2 AsVec2(const json& v, const std::string& where) {
    // The size is tested before indexing because reading past the end of a const JSON array is
    // undefined. Extra elements are ignored: [4.7, -3.75, 0] gives (4.7, -3.75), while [4.7]
    // fails.
    if (!v.is_array() || v.size() < 2) fields::Fail(where, "a point is two numbers");
    return {fields::Number(v[0], where), fields::Number(v[1], where)};
}

void ReadVec2(const json& j, const char* key, eng::Vec2& out) {
    if (const json* v = Child(j, key)) out = AsVec2(*v, key);
}

void ReadColor(const json& j, const char* key, eng::Color& out) {
    const json* v = Child(j, key);
    if (!v) return;
    // Alpha is required: three numbers fail instead of taking an opaque default.
    if (!v->is_array() || v->size() < 4) fields::Fail(key, "a colour is four numbers");
    out = {fields::Number((*v)[0], key), fields::Number((*v)[1], key), fields::Number((*v)[2], key),
           fields::Number((*v)[3], key)};
}

void ReadBox(const json& j, MeasureLayout::Box& out) {
    ReadVec2(j, "center", out.center);
    ReadVec2(j, "size", out.size);
    // Read after "center" into the same field, so "offset" wins if a box has both.
    ReadVec2(j, "offset", out.center); // the ruler's box names its centre an offset
}

// Position and order are independent: {"sortingOrder": 3} under "scale" changes the order to 3 and
// keeps the default position (4.7, -3.75).
void ReadPlaced(const json& j, const char* key, MeasureLayout::Placed& out) {
    const json* v = Child(j, key);
    if (!v) return;
    ReadVec2(*v, "position", out.position);
    ReadInt(*v, "sortingOrder", out.sortingOrder);
}

void ReadDisplay(const json& j, const char* key, MeasureLayout::Display& out) {
    const json* v = Child(j, key);
    if (!v) return;
    ReadVec2(*v, "position", out.position);
    ReadFloat(*v, "height", out.height);
    ReadVec2(*v, "box", out.box);
    ReadColor(*v, "color", out.color);
    ReadInt(*v, "sortingOrder", out.sortingOrder);
}

void ReadRest(const json& j, const char* key, std::array<float, 3>& out) {
    const json* v = Child(j, key);
    if (!v) return;
    // The count must match exactly, unlike points and colours, where extra elements pass. Two or
    // four heights reject the file.
    if (!v->is_array() || v->size() != out.size()) fields::Fail(key, "three resting heights");
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = fields::Number((*v)[i], key);
}

// Either box may be given in part; a "question" with only a "size" keeps its default centre.
void ReadRow(const json& j, const char* key, MeasureLayout::Row& out) {
    const json* v = Child(j, key);
    if (!v) return;
    ReadVec2(*v, "icon", out.icon);
    if (const json* q = Child(*v, "question")) ReadBox(*q, out.question);
    if (const json* a = Child(*v, "answer")) ReadBox(*a, out.answer);
    ReadVec2(*v, "marker", out.marker);
}

void ReadPicture(const json& pictures, const char* name, MeasureLayout::Picture& out) {
    const json* v = Child(pictures, name);
    if (!v) return;
    if (const json* sprite = Child(*v, "sprite")) out.sprite = fields::Text(*sprite, "sprite");
    ReadVec2(*v, "pivot", out.pivot);
    ReadFloat(*v, "pixelsPerUnit", out.pixelsPerUnit);
    // Runs even when the key was absent, which is harmless as the defaults are positive. The scene
    // builder divides sprite sizes by this value, so zero must not get through. The error carries
    // the picture's name, since "pixelsPerUnit" alone would not tell which picture is wrong.
    if (out.pixelsPerUnit <= 0) fields::Fail(name, "pixelsPerUnit must be positive");
}

void ReadAll(const json& j, MeasureLayout& l) {
    // Checked before any lookup, so a document whose root is a list or a plain number is refused
    // as a whole.
    if (!j.is_object()) fields::Fail("layout", "must be an object");
    if (const json* p = Child(j, "pictures")) {
        ReadPicture(*p, "Backdrop", l.backdropPicture);
        ReadPicture(*p, "Scale", l.scalePicture);
        ReadPicture(*p, "Pointer", l.pointerPicture);
        ReadPicture(*p, "Ruler", l.rulerPicture);
        ReadPicture(*p, "Light", l.lightPicture);
        ReadPicture(*p, "Effect", l.effectPicture);
        ReadPicture(*p, "Sparkle", l.sparklePicture);
        ReadPicture(*p, "Notebook", l.notebookPicture);
        ReadPicture(*p, "RowMarker", l.rowMarkerPicture);
        ReadPicture(*p, "AnswerButton", l.answerButtonPicture);
        ReadPicture(*p, "Pen", l.penPicture);
    }
    if (const json* w = Child(j, "world")) {
        ReadPlaced(*w, "backdrop", l.backdrop);
        ReadFloat(*w, "floorY", l.floorY);
        if (const json* walk = Child(*w, "walkIn")) {
            ReadVec2(*walk, "from", l.walkFrom);
            ReadVec2(*walk, "to", l.walkTo);
        }
        if (const json* m = Child(*w, "model")) {
            ReadVec2(*m, "position", l.modelPosition);
            ReadFloat(*m, "scale", l.modelScale);
            ReadInt(*m, "sortingOrderBesideScale", l.modelOrderBesideScale);
            ReadInt(*m, "sortingOrderOnScale", l.modelOrderOnScale);
            ReadInt(*m, "sortingOrderDone", l.modelOrderDone);
        }
        ReadPlaced(*w, "scale", l.scale);
        ReadPlaced(*w, "pointer", l.pointer);
        // The pointer's node is visited a second time because ReadPlaced takes only the position
        // and order from it.
        if (const json* p = Child(*w, "pointer")) ReadFloat(*p, "degreesPerKg", l.degreesPerKg);
        ReadDisplay(*w, "weightText", l.weightText);
        ReadDisplay(*w, "heightText", l.heightText);
        ReadPlaced(*w, "lightWeight", l.lightWeight);
        ReadPlaced(*w, "lightHeight", l.lightHeight);
        if (const json* g = Child(*w, "gauge")) {
            if (const json* root = Child(*g, "root")) {
                ReadVec2(*root, "position", l.gaugeRoot);
                ReadFloat(*root, "scale", l.gaugeScale);
            }
            if (const json* r = Child(*g, "ruler")) {
                ReadFloat(*r, "localX", l.rulerX);
                ReadFloat(*r, "startY", l.rulerStartY);
                ReadFloat(*r, "limitTop", l.rulerLimitTop);
                if (const json* rest = Child(*r, "restY")) {
                    ReadRest(*rest, "girl", l.rulerRestGirl);
                    ReadRest(*rest, "boy", l.rulerRestBoy);
                }
                ReadInt(*r, "sortingOrder", l.rulerOrder);
                if (const json* box = Child(*r, "box")) ReadBox(*box, l.rulerBox);
            }
        }
        ReadPlaced(*w, "effect", l.effect);
        if (const json* s = Child(*w, "sparkle")) ReadInt(*s, "sortingOrder", l.sparkleOrder);
    }
    if (const json* u = Child(j, "ui")) {
        if (const json* n = Child(*u, "notebook")) {
            ReadVec2(*n, "anchoredPosition", l.notebookPosition);
            ReadVec2(*n, "size", l.notebookSize);
        }
        if (const json* rows = Child(*u, "rows")) {
            ReadRow(*rows, "weight", l.weightRow);
            ReadRow(*rows, "height", l.heightRow);
        }
        if (const json* buttons = Child(*u, "answerButtons")) {
            // The array is fixed at three, so a list of another length is refused before the loop
            // indexes it. Each entry may still leave out its centre or size and keep that button's
            // default.
            if (!buttons->is_array() || buttons->size() != l.answerButtons.size())
                fields::Fail("answerButtons", "three answer buttons");
            for (size_t i = 0; i < l.answerButtons.size(); ++i)
                ReadBox((*buttons)[i], l.answerButtons[i]);
        }
        if (const json* text = Child(*u, "answerText")) {
            ReadFloat(*text, "height", l.answerTextHeight);
            ReadColor(*text, "color", l.answerTextColor);
        }
        if (const json* pen = Child(*u, "pen")) {
            if (const json* offsets = Child(*pen, "offsets")) {
                if (!offsets->is_array()) fields::Fail("offsets", "pen offsets are a list");
                // The file's list replaces the default offsets instead of adding to them, and may
                // have any length; an empty list leaves no offsets. If a later point is malformed,
                // the half-filled list is thrown away with the rest of the layout.
                l.penOffsets.clear();
                for (const json& o : *offsets)
                    l.penOffsets.push_back(AsVec2(o, "offsets"));
            }
            ReadFloat(*pen, "speed", l.penSpeed);
        }
        ReadVec2(*u, "guideOffset", l.guideOffset);
    }
}

} // namespace

bool MeasureLayout::Read(const json& j, MeasureLayout& out) {
    // Filled apart from `out` because ReadAll may throw after changing some fields; the caller
    // never sees a mix of old and new values. It also starts from the defaults, so whatever `out`
    // held before has no influence on the result.
    MeasureLayout layout;
    try {
        ReadAll(j, layout);
    } catch (const std::exception& e) { // a damaged field (JsonFieldError) or an unexpected JSON access
        eng::Log::Warning("measure: %s does not read (%s); the built-in layout is used", kPath, e.what());
        // Resets `out` even if the caller passed in a layout with other values.
        out = MeasureLayout();
        return false;
    }
    out = std::move(layout);
    return true;
}

MeasureLayout MeasureLayout::Load() {
    MeasureLayout layout;
    // The result of Read can be ignored here: on failure it has already put the defaults into
    // `layout`, the same outcome as when no document was loaded.
    if (std::optional<json> j = eng::Resources::LoadJson(kPath)) Read(*j, layout);
    return layout;
}

} // namespace game
