/*
 * Checks what happens when objects or handlers disappear while something still refers to them. Ref
 * must read null once its object is destroyed, and Event must cope with handlers that come, go or
 * lose their owner between or during calls.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/event.h"
#include "engine/base/ref.h"

namespace eng {
namespace {

struct Thing : Object {
    int value = 0;
};

TEST(Ref, ReadsNullAfterDestroyEvenWhenTheSlotIsReused) {
    auto a = std::make_unique<Thing>();
    Ref<Thing> ref(a.get());
    EXPECT_EQ(ref.get(), a.get());
    a.reset();
    EXPECT_FALSE(ref);
    auto b = std::make_unique<Thing>(); // likely takes the freed slot
    EXPECT_FALSE(ref);
    EXPECT_EQ(Ref<Thing>(b.get()).get(), b.get());
    // A Ref converts to a Ref of the base type implicitly; the way back down needs As.
    Ref<Object> base = Ref<Thing>(b.get());
    EXPECT_EQ(base.As<Thing>().get(), b.get());
}

TEST(Event, HandlersAddedOrRemovedDuringDispatchAreSafe) {
    Event<int> event;
    std::vector<std::string> calls;
    // Declared before the first handler, which captures it by reference and reads it only at
    // dispatch, when the token has been assigned.
    EventToken second = 0;
    event.Subscribe([&](int v) {
        calls.push_back("first" + std::to_string(v));
        event.Unsubscribe(second);                                          // removes a later handler
        event.Subscribe([&](int w) { calls.push_back("added" + std::to_string(w)); }); // next time only
    });
    second = event.Subscribe([&](int) { calls.push_back("second"); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1"}));
    calls.clear();
    event.Invoke(2);
    // The handler added during Invoke(1) runs now. Invoke(2) adds another, which does not run yet,
    // so "added2" appears once.
    EXPECT_EQ(calls, (std::vector<std::string>{"first2", "added2"}));
}

TEST(Event, HandlerOfADeadOwnerIsSkippedAndAHandlerCanUnsubscribeItself) {
    Event<> event;
    int ownerCalls = 0, selfCalls = 0;
    auto owner = std::make_unique<Thing>();
    event.Subscribe(owner.get(), [&] { ++ownerCalls; });
    EventToken self = 0;
    self = event.Subscribe([&] {
        ++selfCalls;
        event.Unsubscribe(self);
    });
    event.Invoke();
    owner.reset();
    event.Invoke();
    EXPECT_EQ(ownerCalls, 1);
    EXPECT_EQ(selfCalls, 1);
    // Both handlers are gone from the list: one unsubscribed itself, the other went with its
    // owner.
    EXPECT_EQ(event.Count(), 0u);
}

} // namespace
} // namespace eng
