#pragma once
// CommonUtils: hides every root object of a scene and brings them back, so a mini-game laid over the scene
// leaves it exactly as it was. One hidden scene is remembered at a time; hiding again replaces it.
//
//     CommonUtils::HideAllObjectsOfScene("SewingScene");     // remembers each root's own active flag
//     ...
//     CommonUtils::UnhideAllObjectsOfScene("SewingScene");   // the remembered flags come back
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace eng {
class GameObject;
}

namespace game {

class CommonUtils {
public:
    /// The scene whose roots were hidden last ("" after an unhide of another scene).
    static inline std::string currentSceneName;
    /// Its root objects, in the scene's order.
    static inline std::vector<eng::Ref<eng::GameObject>> rootObjects;
    /// Each root's own active flag before hiding, in the same order.
    static inline std::vector<bool> stateBeforeHideList;

    /// Remembers the active flag of every root object of `sceneName` and deactivates them.
    static void HideAllObjectsOfScene(const std::string& sceneName);
    /// Gives the remembered roots their flags back when `sceneName` is the hidden scene; otherwise activates
    /// every root object of `sceneName`.
    static void UnhideAllObjectsOfScene(const std::string& sceneName);

    /// Forgets what was hidden (a new run, or a test).
    static void ResetClassState();
};

} // namespace game
