/*
 * Fixes the contract of Signal: listeners run in the order they were added, each registration has
 * its own id, and Invoke tolerates listeners that add or remove others while it runs. Most cases
 * record calls in a local vector or counter and compare it after Invoke. The last one changes the
 * listener list from several threads and then counts what is left.
 */
#include "Utils/Events/Signal.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Utils::Events::Signal;

TEST(Signal, InvokeWithoutListenersDoesNothing) {
    Signal<> signal;
    EXPECT_NO_THROW(signal.Invoke());
    Signal<int> withArgument;
    EXPECT_NO_THROW(withArgument.Invoke(3));
}

TEST(Signal, ListenersRunInAddOrderAndTwiceAddedRunsTwice) {
    Signal<const std::string&> signal;
    std::vector<std::string> calls;
    auto record = [&](const std::string& s) { calls.push_back("r:" + s); };
    const auto first = signal.AddListener(record);
    signal.AddListener([&](const std::string& s) { calls.push_back("o:" + s); });
    signal.AddListener(record);
    signal.Invoke("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"r:x", "o:x", "r:x"}));

    calls.clear();
    // An id works once, so the second removal returns false, as does a default-constructed id.
    // Only the first registration of record goes; the one added after "o" keeps its place.
    EXPECT_TRUE(signal.RemoveListener(first));
    EXPECT_FALSE(signal.RemoveListener(first));
    EXPECT_FALSE(signal.RemoveListener({}));
    signal.Invoke("y");
    EXPECT_EQ(calls, (std::vector<std::string>{"o:y", "r:y"}));
}

TEST(Signal, RemovingDuringInvokeIsSafe) {
    Signal<> signal;
    std::vector<std::string> calls;
    // Declared ahead of the lambdas so that they can capture the ids by reference. The real values
    // are assigned as AddListener returns, before Invoke first reads them.
    Signal<>::ListenerId self{}, later{};
    signal.AddListener([&] { calls.push_back("a"); });
    self = signal.AddListener([&] {
        calls.push_back("self");
        signal.RemoveListener(self);   // its own callback is still running
        signal.RemoveListener(later);  // not called in this Invoke either
    });
    later = signal.AddListener([&] { calls.push_back("later"); });
    signal.AddListener([&] { calls.push_back("z"); });

    signal.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "self", "z"}));
    calls.clear();
    signal.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "z"}));
}

TEST(Signal, ListenerOwnedStateRemovedDuringInvokeIsNotTouched) {
    // The second listener's owner dies in the first one; it must not be called (ASan checks).
    Signal<> signal;
    auto owned = std::make_unique<int>(0);
    Signal<>::ListenerId ownedId{};
    signal.AddListener([&] {
        signal.RemoveListener(ownedId);
        owned.reset();
    });
    // Were this listener still called after its removal, it would increment through the pointer
    // the first one has just reset.
    ownedId = signal.AddListener([&] { ++*owned; });
    signal.Invoke();
    EXPECT_EQ(owned, nullptr);
}

TEST(Signal, AddedDuringInvokeRunsFromTheNextInvoke) {
    Signal<int> signal;
    std::vector<int> calls;
    bool added = false;
    signal.AddListener([&](int v) {
        calls.push_back(v);
        // The flag limits this to one addition. The new listener is absent from Invoke(1) and
        // records 100 + 2 = 102 in Invoke(2), after the 2 from the outer one.
        if (!added) {
            added = true;
            signal.AddListener([&](int w) { calls.push_back(100 + w); });
        }
    });
    signal.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    signal.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 102}));
}

TEST(Signal, ThrowingListenerStopsTheRestAndReachesTheCaller) {
    Signal<> signal;
    int after = 0;
    signal.AddListener([] { throw std::runtime_error("boom"); });
    signal.AddListener([&] { ++after; });
    // The exception leaves Invoke itself, so listeners behind the throwing one are skipped for
    // that call.
    EXPECT_THROW(signal.Invoke(), std::runtime_error);
    EXPECT_EQ(after, 0);
}

TEST(Signal, ConcurrentAddsAndRemovesAreNeverLost) {
    Signal<> signal;
    std::atomic<int> calls{0};
    constexpr int threads = 4, perThread = 200;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            for (int i = 0; i < perThread; ++i) {
                // The two weights tell the failures apart: a removal that got lost would add
                // 1000000 to the total, while a lost add would leave it below 4 * 200 = 800.
                const auto removed = signal.AddListener([&] { calls.fetch_add(1000000); });
                signal.AddListener([&] { calls.fetch_add(1); });
                EXPECT_TRUE(signal.RemoveListener(removed));
            }
        });
    for (auto& w : workers) w.join();
    // Counted only after every worker has joined, when no add or removal can still be under way.
    EXPECT_EQ(signal.ListenerCount(), static_cast<size_t>(threads * perThread));
    signal.Invoke();
    EXPECT_EQ(calls.load(), threads * perThread);
}

}  // namespace
