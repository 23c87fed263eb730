/*
 * Checks how a view gets hold of the run world through the provider, whichever of the two comes
 * first. WhenWorldCreated calls the handler at once if the world exists; otherwise it subscribes,
 * and SetupEcsWorld later raises the event and the handler leaves after one call. The returned
 * subscription ties the handler to the view's lifetime.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Ecs/MainAspect.h"
#include "Ecs/MainAspectProvider.h"
#include "Game/Fuel/Ecs/Components/FuelBarReference.h"
#include "platform/ecs/World.h"

namespace {

using Ecs::MainAspect;
using Ecs::MainAspectProvider;

std::shared_ptr<ecs::World> RunWorld() { return std::make_shared<ecs::World>(std::make_shared<MainAspect>()); }

// A view that needs its own entity in the run world, as the fuel bar does.
struct View {
    // Counts the handler's calls, so both a missing and a repeated call show up.
    int created = 0;
    // Destroying the view releases this and so unsubscribes. The handler captures the view's
    // address, so a view must not be moved or copied while it is waiting.
    core::Subscription attachment;
    void Give(MainAspectProvider& provider) {
        attachment = provider.WhenWorldCreated([this](ecs::World&, MainAspect* aspect) {
            ++created;
            aspect->FuelBar.NewEntity();
        });
    }
};

TEST(MainAspectProvider, AViewGivenTheProviderLateCreatesItsEntityAtOnce) {
    MainAspectProvider provider;
    provider.SetupEcsWorld(RunWorld());
    View view;
    view.Give(provider);
    EXPECT_EQ(view.created, 1);
    EXPECT_FALSE(view.attachment.Active());
    EXPECT_EQ(provider.WorldCreated().Count(), 0u) << "never subscribes";
    EXPECT_EQ(provider.GetMainAspect()->FuelBar.Size(), 1u);
}

TEST(MainAspectProvider, AViewGivenTheProviderEarlyCreatesItsEntityOnceWhenTheWorldComes) {
    MainAspectProvider provider;
    View view;
    view.Give(provider);
    EXPECT_EQ(view.created, 0);
    EXPECT_EQ(provider.WorldCreated().Count(), 1u);
    // Set only inside the handler, to catch the provider's state during the event and not after
    // it.
    bool createdWhenRaised = false;
    auto listener = provider.WorldCreated().Subscribe(
        [&](ecs::World&, MainAspect*) { createdWhenRaised = provider.IsWorldCreated(); });

    provider.SetupEcsWorld(RunWorld());
    EXPECT_EQ(view.created, 1);
    EXPECT_TRUE(createdWhenRaised) << "IsWorldCreated is already true for the handlers";
    EXPECT_EQ(provider.WorldCreated().Count(), 1u) << "the view's handler left; the other listener stays";
    // Raising the event again by hand shows that the view's handler has really gone: created stays
    // 1 and no second fuel bar entity appears.
    provider.WorldCreated().Raise(*provider.EcsWorld(), provider.GetMainAspect());
    EXPECT_EQ(view.created, 1) << "once only";
    EXPECT_EQ(provider.GetMainAspect()->FuelBar.Size(), 1u);
}

TEST(MainAspectProvider, AViewGoneBeforeTheWorldIsNeverCalled) {
    MainAspectProvider provider;
    {
        View view;
        view.Give(provider);
    }
    EXPECT_EQ(provider.WorldCreated().Count(), 0u);
    provider.SetupEcsWorld(RunWorld());  // would touch the dead view if it were still subscribed
    EXPECT_EQ(provider.GetMainAspect()->FuelBar.Size(), 0u);
}

TEST(MainAspectProvider, HoldsNothingBeforeTheWorldAndNoAspectForAForeignWorld) {
    MainAspectProvider provider;
    EXPECT_FALSE(provider.IsWorldCreated());
    EXPECT_EQ(provider.EcsWorld(), nullptr);
    EXPECT_EQ(provider.GetMainAspect(), nullptr);
    // A marker that is neither null nor ever dereferenced: seeing null later proves that the
    // handler ran and was passed null.
    MainAspect* seen = reinterpret_cast<MainAspect*>(1);
    auto listener = provider.WorldCreated().Subscribe([&](ecs::World&, MainAspect* aspect) { seen = aspect; });
    // This world is built without a MainAspect, so it counts as created although there is no
    // aspect to hand out.
    provider.SetupEcsWorld(std::make_shared<ecs::World>());
    EXPECT_TRUE(provider.IsWorldCreated());
    EXPECT_EQ(provider.GetMainAspect(), nullptr);
    EXPECT_EQ(seen, nullptr);
    EXPECT_THROW(provider.SetupEcsWorld(nullptr), std::invalid_argument);
}

}  // namespace
