/*
 * Checks how an event treats its handlers when the list changes, above all while a raise is
 * running. Handlers are added, removed or cleared, the event is raised, and recorded calls or
 * counters show who ran. The subscription object is the handle that removes a handler through
 * Reset. The last tests cover lifetimes: captured objects, an event destroyed by its own handler,
 * and a subscription that outlives its event.
 */
#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(Event, HandlersRunInSubscriptionOrder) {
    core::Event<int> e;
    std::vector<std::string> calls;
    auto a = e.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    auto b = e.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    e.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
}

TEST(Event, HandlerRemovingItselfDuringRaise) {
    core::Event<> e;
    int first = 0, second = 0;
    // Declared before Subscribe so the handler can capture it by reference; it is filled in before
    // the first raise.
    core::Subscription s1;
    s1 = e.Subscribe([&] {
        ++first;
        s1.Reset();
    });
    auto s2 = e.Subscribe([&] { ++second; });
    e.Raise();
    e.Raise();
    // The first raise runs both handlers and the second raise just the other one, which gives 1
    // and 2. Removing the running handler must not make the raise skip its neighbour.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(e.Count(), 1u);
}

TEST(Event, HandlerRemovingALaterOneSkipsIt) {
    core::Event<> e;
    int later = 0;
    core::Subscription s2;
    // s2 is still empty when this handler is made; the reference sees the real subscription by the
    // time Raise runs.
    auto s1 = e.Subscribe([&] { s2.Reset(); });
    s2 = e.Subscribe([&] { ++later; });
    e.Raise();
    EXPECT_EQ(later, 0);
}

TEST(Event, HandlerAddedDuringRaiseRunsFromTheNextRaise) {
    core::Event<> e;
    int added = 0;
    std::optional<core::Subscription> late;
    auto s1 = e.Subscribe([&] {
        // The check keeps the second raise from subscribing again, so added ends at exactly 1.
        if (!late) late = e.Subscribe([&] { ++added; });
    });
    e.Raise();
    EXPECT_EQ(added, 0);
    e.Raise();
    EXPECT_EQ(added, 1);
}

TEST(Event, UnsubscribingInAnyOrderRemovesThatHandlerOnly) {
    // Full and partial removals, from the front, the back and the middle. For example {2, 0, 4}
    // leaves handlers 1 and 3, still in that order.
    const std::vector<std::vector<int>> orders = {{0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}, {2, 0, 4}, {3}, {1, 3, 0, 4, 2}};
    for (const auto& order : orders) {
        core::Event<> e;
        std::vector<int> calls;
        std::vector<core::Subscription> subs;
        for (int i = 0; i < 5; ++i) subs.push_back(e.Subscribe([&calls, i] { calls.push_back(i); }));
        std::vector<int> left = {0, 1, 2, 3, 4};
        for (int i : order) {
            subs[static_cast<size_t>(i)].Reset();
            subs[static_cast<size_t>(i)].Reset();  // a second reset does nothing
            left.erase(std::find(left.begin(), left.end(), i));
            calls.clear();
            e.Raise();
            EXPECT_EQ(calls, left);
            EXPECT_EQ(e.Count(), left.size());
        }
        // Cleared and subscribed again: the new ones are found by their own ids.
        e.Clear();
        auto again = e.Subscribe([&calls] { calls.push_back(9); });
        auto other = e.Subscribe([&calls] { calls.push_back(8); });
        again.Reset();
        calls.clear();
        e.Raise();
        EXPECT_EQ(calls, (std::vector<int>{8}));
    }
}

TEST(Event, RemovedHandlersLetGoOfWhatTheyHoldAndAnEventMayEndInItsOwnRaise) {
    core::Event<> e;
    auto held = std::make_shared<int>(1);
    auto sub = e.Subscribe([held] {});
    auto keep = e.Subscribe([] {});
    // One count for the local pointer and one for the copy inside the handler.
    EXPECT_EQ(held.use_count(), 2);
    // With no raise running, the handler and its copy are released at once.
    sub.Reset();
    EXPECT_EQ(held.use_count(), 1);

    // One removing itself while it runs lets go when the raise ends (others stay, so the
    // list keeps its slot).
    std::vector<core::Subscription> others;
    for (int i = 0; i < 3; ++i) others.push_back(e.Subscribe([] {}));
    core::Subscription self;
    // Takes a second reference to held again; it can be let go no earlier than the handler's own
    // return, because the handler is still executing.
    self = e.Subscribe([held, &self] { self.Reset(); });
    EXPECT_EQ(held.use_count(), 2);
    e.Raise();
    EXPECT_EQ(held.use_count(), 1);

    auto owned = std::make_unique<core::Event<>>();
    int calls = 0;
    auto last = owned->Subscribe([&] {
        ++calls;
        // Destroys the event from inside its own Raise, so Raise must not touch the event's
        // members once the handler returns.
        owned.reset();
    });
    owned->Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(owned, nullptr);
}

TEST(Event, SubscriptionOutlivingEventIsSafe) {
    core::Subscription s;
    {
        core::Event<> e;
        s = e.Subscribe([] {});
    }
    // The event is gone by now; Reset has to notice that instead of reaching into it.
    s.Reset();
    EXPECT_FALSE(s.Active());
}

}  // namespace
