/*
 * Holds the loaded scenes, the persistent scene and a fallback scene in one static state, and
 * moves scenes in and out of it. The async calls only queue an operation; ProcessPending later
 * passes each one to Build or Unload and then completes it. Build puts the new scene on a stack so
 * that CreationScene directs new objects into it, runs the builder, wakes the objects and then
 * raises sceneLoaded. LoadSceneNow goes straight to Build.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <map>

#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/base/routine.h"
#include "engine/scene/lifecycle.h"

namespace eng {
namespace {
struct State {
    std::map<std::string, SceneManager::Builder> builders;
    std::vector<std::unique_ptr<Scene>> scenes; // loaded, in load order
    // Made on first use and kept out of `scenes`, so Single loads and lookups by name do not reach
    // it.
    std::unique_ptr<Scene> persistent;
    std::unique_ptr<Scene> untitled; // holds objects made before any scene was loaded (tests, start-up)
    Scene* active = nullptr;
    // A stack, because a builder can itself load another scene additively; the innermost scene
    // receives the new objects.
    std::vector<Scene*> building;
    std::vector<std::shared_ptr<SceneOperation>> pending;
    // Starts at 1 because the persistent scene uses -1 and the untitled one 0.
    int nextHandle = 1;
};
State& S() {
    static State state;
    return state;
}
} // namespace

void SceneManager::Register(const std::string& name, Builder builder) { S().builders[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) { return S().builders.count(name) != 0; }

std::vector<std::string> SceneManager::RegisteredNames() {
    std::vector<std::string> names;
    for (auto& [name, builder] : S().builders) names.push_back(name);
    return names;
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<SceneOperation>();
    op->sceneName = name;
    op->mode = mode;
    S().pending.push_back(op);
    return op;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneOperation>();
    op->sceneName = name;
    op->unload = true;
    S().pending.push_back(op);
    return op;
}

Scene* SceneManager::GetActiveScene() {
    auto& s = S();
    return s.active;
}

// Refuses null, a scene that is not loaded yet and the persistent scene. Handlers run only on a
// real change, when `active` already points to the new scene, and the previous scene they receive
// may be null.
bool SceneManager::SetActiveScene(Scene* scene) {
    auto& s = S();
    if (!scene || !scene->isLoaded() || scene == s.persistent.get()) return false;
    Scene* previous = s.active;
    s.active = scene;
    if (previous != scene) activeSceneChanged.Invoke(previous, scene);
    return true;
}

// With two loaded scenes of one name this returns the earlier one, whereas a queued unload takes
// the latest.
Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& scene : S().scenes)
        if (scene->name() == name) return scene.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::GetLoadedScenes() {
    std::vector<Scene*> out;
    for (auto& scene : S().scenes) out.push_back(scene.get());
    return out;
}

Scene& SceneManager::PersistentScene() {
    auto& s = S();
    if (!s.persistent) {
        s.persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
        s.persistent->loaded_ = true;
    }
    return *s.persistent;
}

std::vector<Scene*> SceneManager::AllScenes() {
    std::vector<Scene*> out;
    AllScenes(out);
    return out;
}

void SceneManager::AllScenes(std::vector<Scene*>& out) {
    auto& s = S();
    out.clear();
    if (s.persistent) out.push_back(s.persistent.get());
    if (s.untitled) out.push_back(s.untitled.get());
    for (auto& scene : s.scenes) out.push_back(scene.get());
}

// A scene under construction comes before the active one. The untitled scene is made only when
// there is neither, and a Single load destroys it along with its objects.
Scene& SceneManager::CreationScene() {
    auto& s = S();
    if (!s.building.empty()) return *s.building.back();
    if (s.active) return *s.active;
    if (!s.untitled) {
        s.untitled = std::make_unique<Scene>("Untitled", 0);
        s.untitled->loaded_ = true;
    }
    return *s.untitled;
}

void SceneManager::Unload(Scene& scene) {
    auto& s = S();
    for (auto& root : scene.roots_) Lifecycle::TeardownTree(*root);
    scene.loaded_ = false;
    // Handlers get a scene that is torn down and no longer loaded, but still allocated and still
    // in the list.
    sceneUnloaded.Invoke(scene);
    // Searched for only now, because the teardown and the handlers may have changed the list.
    auto it = std::find_if(s.scenes.begin(), s.scenes.end(), [&](auto& p) { return p.get() == &scene; });
    if (it == s.scenes.end()) return;
    std::unique_ptr<Scene> owned = std::move(*it);
    s.scenes.erase(it);
    // The most recently loaded remaining scene takes over, without activeSceneChanged being
    // raised.
    if (s.active == owned.get()) s.active = s.scenes.empty() ? nullptr : s.scenes.back().get();
    owned.reset();
}

Scene* SceneManager::Build(const std::string& name, LoadSceneMode mode) {
    auto& s = S();
    // Looked up before anything is unloaded, so an unknown name leaves the loaded scenes as they
    // were.
    auto builder = s.builders.find(name);
    if (builder == s.builders.end()) {
        Log::Error("no scene named %s is registered", name.c_str());
        return nullptr;
    }
    // The old scenes go, newest first, before the builder runs, so old and new objects do not
    // exist side by side.
    if (mode == LoadSceneMode::Single) {
        while (!s.scenes.empty()) Unload(*s.scenes.back());
        if (s.untitled) {
            for (auto& root : s.untitled->roots_) Lifecycle::TeardownTree(*root);
            s.untitled.reset();
        }
    }
    s.scenes.push_back(std::make_unique<Scene>(name, s.nextHandle++));
    Scene* scene = s.scenes.back().get();
    scene->building_ = true;
    s.building.push_back(scene);
    builder->second(*scene);
    s.building.pop_back();
    scene->building_ = false;
    scene->loaded_ = true;
    // Needs loaded_ to be set, or SetActiveScene would refuse. It comes before the waking below,
    // so that roots created in Awake during a Single load land in this scene.
    if (mode == LoadSceneMode::Single || !s.active) SetActiveScene(scene);
    // Awake and OnEnable for the whole scene, in hierarchy order, once every object exists. The roots are
    // taken first: a root that moves itself to the persistent scene while waking (DontDestroyOnLoad in
    // Awake) must not make the next root be skipped, and roots created while waking wake on their own.
    std::vector<Ref<GameObject>> roots;
    roots.reserve(scene->roots_.size());
    for (auto& root : scene->roots_) roots.emplace_back(root.get());
    for (auto& root : roots)
        if (GameObject* go = root.get()) Lifecycle::RefreshTree(*go);
    sceneLoaded.Invoke(*scene, mode);
    return scene;
}

Scene* SceneManager::LoadSceneNow(const std::string& name, LoadSceneMode mode) { return Build(name, mode); }

void SceneManager::ProcessPending() {
    auto& s = S();
    if (s.pending.empty()) return;
    std::vector<std::shared_ptr<SceneOperation>> ops;
    ops.swap(s.pending); // loads asked for while these run wait for the next frame
    for (auto& op : ops) {
        if (op->unload) {
            Scene* scene = nullptr;
            // Searches from the back, so of several scenes with this name the last loaded one is
            // unloaded.
            for (auto it = s.scenes.rbegin(); it != s.scenes.rend(); ++it)
                if ((*it)->name() == op->sceneName) {
                    scene = it->get();
                    break;
                }
            if (scene) Unload(*scene);
            op->succeeded = scene != nullptr;
        } else {
            op->succeeded = Build(op->sceneName, op->mode) != nullptr;
        }
        // Failed operations are completed too; `succeeded` is set beforehand, so it can be read as
        // soon as the operation is done.
        op->Complete();
    }
}

// Queued operations are dropped without being completed. The handle counter is not reset, so later
// scenes still get new handles.
void SceneManager::Reset() {
    auto& s = S();
    s.pending.clear();
    while (!s.scenes.empty()) Unload(*s.scenes.back());
    if (s.untitled) {
        for (auto& root : s.untitled->roots_) Lifecycle::TeardownTree(*root);
        s.untitled.reset();
    }
    if (s.persistent) {
        for (auto& root : s.persistent->roots_) Lifecycle::TeardownTree(*root);
        s.persistent.reset();
    }
    s.active = nullptr;
    s.building.clear();
    // Handlers are cleared only after the unloads above, so they still hear of each scene that
    // goes.
    sceneLoaded.Clear();
    sceneUnloaded.Clear();
    activeSceneChanged.Clear();
    Lifecycle::Reset();
    RoutineRunner::Main().StopEverything();
}

} // namespace eng
