#pragma once
// The mini-games' test fixture: the game registered on a real headless engine (Box2D, GL, audio), helpers to
// open the home popup and to reach the live game controllers.
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/minigames/car_delivery_controller.h"
#include "game/minigames/design_game_manager.h"
#include "game/minigames/matching_controller.h"
#include "game/minigames/mini_game_end_screen.h"
#include "game/minigames/mini_game_popup_manager.h"
#include "game/minigames/skein_catching_controller.h"
#include "tests/game/home/shell_fixture.h"

namespace game::testing {

class MiniGamesTest : public ShellTest {
protected:
    /// Starts at home and opens the mini-game popup (its panel has slid in).
    void OpenPopupAtHome() {
        StartAtHome();
        Script("wait 1.1\ntap MiniGames\nwait 0.5");
    }
    /// Plays `scene` from the popup until its scene runs.
    void StartFromPopup(const std::string& scene) {
        Script("tap PlayMiniGame_" + scene + "\nwait-scene " + scene + " 1\nframes 2");
    }
    static SkeinCatchingController* Catching() { return SkeinCatchingController::instances; }
    static CarDeliveryController* Delivery() { return CarDeliveryController::instances; }
    static MatchingController* Matching() { return MatchingController::instances; }
    static DesignGameManager* Design() { return DesignGameManager::instances; }
    /// The usage events written so far (the engine is stopped to flush them).
    std::vector<std::string> StopAndReadEvents() {
        engine.reset();
        std::vector<std::string> names;
        std::ifstream in(DataDir() + "/analytics/events.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto json = nlohmann::json::parse(line, nullptr, false);
            if (json.is_object() && json.contains("name")) names.push_back(json["name"].get<std::string>());
        }
        return names;
    }
};

} // namespace game::testing
