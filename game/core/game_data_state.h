#pragma once
// GameDataState: the global game state. One persistent instance (created in the start scene) holds what the
// current run has chosen; the class-wide fields are shared by every scene. Scene scripts read and write the
// fields directly; nothing here is saved (saved data goes through SaveAndLoadData and the preferences).
#include <array>
#include <memory>
#include <string>

#include "engine/scene/persistent_singleton.h"
#include "game/core/game_enums.h"
#include "game/core/item_kinds.h"

namespace game {

class ItemUsedTimesLog;

class GameDataState : public eng::PersistentSingleton<GameDataState> {
public:
    // Preference keys and data names.
    static constexpr const char* FinishStepTutorial = "FinishStepTutorial";
    static constexpr const char* ItemUsedTimesLogDataName = "ItemUsedTimesLogDataName";
    static constexpr const char* saveClothesImageFolderName = "SaveClothes";
    static constexpr const char* saveIconImageFolderName = "SaveIcons";
    /// The data file of the garment being made (kept after every change, removed once it is saved or a new
    /// garment is started), so a garment survives a crash or a closed window.
    static constexpr const char* GarmentInProgressDataName = "GarmentInProgress";
    // First-visit keys: an int preference, 0 = never reached, 1 = reached.
    static constexpr const char* HasReachChooseCharScene = "HasReachChooseCharScene";
    static constexpr const char* HasReachChooseModelScene = "HasReachChooseModelScene";
    static constexpr const char* HasReachMeasureScene = "HasReachMeasureScene";
    static constexpr const char* HasReachDrawScene = "HasReachDrawScene";
    static constexpr const char* HasReachSewingScene = "HasReachSewingScene";
    static constexpr const char* HasReachIronScene = "HasReachIronScene";
    static constexpr const char* HasReachPatternScene = "HasReachPatternScene";
    static constexpr const char* HasReachDecorateScene = "HasReachDecorateScene";
    static constexpr const char* HasReachWardRobeScene = "HasReachWardRobeScene";
    static constexpr const char* HasReachPhotoScene = "HasReachPhotoScene";
    static constexpr const char* HasReachGalleryScene = "HasReachGalleryScene";

    bool IsOnTutorialMode = false;
    ToolEnum CurrentPickedTool = ToolEnum::None;
    bool OpenGalleryFromHomeScene = false;
    CharacterType characterType = CharacterType::babyGirl;
    int SelectedCharacterIndex = 0;
    std::array<std::string, 3> CharacterNameArray = {"Anna", "Emily", "Sophia"};
    std::array<int, 5> CharacterWeightArray_Girl = {17, 19, 20, 22, 25};
    std::array<int, 4> CharacterHeightArray_Girl = {112, 114, 115, 118};
    std::array<int, 5> CharacterWeightArray_Boy = {20, 22, 23, 25, 27};
    std::array<int, 4> CharacterHeightArray_Boy = {115, 118, 120, 121};
    bool IsBackToTheShop = false;
    bool IsBackToModelScene = false;
    /// The pattern scene was entered again from decorating (cleared by the iron scene).
    bool IsBackFromDecorateScene = false;

    static inline std::shared_ptr<ItemUsedTimesLog> itemUsedTimes;
    static inline int currentSelectedClothesItemIndex = -1;
    static inline ResourceItemType currentSelectedClothesItemType = ResourceItemType::Boy_Shirt;
    static inline std::string lastSaveClothesName;
    static inline SceneType currentScene = SceneType::LOADING_SCENE;

    /// The garment chosen: its kind and its position in the child's list of that kind (-1: none picked).
    /// The one writer of currentSelectedClothesItemType and currentSelectedClothesItemIndex.
    static void SelectGarment(ResourceItemType kind, int index) {
        currentSelectedClothesItemType = kind;
        currentSelectedClothesItemIndex = index;
    }

    /// Counts one more use of an item in the item-use log and writes the log out (item_used_times_log.cpp).
    static void IncreaseItemUsedTimeLog(ResourceItemType itemType, int itemIndex);
    /// Seconds since 1 January 2020, 00:00 local time (item_used_times_log.cpp).
    static int GetCurrentTime();

    /// Puts the class-wide fields back to their start values (a new run, or a test).
    static void ResetClassState();

protected:
    void Awake() override { RegisterInstance(); }
};

} // namespace game
