/*
 * Checks that cooldowns count down by the frame time, are removed when they run out, stop while
 * paused and can be skipped. Each test puts a cooldown on a rocket spawn request, advances frames
 * and looks at which components are left on the entity.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Ecs/Utils/EcsUtils.h"
#include "Game/Cooldowns/Ecs/Components/CooldownComponent.h"
#include "Game/Cooldowns/Ecs/Components/SkipCooldownTimeEvent.h"
#include "Game/Cooldowns/Ecs/Systems/ProcessCooldownSystem.h"
#include "Game/Cooldowns/Ecs/Systems/SkipCooldownTimeSystem.h"
#include "Game/Rockets/Ecs/Components/SpawnRocketRequest.h"
#include "tests/src/Game/Player/ShipTestWorld.h"

namespace {

using Ecs::Utils::EcsUtils;
using Game::Cooldowns::Ecs::Systems::ProcessCooldownSystem;
using Game::Cooldowns::Ecs::Systems::SkipCooldownTimeSystem;
using ShipTest::ShipTestWorld;

// The two systems in their order of the update group.
struct CooldownWorld : ShipTestWorld {
    ProcessCooldownSystem process{Aspect()};
    SkipCooldownTimeSystem skip{Aspect()};

    /// A rocket spawn request blocked by a cooldown of `seconds`.
    ecs::Entity Request(float seconds) {
        // The cooldown sits on the request entity itself, and both of its values start equal, so a
        // test can tell the running value from the untouched length.
        const ecs::Entity e = Aspect().SpawnRocketRequest.NewEntity();
        Aspect().Cooldown.Add(e) = {seconds, seconds};
        return e;
    }
    void Run(float dt) {
        // The frame time has to be set before the systems run, since the countdown uses it.
        Frame(dt);
        process.Run();
        skip.Run();
    }
};

TEST(Cooldowns, CountDownTable) {
    // Frame times are powers of two, so sums are exact.
    struct Case {
        const char* name;
        float seconds;
        float dt;
        int framesToEnd;
    };
    // In the third row 0.3 - 0.25 leaves 0.05, so a second frame is needed and goes past zero.
    const Case cases[] = {
        {"0.5 s in 0.125 s frames", 0.5f, 0.125f, 4},
        {"ends when the sum reaches the length exactly", 0.25f, 0.25f, 1},
        {"overshooting frame ends it", 0.3f, 0.25f, 2},
        {"zero ends at the next pass", 0.f, 0.f, 1},
        {"negative ends at the next pass", -1.f, 0.125f, 1},
    };
    for (const Case& c : cases) {
        CooldownWorld w;
        const ecs::Entity request = w.Request(c.seconds);
        int frames = 0;
        // The limit of 100 frames turns a cooldown that does not end into a failed comparison
        // instead of an endless loop.
        while (w.Aspect().Cooldown.Has(request) && frames < 100) {
            w.Run(c.dt);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToEnd) << c.name;
        EXPECT_TRUE(w.world.IsAlive(request)) << c.name << ": only the cooldown goes";
    }
}

TEST(Cooldowns, AnEndedCooldownFreesTheEntityForLaterSystemsOfTheSameFrame) {
    CooldownWorld w;
    const ecs::Entity request = w.Request(0.125f);
    EXPECT_FALSE(w.Aspect().SpawnRocketRequestIt.Contains(request));
    // The skip system is left out here, so the countdown alone makes the request visible to its
    // iterator.
    w.Frame(0.125f);
    w.process.Run();
    EXPECT_TRUE(w.Aspect().SpawnRocketRequestIt.Contains(request));
}

TEST(Cooldowns, OnePauseMarkerStopsEveryCooldownUntilResumed) {
    CooldownWorld w;
    const ecs::Entity a = w.Request(0.5f);
    const ecs::Entity b = w.Request(1.f);
    w.Run(0.25f);
    EcsUtils::PauseCooldowns(w.Aspect());
    // Pausing twice must not stack: the single resume below has to be enough.
    EcsUtils::PauseCooldowns(w.Aspect());
    // These frames add up to 2.5 s, which would have ended both cooldowns had the pause not held.
    for (int i = 0; i < 10; ++i) w.Run(0.25f);
    EXPECT_FLOAT_EQ(w.Aspect().Cooldown.Get(a).Current, 0.25f);
    EXPECT_FLOAT_EQ(w.Aspect().Cooldown.Get(b).Current, 0.75f);
    EXPECT_FLOAT_EQ(w.Aspect().Cooldown.Get(b).Original, 1.f) << "Original is never touched";

    EcsUtils::ResumeCooldowns(w.Aspect());
    w.Run(0.25f);
    EXPECT_FALSE(w.Aspect().Cooldown.Has(a)) << "continues from where it stopped";
    EXPECT_FLOAT_EQ(w.Aspect().Cooldown.Get(b).Current, 0.5f);
}

TEST(Cooldowns, SkipEventEndsTheCooldownEvenWhilePaused) {
    CooldownWorld w;
    const ecs::Entity skipped = w.Request(10.f);
    const ecs::Entity kept = w.Request(10.f);
    w.Aspect().SkipCooldown.Add(skipped);
    EcsUtils::PauseCooldowns(w.Aspect());
    w.Run(0.125f);
    EXPECT_FALSE(w.Aspect().Cooldown.Has(skipped));
    EXPECT_FALSE(w.Aspect().SkipCooldown.Has(skipped)) << "the event is consumed";
    EXPECT_TRUE(w.world.IsAlive(skipped));
    // The pause still holds for the entity without the event, so its full 10 s remain.
    EXPECT_FLOAT_EQ(w.Aspect().Cooldown.Get(kept).Current, 10.f);
}

}  // namespace
