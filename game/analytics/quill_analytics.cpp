/*
 * Keeps one analytics component alive across scenes and connects it to its service once the
 * start-up check has passed. Awake claims the static instance and absorbs an older component's
 * queue. Start then launches a repeating search for the checker, which either initialises the
 * service or subscribes to the checker's success event. OnDestroy undoes the subscription and the
 * claim.
 */
#include "game/analytics/quill_analytics.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "game/analytics/quill_check_init_service.h"

namespace game {
namespace {

void KeepAcrossScenes(eng::GameObject* object) {
    // The call is made on the topmost ancestor, so the whole hierarchy above the component is
    // kept, not just its own object.
    while (object->parent())
        object = object->parent();
    eng::DontDestroyOnLoad(object);
}

} // namespace

QuillAnalytics* QuillAnalytics::GetInstance() {
    if (instance) return instance;
    if (auto* found = eng::FindObjectOfType<QuillAnalytics>(true)) {
        instance = found;
        return found;
    }
    eng::GameObject* object = eng::GameObject::Create(kCreatedObjectName);
    KeepAcrossScenes(object);
    QuillAnalytics* created = object->AddComponent<QuillAnalytics>();
    instance = created;
    return created;
}

void QuillAnalytics::CreateAnalyticsObjects() {
    eng::GameObject* checker = eng::GameObject::Create("QuillCheckInitService");
    KeepAcrossScenes(checker);
    checker->AddComponent<QuillCheckInitService>();
    eng::GameObject* analytics = eng::GameObject::Create("QuillAnalytics");
    KeepAcrossScenes(analytics);
    analytics->AddComponent<QuillAnalytics>();
}

void QuillAnalytics::Awake() {
    AnalyticsManager::Awake();
    if (instance && instance != this) {
        // The newer instance replaces the older one and takes over what it still had waiting.
        QuillAnalytics* older = instance;
        // Walking the older queue backwards while pushing to the front keeps its order: older [a,
        // b] and own [c] give [a, b, c].
        for (auto it = older->_serviceQueue.rbegin(); it != older->_serviceQueue.rend(); ++it)
            _serviceQueue.push_front(std::move(*it));
        older->_serviceQueue.clear();
        eng::Destroy(older->gameObject());
    }
    instance = this;
    KeepAcrossScenes(gameObject());
}

void QuillAnalytics::Start() {
    if (service_) deviceID = service_->DeviceId();
    waitRoutine_ = StartRoutine(WaitForChecker());
}

eng::Routine QuillAnalytics::WaitForChecker() {
    while (true) {
        if (QuillCheckInitService* checker = QuillCheckInitService::GetInstance()) {
            if (QuillCheckInitService::IsInitialized) {
                InitializeService();
            } else {
                checker_ = checker;
                initToken_ = checker->OnInitSuccessful.Subscribe(this, [this] { InitializeService(); });
            }
            co_return;
        }
        co_await eng::SecondsRealtime(1.0f);
    }
}

void QuillAnalytics::OnDestroy() {
    if (QuillCheckInitService* checker = checker_.get()) checker->OnInitSuccessful.Unsubscribe(initToken_);
    // When a newer component already holds instance, this one must leave the pointer alone.
    if (instance == this) instance = nullptr;
    AnalyticsManager::OnDestroy();
}

} // namespace game
