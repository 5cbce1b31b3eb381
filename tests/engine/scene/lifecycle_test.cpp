/*
 * Drives scenes and objects frame by frame and checks which lifecycle calls run, in what order and
 * on which frame. Most tests attach a Recorder that writes into the fixture's log, step the player
 * loop with Frames, and compare the log with the expected sequence. Asynchronous loads and
 * unloads, Start and destruction take effect during a step, so a test has to run a frame before it
 * checks their results. Other tests check scene replacement, persistent objects and lookups
 * directly.
 */
#include "engine/scene/lifecycle.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "scene_fixture.h"

namespace eng {
namespace {
using testing::Recorder;

class LifecycleTest : public testing::SceneTest {};

TEST_F(LifecycleTest, LoadedSceneAwakesEveryObjectBeforeAnyStart) {
    SceneManager::Register("Two", [&](Scene&) {
        for (const char* name : {"a", "b"}) {
            // The log pointer is set only after AddComponent, so "a:Awake" can be recorded only
            // because a loading scene wakes its objects later than this.
            auto* r = GameObject::Create(name)->AddComponent<Recorder>();
            r->log = &log;
            r->update = false;
        }
    });
    std::vector<std::string> atLoaded;
    // Copies the log at the moment the event fires. Four entries are Awake and OnEnable for two
    // objects, with no Start yet.
    SceneManager::sceneLoaded.Subscribe([&](Scene&, LoadSceneMode) { atLoaded = log; });
    SceneManager::LoadSceneAsync("Two");
    EXPECT_TRUE(log.empty()); // completes on a later frame
    Frames(1);
    const std::vector<std::string> expected = {"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable", "a:Start", "b:Start"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(atLoaded.size(), 4u) << "sceneLoaded fires after Awake/OnEnable, before Start";
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivationAndDisableEnableCycles) {
    GameObject* go = GameObject::Create("x");
    // The object is switched off before the component is added, so Awake waits for the first
    // activation, by which time the log is connected.
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->log = &log;
    r->update = false;
    Frames(1);
    EXPECT_TRUE(log.empty());
    go->SetActive(true);
    Frames(1);
    // Switching off and on between two frames still gives one OnDisable and one OnEnable, but no
    // second Awake or Start.
    r->SetEnabled(false);
    r->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"x:Awake", "x:OnEnable", "x:Start", "x:OnDisable", "x:OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsReadNull) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    auto* r = child->AddComponent<Recorder>();
    r->log = &log;
    r->update = false;
    Ref<GameObject> childRef(child);
    Ref<Recorder> recorderRef(r);
    Frames(1);
    log.clear();
    // Destroying the parent takes the child with it. Only the child has a Recorder and the log was
    // just cleared, so just its two teardown calls appear.
    Destroy(parent);
    EXPECT_TRUE(childRef) << "still alive until the frame ends";
    Frames(1);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(log, (std::vector<std::string>{"c:OnDisable", "c:OnDestroy"}));
}

TEST_F(LifecycleTest, UpdatesRunOnlyWhileActiveAndEnabled) {
    GameObject* go = GameObject::Create("u");
    auto* r = go->AddComponent<Recorder>();
    r->log = &log;
    Frames(2);
    go->SetActive(false);
    Frames(2);
    // Counts only the Update lines, since the log also holds Awake, OnEnable, Start and OnDisable.
    // Two active frames give 2, and the two inactive ones add nothing.
    auto updates = std::count(log.begin(), log.end(), "u:Update");
    EXPECT_EQ(updates, 2);
}

TEST_F(LifecycleTest, BehaviourWithoutUpdateLeavesTheFrameList) {
    // Plain overrides no Update, so its five instances must drop off the update list. The
    // Recorder, which does override it, is the one left, even though it has no log to write to.
    struct Plain : Behaviour {};
    for (int i = 0; i < 5; ++i) GameObject::Create("plain")->AddComponent<Plain>();
    Frames(1);
    auto* r = GameObject::Create("r")->AddComponent<Recorder>();
    (void)r;
    Frames(2);
    EXPECT_EQ(Lifecycle::UpdateCount(), 1u);
}

TEST_F(LifecycleTest, SingleLoadReplacesScenesButKeepsPersistentObjects) {
    SceneManager::Register("A", [](Scene&) { GameObject::Create("inA"); });
    SceneManager::Register("B", [](Scene&) { GameObject::Create("inB"); });
    SceneManager::LoadSceneAsync("A");
    Frames(1);
    GameObject* keeper = GameObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    Ref<GameObject> keeperRef(keeper);
    Ref<GameObject> inA(GameObject::Find("inA"));
    // Both loads finish in the next frame, in the order they were requested: B replaces the first
    // A, then a second A is added beside it. The old reference therefore reads null while Find
    // returns a new "inA". The two loaded scenes are B and A, so the persistent scene is not
    // counted.
    SceneManager::LoadSceneAsync("B");
    SceneManager::LoadSceneAsync("A", LoadSceneMode::Additive);
    Frames(1);
    EXPECT_FALSE(inA);
    EXPECT_TRUE(keeperRef);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "B");
    EXPECT_EQ(SceneManager::GetLoadedScenes().size(), 2u);
    ASSERT_NE(GameObject::Find("inA"), nullptr);
    auto unload = SceneManager::UnloadSceneAsync("A");
    Frames(1);
    EXPECT_TRUE(unload->isDone());
    EXPECT_TRUE(unload->succeeded);
    EXPECT_EQ(GameObject::Find("inA"), nullptr);
    auto missing = SceneManager::LoadSceneAsync("Nowhere");
    Frames(1);
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->succeeded);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "B") << "a failed load leaves the scenes as they were";
}

TEST_F(LifecycleTest, ARootThatKeepsItselfWhileWakingDoesNotSkipTheNextRoot) {
    struct Keeper : Behaviour {
        // Moves the root out of its scene while that scene's roots are being woken. A walk by
        // index over the live list would then skip "second", which slides into the place of
        // "first".
        void Awake() override { DontDestroyOnLoad(gameObject()); }
    };
    struct Woken : Behaviour {
        bool awake = false;
        void Awake() override { awake = true; }
    };
    SceneManager::Register("Start", [](Scene&) {
        GameObject::Create("first")->AddComponent<Keeper>();
        GameObject::Create("second")->AddComponent<Keeper>();
        GameObject::Create("third")->AddComponent<Woken>();
    });
    // Loads and wakes within the call, so no frame is needed before the checks.
    SceneManager::LoadSceneNow("Start");
    EXPECT_TRUE(GameObject::Find("third")->GetComponent<Woken>()->awake);
    EXPECT_EQ(GameObject::Find("second")->scene(), &SceneManager::PersistentScene());
}

TEST_F(LifecycleTest, FindByTypeNameAndPath) {
    struct Marker : Behaviour {};
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root->transform());
    GameObject* leaf = GameObject::Create("Leaf", child->transform());
    leaf->AddComponent<Marker>();
    EXPECT_EQ(GameObject::Find("Root/Child/Leaf"), leaf);
    EXPECT_EQ(GameObject::Find("Leaf"), leaf);
    EXPECT_EQ(root->transform()->Find("Child/Leaf"), leaf->transform());
    EXPECT_NE(FindObjectOfType<Marker>(), nullptr);
    // The leaf itself stays switched on, but an inactive ancestor hides it from both lookups.
    // Passing true to FindObjectOfType includes inactive objects.
    child->SetActive(false);
    EXPECT_EQ(GameObject::Find("Leaf"), nullptr);
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
    EXPECT_NE(FindObjectOfType<Marker>(true), nullptr);
    EXPECT_EQ(leaf->Path(), "Root/Child/Leaf");
}

} // namespace
} // namespace eng
