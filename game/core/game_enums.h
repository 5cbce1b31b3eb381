#pragma once
// The names of the game's scenes and design steps: SceneType (the scenes whose objects the game addresses,
// each with its scene name), NameScene (the targets of scene changes; the scene to load is the value's own
// name), ToolEnum (steps and tools of the design flow, used by tool buttons, the guided first visit and flow
// buttons) and ToolGroupEnum. The numbers are stored in scene data and preferences; never renumber them.
#include <optional>
#include <string_view>

namespace game {

enum class SceneType : int {
    LOADING_SCENE = 0,
    HOME_SCENE = 1,
    CHOOSE_CHAR_SCENE = 2,
    CHOOSE_MODEL_SCENE = 3,
    SHOP_SCENE = 4,
    DRAW_N_CUT_SCENE = 5,
    SEWING_SCENE = 6,
    IRON_SCENE = 7,
    PATTERN_SCENE = 8,
    DECORATE_SCENE = 9,
    MEASURE_SCENE = 10,
    PHOTO_SCENE = 11,
    GALLERY_SCENE = 12,
    WARDROBE_SCENE = 13,
};

/// The scene name a SceneType stands for ("HomeScene" for HOME_SCENE); "" for a value outside the table.
constexpr std::string_view SceneNameOf(SceneType type) {
    switch (type) {
    case SceneType::LOADING_SCENE: return "LoadingScene";
    case SceneType::HOME_SCENE: return "HomeScene";
    case SceneType::CHOOSE_CHAR_SCENE: return "ChooseCharScene";
    case SceneType::CHOOSE_MODEL_SCENE: return "ChooseModelScene";
    case SceneType::SHOP_SCENE: return "ShopScene";
    case SceneType::DRAW_N_CUT_SCENE: return "DrawAndCutScene";
    case SceneType::SEWING_SCENE: return "SewingScene";
    case SceneType::IRON_SCENE: return "IronScene";
    case SceneType::PATTERN_SCENE: return "PatternScene";
    case SceneType::DECORATE_SCENE: return "DecorateScene";
    case SceneType::MEASURE_SCENE: return "MeasureScene";
    case SceneType::PHOTO_SCENE: return "PhotoScene";
    case SceneType::GALLERY_SCENE: return "GalleryScene";
    case SceneType::WARDROBE_SCENE: return "WardRobeScene";
    }
    return "";
}

/// Targets of scene changes. There is no value 0; ChooseMaterialScene and StickerScene name no scene.
enum class NameScene : int {
    HomeScene = 1,
    ChooseCharScene = 2,
    ChooseModelScene = 3,
    MeasureScene = 4,
    ChooseMaterialScene = 5,
    DrawAndCutScene = 6,
    SewingScene = 7,
    IronScene = 8,
    PatternScene = 9,
    StickerScene = 10,
    DecorateScene = 11,
    PhotoScene = 12,
    GalleryScene = 13,
    ShopScene = 14,
    WardRobeScene = 15,
};

/// The value's own name, which is the name of the scene it loads; "" outside the table.
constexpr std::string_view NameSceneText(NameScene scene) {
    switch (scene) {
    case NameScene::HomeScene: return "HomeScene";
    case NameScene::ChooseCharScene: return "ChooseCharScene";
    case NameScene::ChooseModelScene: return "ChooseModelScene";
    case NameScene::MeasureScene: return "MeasureScene";
    case NameScene::ChooseMaterialScene: return "ChooseMaterialScene";
    case NameScene::DrawAndCutScene: return "DrawAndCutScene";
    case NameScene::SewingScene: return "SewingScene";
    case NameScene::IronScene: return "IronScene";
    case NameScene::PatternScene: return "PatternScene";
    case NameScene::StickerScene: return "StickerScene";
    case NameScene::DecorateScene: return "DecorateScene";
    case NameScene::PhotoScene: return "PhotoScene";
    case NameScene::GalleryScene: return "GalleryScene";
    case NameScene::ShopScene: return "ShopScene";
    case NameScene::WardRobeScene: return "WardRobeScene";
    }
    return "";
}

/// The mini-game scenes laid over the current scene.
inline constexpr std::string_view kMiniGameScenes[] = {"SkeinCatching", "CarDelivery", "Matching", "Design"};

enum class ToolEnum : int {
    None = 0,
    ChooseCharacter = 1,
    ChooseShop = 2,
    ChooseModel = 3,
    MeasureScene = 4,
    Tool_Texture = 5,
    Tool_Chalk = 6,
    Tool_Scissors = 7,
    Tool_SewingMachine = 8,
    Tool_Spray = 17, // comes between sewing and ironing in the flow, numbered last
    Tool_IronMachine = 9,
    Tool_Pattern = 10,
    Tool_Sticker = 11,
    Tool_Decorate = 12,
    Tool_BackgroundEffect = 13,
    Tool_ChangeBackground = 14,
    Tool_TakePhoto = 15,
    Tool_Gallery = 16,
    Tool_End = 99,
};

/// The value's name ("Tool_Chalk"); "" outside the table.
constexpr std::string_view ToolEnumName(ToolEnum tool) {
    switch (tool) {
    case ToolEnum::None: return "None";
    case ToolEnum::ChooseCharacter: return "ChooseCharacter";
    case ToolEnum::ChooseShop: return "ChooseShop";
    case ToolEnum::ChooseModel: return "ChooseModel";
    case ToolEnum::MeasureScene: return "MeasureScene";
    case ToolEnum::Tool_Texture: return "Tool_Texture";
    case ToolEnum::Tool_Chalk: return "Tool_Chalk";
    case ToolEnum::Tool_Scissors: return "Tool_Scissors";
    case ToolEnum::Tool_SewingMachine: return "Tool_SewingMachine";
    case ToolEnum::Tool_Spray: return "Tool_Spray";
    case ToolEnum::Tool_IronMachine: return "Tool_IronMachine";
    case ToolEnum::Tool_Pattern: return "Tool_Pattern";
    case ToolEnum::Tool_Sticker: return "Tool_Sticker";
    case ToolEnum::Tool_Decorate: return "Tool_Decorate";
    case ToolEnum::Tool_BackgroundEffect: return "Tool_BackgroundEffect";
    case ToolEnum::Tool_ChangeBackground: return "Tool_ChangeBackground";
    case ToolEnum::Tool_TakePhoto: return "Tool_TakePhoto";
    case ToolEnum::Tool_Gallery: return "Tool_Gallery";
    case ToolEnum::Tool_End: return "Tool_End";
    }
    return "";
}

enum class ToolGroupEnum : int { None = 0, Scissors = 1 };

} // namespace game
