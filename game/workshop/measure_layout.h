#pragma once
// MeasureLayout: where the measuring scene's pieces go, as the scene's art describes them in
// Scenes/Measure/layout.json (world units for the world, canvas units from the notebook's centre for the
// notebook). The defaults are the layout the art was drawn for; Load() takes the file's values over them,
// so the scene follows the art when it moves. A missing or damaged file keeps the defaults (one log line).
//
//     MeasureLayout layout = MeasureLayout::Load();
//     scale->SetPosition(layout.scale.position);
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/math.h"

namespace game {

struct MeasureLayout {
    static constexpr const char* kPath = "Scenes/Measure/layout";

    /// A picture of the art: its resource path, pivot (normalised) and pixels per unit.
    struct Picture {
        std::string sprite;
        eng::Vec2 pivot{0.5f, 0.5f};
        float pixelsPerUnit = 100.0f;
    };
    /// A world piece: where it goes and in which order it draws.
    struct Placed {
        eng::Vec2 position{};
        int sortingOrder = 0;
    };
    /// A counting display's digits.
    struct Display {
        eng::Vec2 position{};
        /// Height of the digits and the window they sit in (world units).
        float height = 0.2f;
        eng::Vec2 box{};
        eng::Color color{0.18f, 0.32f, 0.2f, 1};
        int sortingOrder = 5;
    };
    struct Box {
        eng::Vec2 center{};
        eng::Vec2 size{};
    };
    /// A line of the notebook.
    struct Row {
        eng::Vec2 icon{};
        Box question;
        Box answer;
        eng::Vec2 marker{};
    };

    Picture backdropPicture{"Scenes/Measure/Backdrop", {0.5f, 0.5f}, 100};
    Picture scalePicture{"Scenes/Measure/Scale", {0.339f, 0.0687f}, 100};
    Picture pointerPicture{"Scenes/Measure/Pointer", {0.5f, 0.2222f}, 100};
    Picture rulerPicture{"Scenes/Measure/Ruler", {0.3755f, 0.3478f}, 30};
    Picture lightPicture{"Scenes/Measure/Light", {0.5f, 0.5f}, 100};
    Picture effectPicture{"Scenes/Measure/Effect", {0.5f, 0.5f}, 100};
    Picture sparklePicture{"Scenes/Measure/Sparkle", {0.5f, 0.5f}, 100};
    Picture notebookPicture{"Scenes/Measure/Notebook", {0.5f, 0.5f}, 1};
    Picture rowMarkerPicture{"Scenes/Measure/RowMarker", {0.5f, 0.5f}, 1};
    Picture answerButtonPicture{"Scenes/Measure/AnswerButton", {0.5f, 0.5f}, 1};
    Picture penPicture{"Scenes/Measure/Pen", {0.0727f, 0.0727f}, 1};

    // ---- world ----
    Placed backdrop{{0, 0}, -20};
    float floorY = -3.99f;
    eng::Vec2 walkFrom{-13, -3.99f};
    eng::Vec2 walkTo{4.5f, -3.99f};
    eng::Vec2 modelPosition{4.7f, -3.75f};
    float modelScale = 0.3f;
    int modelOrderBesideScale = -1;
    int modelOrderOnScale = 1;
    int modelOrderDone = 10;
    Placed scale{{4.7f, -3.75f}, 0};
    Placed pointer{{5.77f, 1.4f}, 2};
    /// The dial reads a weight w at degreesPerKg x w, clockwise from straight up.
    float degreesPerKg = 4.5f;
    Display weightText{{5.77f, 0.97f}, 0.2f, {0.64f, 0.27f}};
    Display heightText{{5.82f, -1.9f}, 0.22f, {0.8f, 0.34f}};
    Placed lightWeight{{5.77f, 2.3f}, 4};
    Placed lightHeight{{6.24f, -1.69f}, 4};
    /// The gauge's root (scaled like the model) and the ruler in it (local units of the root).
    eng::Vec2 gaugeRoot{4.7f, -2.46f};
    float gaugeScale = 0.3f;
    float rulerX = 0;
    float rulerStartY = 8.5f;
    float rulerLimitTop = 8.5f;
    std::array<float, 3> rulerRestGirl{6.82f, 6.64f, 6.51f};
    std::array<float, 3> rulerRestBoy{6.62f, 6.73f, 6.73f};
    int rulerOrder = 3;
    /// The part of the ruler a finger can take (ruler's local units).
    Box rulerBox{{1.0833f, 0.2333f}, {8.7f, 1.5333f}};
    Placed effect{{4.7f, -2.05f}, 12};
    int sparkleOrder = 13;

    // ---- the notebook (canvas units) ----
    eng::Vec2 notebookPosition{-540, -40};
    eng::Vec2 notebookSize{700, 880};
    Row weightRow{{-255, 170}, {{-85, 170}, {220, 92}}, {{165, 170}, {250, 92}}, {15, 170}};
    Row heightRow{{-255, 30}, {{-85, 30}, {220, 92}}, {{165, 30}, {250, 92}}, {15, 30}};
    std::array<Box, 3> answerButtons{Box{{-210, -235}, {180, 130}}, Box{{0, -235}, {180, 130}},
                                     Box{{210, -235}, {180, 130}}};
    float answerTextHeight = 56;
    eng::Color answerTextColor{0.24f, 0.16f, 0.13f, 1};
    std::vector<eng::Vec2> penOffsets{{-90, -14}, {-45, 6}, {0, -10}, {45, 6}, {90, -8}};
    float penSpeed = 300;
    eng::Vec2 guideOffset{-90, 10};

    /// The defaults with the values of Scenes/Measure/layout.json over them.
    static MeasureLayout Load();
    /// The defaults with the values of `json` over them; false (and the defaults) when it does not read.
    static bool Read(const nlohmann::json& json, MeasureLayout& out);
};

} // namespace game
