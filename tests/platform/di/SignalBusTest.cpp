/*
 * Covers a bus that delivers typed signals to subscribers. A signal type must be declared before
 * it is fired or subscribed to, and a subscription lasts until it is reset. The installer binds
 * the bus in a container, and child containers resolve that same bus.
 */
#include "platform/di/SignalBus.h"
#include "platform/di/SignalBusInstaller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LevelStarted {
    int planet = 0;
};
struct Undeclared {};

TEST(SignalBus, SubscribersRunInOrderAndMayLeaveDuringFire) {
    di::Container c;
    c.Install<di::SignalBusInstaller>();
    auto bus = c.Resolve<di::SignalBus>();
    bus->DeclareSignal<LevelStarted>();
    std::vector<std::string> calls;
    // Declared before the handler so that the lambda can capture it and end its own subscription.
    core::Subscription first;
    first = bus->Subscribe<LevelStarted>([&](const LevelStarted& s) {
        calls.push_back("first " + std::to_string(s.planet));
        // Leaving during signal 1 must not cost the second subscriber its call; signal 2 then
        // reaches that one alone.
        first.Reset();
    });
    auto second = bus->Subscribe<LevelStarted>(
        [&](const LevelStarted& s) { calls.push_back("second " + std::to_string(s.planet)); });
    bus->Fire(LevelStarted{1});
    bus->Fire(LevelStarted{2});
    second.Reset();
    bus->Fire(LevelStarted{3});
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "second 2"}));
}

TEST(SignalBus, UndeclaredSignalsAreRefused) {
    di::SignalBus bus;
    EXPECT_THROW(bus.Fire<Undeclared>(), std::runtime_error);
    EXPECT_THROW((void)bus.Subscribe<Undeclared>([](const Undeclared&) {}), std::runtime_error);
    bus.DeclareSignal<Undeclared>();
    // Declaring a type again is accepted and changes nothing for Fire.
    bus.DeclareSignal<Undeclared>();
    EXPECT_NO_THROW(bus.Fire<Undeclared>());
}

TEST(SignalBus, SceneSharesTheApplicationBus) {
    di::Container app;
    app.Install<di::SignalBusInstaller>();
    di::Container scene(&app);
    EXPECT_EQ(scene.Resolve<di::SignalBus>(), app.Resolve<di::SignalBus>());
}

}  // namespace
