#pragma once
// SceneManager: scenes are built by builder functions registered under their names. A load completes on a
// later frame (at the start of the next frame the player loop runs):
//
//     SceneManager::Register("HomeScene", BuildHomeScene);
//     auto op = SceneManager::LoadSceneAsync("HomeScene");          // Single: replaces loaded scenes
//     SceneManager::LoadSceneAsync("Matching", LoadSceneMode::Additive);
//     co_await op;
//
// Single loads unload every scene but the persistent one (DontDestroyOnLoad objects). sceneLoaded fires after
// the new scene's Awake and OnEnable calls, for additive loads too.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/async_operation.h"
#include "engine/base/event.h"
#include "engine/scene/scene.h"

namespace eng {

enum class LoadSceneMode { Single, Additive };

class SceneOperation : public AsyncOperation {
public:
    std::string sceneName;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool unload = false;
    bool succeeded = false;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    static std::vector<std::string> RegisteredNames();

    static std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneOperation> UnloadSceneAsync(const std::string& name);

    /// The scene new root objects go to (the last Single-loaded scene unless set otherwise).
    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    /// Loaded scenes in load order, the persistent scene excluded.
    static std::vector<Scene*> GetLoadedScenes();
    /// The scene of objects that survive scene loads.
    static Scene& PersistentScene();
    /// Every loaded scene including the persistent one (persistent first).
    static std::vector<Scene*> AllScenes();
    /// The same into a list the caller keeps (no allocation once it has grown).
    static void AllScenes(std::vector<Scene*>& out);

    /// Carries out queued loads and unloads; the player loop calls it once at the start of a frame.
    static void ProcessPending();
    /// Builds a scene at once (tests and start-up); returns it loaded, or nullptr when unknown.
    static Scene* LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Destroys every scene and object, forgets pending work and scene event handlers; builders stay
    /// registered. For tests and a full restart.
    static void Reset();

    /// The scene objects are created in while a builder runs, else the active scene.
    static Scene& CreationScene();

    static inline Event<Scene&, LoadSceneMode> sceneLoaded;
    static inline Event<Scene&> sceneUnloaded;
    static inline Event<Scene*, Scene*> activeSceneChanged;

private:
    static void Unload(Scene& scene);
    static Scene* Build(const std::string& name, LoadSceneMode mode);
};

/// Finds the first component of type T among loaded objects (active ones unless includeInactive).
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Scene* scene : SceneManager::AllScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Scene* scene : SceneManager::AllScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

} // namespace eng
