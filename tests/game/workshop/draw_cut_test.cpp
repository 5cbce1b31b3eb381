// The draw-and-cut scene: the scale rule, the tracing rules with a real finger on the real scene, and every
// catalogue garment's shipped outline on the screen shapes the game runs on.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/platform/preference_store.h"
#include "engine/render/sprite_renderer.h"
#include "game/items/resource_item_data.h"
#include "game/workshop/draw_and_cut_scene_script.h"
#include "game/workshop/drawn_and_cut_line_transform.h"
#include "tests/game/workshop/measure_fixture.h"

namespace game::testing {
namespace {

class DrawCutTest : public MeasureTest {
public:
    void Enter(ResourceItemType kind = ResourceItemType::Girl_Dress, int index = 1) {
        StartRun(kind == ResourceItemType::Boy_Shirt || kind == ResourceItemType::Boy_Trouser ||
                         kind == ResourceItemType::Boy_Suit
                     ? CharacterType::babyBoy
                     : CharacterType::babyGirl);
        GameDataState::SelectGarment(kind, index);
        LoadScene(DrawAndCutSceneScript::kSceneName);
        controller = eng::FindObjectOfType<DrawnAndCutLine_Transform>();
        ASSERT_TRUE(controller && controller->drawOutline);
        dashes = controller->drawOutline->dotPointsList.size();
        ASSERT_GT(dashes, 10u);
    }
    eng::Vec2 Dash(size_t i) const {
        const eng::Vec3 p = controller->drawOutline->dotPointsList[i]->transform()->position();
        return {p.x, p.y};
    }
    /// A world point as the pointer's pixels.
    eng::Vec2 Pixels(eng::Vec2 world) const {
        const float w = float(engine->screenWidth()), h = float(engine->screenHeight());
        return {(world.x / (10 * w / h) + 0.5f) * w, (world.y + 5) / 10 * h};
    }
    void Finger(eng::PointerAction action, eng::Vec2 world) {
        eng::Input::InjectPointer(action, Pixels(world));
        engine->Step();
    }
    static ToolEnum Tool() { return GameDataState::instance->CurrentPickedTool; }
    /// The first dash more than a unit from dash `from` but within a unit of dash `from` + 1.
    size_t ReachesOnlyTheNext(size_t from) const {
        for (size_t k = from + 2; k < dashes; ++k)
            if (eng::Vec2::Distance(Dash(k), Dash(from)) > 1.05f &&
                eng::Vec2::Distance(Dash(k), Dash(from + 1)) < 0.95f)
                return k;
        return 0;
    }
    /// Traces (or cuts) the whole outline and lifts the finger.
    void DragThroughAll() { Script("drag-through DashPoint_ 1\n"); }

    DrawnAndCutLine_Transform* controller = nullptr;
    size_t dashes = 0;
};

TEST_F(DrawCutTest, TheSceneStartsWithTheChalkOnAGuidedFirstVisit) {
    Enter();
    EXPECT_EQ(Tool(), ToolEnum::Tool_Chalk);
    EXPECT_EQ(GameDataState::currentScene, SceneType::DRAW_N_CUT_SCENE);
    EXPECT_EQ(eng::Prefs::GetInt(GameDataState::HasReachDrawScene, 0), 1);
    EXPECT_TRUE(GameDataState::instance->IsOnTutorialMode);
    EXPECT_TRUE(controller->drawOutline->CheckEverything().empty());
    EXPECT_FALSE(Shows("FinalClothes"));
    EXPECT_FALSE(Usable("Next"));
    // The chalk's picture is its tool button: a press picks the chalk from the first dash.
    Script("tap ChalkPicture\n");
    EXPECT_EQ(controller->currentStepIndex, 0);
    EXPECT_EQ(Tool(), ToolEnum::Tool_Chalk);
}

TEST_F(DrawCutTest, TheChalkTakesOneDashAFrameOnlyNearTheNextAndKeepsProgressWhenLifted) {
    Enter();
    // Far from the path: nothing changes.
    Finger(eng::PointerAction::Down, {-8, -4.4f});
    Finger(eng::PointerAction::Move, {-8.2f, -4.3f});
    EXPECT_LE(controller->currentStepIndex, 0);
    // A finger on a dash well along the path moves on one dash in a frame, while the next is within a unit.
    const size_t k = ReachesOnlyTheNext(0);
    ASSERT_GT(k, 0u);
    Finger(eng::PointerAction::Move, Dash(k));
    EXPECT_EQ(controller->currentStepIndex, 1);
    EXPECT_EQ(controller->drawOutline->dotPointsList[1]->color, DrawnAndCutLine_Transform::kChalkColor);
    Finger(eng::PointerAction::Move, Dash(k));
    EXPECT_EQ(controller->currentStepIndex, 2);
    Finger(eng::PointerAction::Up, Dash(k));
    Finger(eng::PointerAction::Down, Dash(3));
    EXPECT_EQ(controller->currentStepIndex, 3);
    EXPECT_EQ(Tool(), ToolEnum::Tool_Chalk);
    Finger(eng::PointerAction::Up, Dash(3));
    EXPECT_EQ(controller->currentStepIndex, 3);
    EXPECT_FALSE(controller->isFinishedChalk);
}

TEST_F(DrawCutTest, AfterTheChalkTheScissorsNeedDashZeroFirstThenTheCutGarmentShows) {
    Enter(ResourceItemType::Boy_Shirt, 0);
    // Trace all but the last lift: the chalk is done, further movement changes nothing.
    Script("press 0 0\n");
    for (size_t i = 0; i < dashes; ++i)
        Finger(eng::PointerAction::Move, Dash(i));
    ASSERT_TRUE(controller->isFinishedChalk);
    EXPECT_EQ(controller->currentStepIndex, int(dashes) - 1);
    Finger(eng::PointerAction::Move, Dash(2));
    EXPECT_EQ(controller->currentStepIndex, int(dashes) - 1);
    EXPECT_EQ(Tool(), ToolEnum::Tool_Chalk);
    Finger(eng::PointerAction::Up, Dash(2));
    EXPECT_EQ(Tool(), ToolEnum::None);
    ASSERT_TRUE(RunUntil([] { return Tool() == ToolEnum::Tool_Scissors; }, 1.5f));
    EXPECT_EQ(controller->currentStepIndex, 0);

    // Within a unit of dash 1 but not of dash 0: the scissors do not start.
    const size_t k = ReachesOnlyTheNext(0);
    ASSERT_GT(k, 0u);
    Finger(eng::PointerAction::Down, Dash(k));
    EXPECT_EQ(controller->currentStepIndex, 0);
    Finger(eng::PointerAction::Move, Dash(0));
    EXPECT_EQ(controller->currentStepIndex, 1);
    EXPECT_EQ(controller->drawOutline->dotPointsList[1]->color, DrawnAndCutLine_Transform::kScissorsColor);
    Finger(eng::PointerAction::Up, Dash(0));
    DragThroughAll();
    EXPECT_TRUE(controller->isFinishedScissors);
    EXPECT_EQ(Tool(), ToolEnum::None);
    EXPECT_TRUE(Shows("FinalClothes"));
    EXPECT_TRUE(Shows("GreyBackground"));
    EXPECT_FALSE(Shows("Cloth"));
    EXPECT_FALSE(Shows("DashPoint_0"));
    EXPECT_TRUE(Usable("Next"));
    EXPECT_EQ(eng::Prefs::GetInt(GameDataState::FinishStepTutorial, 0), int(ToolEnum::Tool_Scissors));
}

struct Shape {
    int width = 0, height = 0;
    const char* name = "";
};

/// The whole scene for a shirt, a dress and trousers of both children on one screen shape, with pictures of
/// tracing and cutting half-way and of the cut garment (artefacts/game/Shapes/DrawCutShapes/...).
class DrawCutShapes : public DrawCutTest, public ::testing::WithParamInterface<Shape> {
protected:
    void Configure(eng::EngineOptions& options) override {
        options.width = GetParam().width;
        options.height = GetParam().height;
    }
    void Shot(const std::string& file) { Script("screenshot " + TestDir() + "/" + file + "\n"); }
    /// Down on dash 0, along the dashes up to `end` (excluded); the finger stays down.
    void DragUpTo(size_t end) {
        Finger(eng::PointerAction::Down, Dash(0));
        for (size_t i = 0; i < end; ++i)
            Finger(eng::PointerAction::Move, Dash(i));
    }
};

TEST_P(DrawCutShapes, EachChildTracesAndCutsAShirtADressAndTrousersAndGoesOnToSewing) {
    struct Garment {
        ResourceItemType kind;
        int index;
    } garments[] = {{ResourceItemType::Girl_Shirt, 3},   {ResourceItemType::Girl_Dress, 1},
                    {ResourceItemType::Girl_Trouser, 5}, {ResourceItemType::Boy_Shirt, 0},
                    {ResourceItemType::Boy_Trouser, 2},  {ResourceItemType::Boy_Suit, 4}};
    for (const Garment& g : garments) {
        const std::string name = DrawOutlineScript::OutlinePath(g.kind, g.index).substr(11);
        std::string file = name;
        std::replace(file.begin(), file.end(), '/', '_');
        Enter(g.kind, g.index);
        Frames(40);
        Shot(file + "_0_start.png");
        DragUpTo(dashes / 2);
        Shot(file + "_1_tracing.png");
        Finger(eng::PointerAction::Up, Dash(dashes / 2));
        DragThroughAll();
        ASSERT_TRUE(RunUntil([] { return Tool() == ToolEnum::Tool_Scissors; }, 1.5f)) << name;
        DragUpTo(dashes / 2);
        Shot(file + "_2_cutting.png");
        Finger(eng::PointerAction::Up, Dash(dashes / 2));
        DragThroughAll();
        ASSERT_TRUE(controller->isFinishedScissors) << name;
        Frames(50);
        Shot(file + "_3_cut.png");
        EXPECT_TRUE(Shows("FinalClothes")) << name;
        Script("tap Next\nwait-scene SewingScene 2\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, DrawCutShapes,
                         ::testing::Values(Shape{1920, 1080, "16x9"}, Shape{1440, 1080, "4x3"},
                                           Shape{2520, 1080, "21x9"}),
                         [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

TEST(DrawCutScale, TheGarmentFitsTheReferenceBoxOnEveryShape) {
    struct Case {
        float w, h, expected;
    } cases[] = {
        // 16:9: e = 1.08, the height decides; 4:3: e = 1.44; 21:9: e = 0.823.
        {1920, 1080, 700 / 1.08f / 504},
        {1024, 768, 700 / 1.44f / 504},
        {2520, 1080, 700 / (1920.0f / (2520 * 10.0f / 1080) / 100) / 504},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(DrawAndCutSceneScript::FitScale(518, 504, c.w, c.h), c.expected, 1e-4) << c.w << "x" << c.h;
    // A wide garment: the width decides.
    EXPECT_NEAR(DrawAndCutSceneScript::FitScale(1200, 300, 1920, 1080), 1000 / 1.08f / 1200, 1e-4);
}

class DrawCutContent : public GameTest {};

TEST_F(DrawCutContent, EveryCatalogueGarmentHasAnOutlineOnScreenWithItsHintAlongARealStretch) {
    const auto master = ResourceItemData::Master();
    ASSERT_TRUE(master && !master->IsEmpty());
    const ResourceItemType kinds[] = {ResourceItemType::Boy_Shirt,    ResourceItemType::Boy_Trouser,
                                      ResourceItemType::Boy_Suit,     ResourceItemType::Girl_Dress,
                                      ResourceItemType::Girl_Trouser, ResourceItemType::Girl_Shirt,
                                      ResourceItemType::Girl_Skirt};
    const float aspects[] = {4.0f / 3, 16.0f / 9, 21.0f / 9};
    int outlines = 0;
    for (ResourceItemType kind : kinds) {
        for (const ResourceItemProperty& item : master->GetListItemByResourceItemType(kind)) {
            const std::string path = DrawOutlineScript::OutlinePath(kind, item.itemIndex);
            const auto data = DrawOutlineScript::Load(path);
            ASSERT_TRUE(data) << path;
            ASSERT_GE(data->corners.size(), 2u) << path;
            ASSERT_GT(data->dashes.size(), 10u) << path;
            ++outlines;
            // The hint runs between the first two corners: a real stretch, not a step.
            const float at16x9 =
                DrawAndCutSceneScript::FitScale(float(data->textureWidth), float(data->textureHeight), 16.0f / 9, 1);
            EXPECT_GE(eng::Vec2::Distance(data->corners[0], data->corners[1]) * at16x9, 1.0f) << path;
            for (float aspect : aspects) {
                const float s =
                    DrawAndCutSceneScript::FitScale(float(data->textureWidth), float(data->textureHeight), aspect, 1);
                // The cloth lies under the dashes with kClothMargin to spare; it must stay on screen too.
                eng::Vec2 low = data->dashes[0].position * s, high = low;
                for (const auto& d : data->dashes) {
                    low = {std::min(low.x, d.position.x * s), std::min(low.y, d.position.y * s)};
                    high = {std::max(high.x, d.position.x * s), std::max(high.y, d.position.y * s)};
                }
                const float margin = DrawAndCutSceneScript::kClothMargin;
                EXPECT_LT(high.y + margin - 0.15f, 5) << path << " at " << aspect;
                EXPECT_GT(low.y - margin - 0.15f, -5) << path << " at " << aspect;
                for (const auto& d : data->dashes) {
                    const eng::Vec2 world = d.position * s + eng::Vec2{0, -0.15f};
                    EXPECT_LT(std::fabs(world.x), 5 * aspect - 0.3f) << path << " at " << aspect;
                    EXPECT_LT(std::fabs(world.y), 5 - 0.3f) << path << " at " << aspect;
                }
            }
        }
    }
    EXPECT_GE(outlines, 100);
}

} // namespace
} // namespace game::testing
