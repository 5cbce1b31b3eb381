#pragma once
// SetupOffsetScript: the editing-time check of a garment template's canvas layout (the game never calls it).
// The canvas cuts the body out of its photograph around the middle, so a holder whose body is not at (0, 0)
// would save a shifted body; the content build runs this over every garment template and fails on an error.
//
//     for (const std::string& error : SetupOffsetScript::Check(holderJson)) ADD_FAILURE() << error;
//
// Header-only, so the content tests use it without the game library. Besides the body offset it reports
// layout fields that are missing or not numbers, and it gives the frame the authoring view draws (the
// holder's borderSizeDelta, or the body's size when that is (0, 0)).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

class SetupOffsetScript {
public:
    static constexpr const char* kOffsetXError = "Offset X != 0";
    static constexpr const char* kOffsetYError = "Offset Y != 0";

    /// The errors of one holder file's layout, in the order the authoring view shows them.
    static std::vector<std::string> Check(const nlohmann::json& holder) {
        std::vector<std::string> errors;
        const nlohmann::json* body = Pair(holder, "bodyOffset");
        if (!body) return {"bodyOffset is missing"};
        if ((*body)[0].get<double>() != 0) errors.emplace_back(kOffsetXError);
        if ((*body)[1].get<double>() != 0) errors.emplace_back(kOffsetYError);
        for (const char* field : {"leftHandOffset", "rightHandOffset", "leftHandOffset_Spread",
                                  "rightHandOffset_Spread", "borderSizeDelta"})
            if (!Pair(holder, field)) errors.push_back(std::string(field) + " is missing");
        for (const char* field : {"leftHandRotateAngle", "rightHandRotateAngle"})
            if (!holder.contains(field) || !holder[field].is_number())
                errors.push_back(std::string(field) + " is missing");
        return errors;
    }

    /// The frame drawn around the garment: borderSizeDelta, or the body's size when that is (0, 0).
    static std::pair<int, int> FrameSize(const nlohmann::json& holder, int bodyWidth, int bodyHeight) {
        const nlohmann::json* border = Pair(holder, "borderSizeDelta");
        const int w = border ? (*border)[0].get<int>() : 0, h = border ? (*border)[1].get<int>() : 0;
        if (w == 0 && h == 0) return {bodyWidth, bodyHeight};
        return {w, h};
    }

private:
    /// The field when it is a pair of numbers, else none.
    static const nlohmann::json* Pair(const nlohmann::json& holder, const char* field) {
        if (!holder.is_object() || !holder.contains(field)) return nullptr;
        const nlohmann::json& v = holder[field];
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return nullptr;
        return &v;
    }
};

} // namespace game
