#pragma once
// QuillAnalytics: the one analytics component the game uses (GameLogger sends through it). It keeps the
// events queued until the service is ready: when it starts it looks once a second for the start-up checker
// (QuillCheckInitService); once one exists it initialises at once if the check already succeeded, else when
// it succeeds. It survives scene changes; a newer instance replaces the older one (taking over its queue).
//
//     QuillAnalytics::CreateAnalyticsObjects();            // the start scene: checker + analytics, persistent
//     QuillAnalytics::GetInstance()->LogEvent("Scene_HomeScene");
#include "engine/base/ref.h"
#include "engine/base/routine.h"
#include "game/analytics/analytics_manager.h"

namespace game {

class QuillCheckInitService;

class QuillAnalytics : public AnalyticsManager {
public:
    /// Name of the object GetInstance creates when there is no analytics component.
    static constexpr const char* kCreatedObjectName = "QuillAnalyticsCreateAtGetInstance";

    static inline QuillAnalytics* instance = nullptr;

    /// The instance; else the first QuillAnalytics among the loaded objects; else a new persistent object
    /// named kCreatedObjectName with one.
    static QuillAnalytics* GetInstance();
    /// Creates the persistent "QuillCheckInitService" and "QuillAnalytics" objects (the start scene).
    static void CreateAnalyticsObjects();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    eng::Routine WaitForChecker();
    eng::Ref<QuillCheckInitService> checker_;
    eng::EventToken initToken_ = 0;
    eng::RoutineHandle waitRoutine_;
};

} // namespace game
