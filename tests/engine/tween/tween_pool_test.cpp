// Counts heap allocations while tweens start and end in steady state. The global operator new/delete of
// this test binary are replaced by counting versions (plain malloc/free underneath).
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "tween_fixture.h"

namespace {
// Switched on only around the measured rounds, so that set-up and the test framework's own
// allocations stay out of the count.
bool gCounting = false;
size_t gAllocations = 0;

void* Allocate(size_t size) {
    if (gCounting) ++gAllocations;
    // malloc(0) may return null, which would be taken for lack of memory. Asking for at least one
    // byte keeps null for real failure.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(size_t size) {
    return Allocate(size);
}
void* operator new[](size_t size) {
    return Allocate(size);
}
// The nothrow forms report failure by returning null, and they go straight to malloc without
// touching the counter.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return std::malloc(size ? size : 1);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return std::malloc(size ? size : 1);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
// The replaced forms of new get their memory from malloc, so each matching delete has to hand it
// to free.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}

namespace eng {
namespace {

using testing::TweenTest;

TEST_F(TweenTest, StartingAndEndingTweensInSteadyStateDoesNotAllocate) {
    std::vector<Transform*> buttons;
    for (int i = 0; i < 200; ++i)
        buttons.push_back(MakeTransform("button"));
    float value = 0;
    int completed = 0;
    // One round starts 200 moves, 200 punches and one looping value tween, and sees them all end.
    // The punches are completed by id after 3 frames; the moves need 0.02 + 0.1 s, just over 7
    // frames, and the round runs 13.
    auto round = [&] {
        for (Transform* t : buttons) {
            Tweens::LocalMove(t, {1, 2, 0}, 0.1f).SetEase(Ease::OutBack).SetDelay(0.02f).SetId(5).OnComplete([&] {
                ++completed;
            });
            Tweens::PunchScale(t, {0.2f, 0.2f, 0}, 0.1f, 4, 0.5f).SetId("punch");
        }
        Tweens::Value(0.0f, 1.0f, 0.05f, [&value](float v) { value = v; }).SetLoops(2, LoopType::Yoyo);
        Frames(3);
        Tweens::KillById("punch", true);
        Frames(10);
    };
    round(); // warms the pool up
    const size_t capacity = TweenManager::Capacity();
    completed = 0;
    gAllocations = 0;
    gCounting = true;
    round();
    round();
    // Off before the checks, since reporting a result may allocate.
    gCounting = false;
    EXPECT_EQ(gAllocations, 0u);
    // 200 moves in each of two rounds. The punches have no OnComplete and do not count.
    EXPECT_EQ(completed, 400);
    EXPECT_EQ(TweenManager::Capacity(), capacity);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

} // namespace
} // namespace eng
