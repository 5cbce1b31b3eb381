/*
 * Keeps a process-wide list of updatable items and advances them once per frame, and builds the
 * skeleton and animation state that such an item drives. Add installs the loop system when needed,
 * which then runs UpdateAll. Remove and UpdateAll share the updating and holes flags, so items may
 * come and go while the list is being walked.
 */
#include "engine/skeleton/skeleton_system.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/scene/player_loop.h"

namespace eng {

namespace {
struct Registry {
    std::vector<SkeletonUpdatable*> items;
    bool updating = false;
    bool holes = false;
};
Registry& R() {
    static Registry r;
    return r;
}
} // namespace

void SkeletonSystem::Install() {
    if (!PlayerLoop::HasSystem("skeleton"))
        PlayerLoop::AddSystem(LoopPhase::Animation, "skeleton", [] { UpdateAll(Time::deltaTime); });
}

void SkeletonSystem::Add(SkeletonUpdatable* item) {
    Install();
    auto& items = R().items;
    if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
}

void SkeletonSystem::Remove(SkeletonUpdatable* item) {
    Registry& r = R();
    auto it = std::find(r.items.begin(), r.items.end(), item);
    if (it == r.items.end()) return;
    if (r.updating) { // a listener disabled a component mid-update: leave a hole, compact afterwards
        *it = nullptr;
        r.holes = true;
    } else {
        r.items.erase(it);
    }
}

void SkeletonSystem::UpdateAll(float deltaTime) {
    Registry& r = R();
    r.updating = true;
    for (size_t i = 0; i < r.items.size(); ++i) // by index: listeners may enable more components
        if (SkeletonUpdatable* item = r.items[i]) item->SkeletonUpdate(deltaTime);
    r.updating = false;
    if (r.holes) {
        // Erasing waits until the walk is over: during it, later items would shift down one place
        // and one of them would miss its update.
        std::erase(r.items, nullptr);
        r.holes = false;
    }
}

size_t SkeletonSystem::count() {
    return R().items.size();
}

bool SkeletonPlayer::Initialize(std::shared_ptr<const SkeletonData> data, float defaultMix) {
    if (!data) return false;
    state_.reset();
    // Copies the pointer, because the next line moves data away.
    skeleton_ = std::make_unique<Skeleton>(data);
    stateData_ = std::make_shared<AnimationStateData>(std::move(data));
    stateData_->defaultMix = defaultMix;
    state_ = std::make_unique<AnimationState>(stateData_);
    return true;
}

} // namespace eng
