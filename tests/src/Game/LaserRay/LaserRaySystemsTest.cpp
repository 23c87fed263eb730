/*
 * Follows a laser from its setup requests to its flying shots. At the start the width, length and
 * period requests are summed into one parameter container and one spawn request, and the requests
 * are removed. The spawn request then waits on its cooldown, fires, and gets a fresh cooldown for
 * the next shot. The tests put their requests in before Start, then step frames of 1/60 s and
 * count the live shots and those back in the pool. Frame counts allow a frame of slack, as the
 * cooldown is a running float sum.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Game/LaserRay/Ecs/Components/AddLaserRayLength.h"
#include "Game/LaserRay/Ecs/Components/AddLaserRaySpawnPeriod.h"
#include "Game/LaserRay/Ecs/Components/AddLaserRayWidth.h"
#include "Game/LaserRay/Ecs/Components/LaserRayLength.h"
#include "Game/LaserRay/Ecs/Components/LaserRayParametersContainer.h"
#include "Game/LaserRay/Ecs/Components/LaserRaySpawnPeriod.h"
#include "Game/LaserRay/Ecs/Components/LaserRayWidth.h"
#include "Game/LevelCompletion/Ecs/Components/CompleteLevelRequest.h"
#include "Game/LevelCompletion/Ecs/Components/LevelCompletedComponent.h"
#include "Game/LevelCompletion/Ecs/Components/LevelState.h"
#include "Game/LevelCompletion/LevelResult.h"
#include "Game/Cooldowns/Ecs/Components/PauseCooldown.h"
#include "LaserRayTestWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using LaserRayTests::LaserRayTestWorld;

// Each number becomes a request entity of its own, as if it came from a separate source.
struct Requests {
    std::vector<float> widths, lengths, periods;
};

// Has to be called before Start, which reads the requests. The entity variable just receives the
// new handle and is overwritten each time.
void Put(Ecs::MainAspect& a, const Requests& r) {
    ecs::Entity e = ecs::NullEntity;
    for (float v : r.widths) a.AddLaserRayWidth.NewEntity(e).Value = v;
    for (float v : r.lengths) a.AddLaserRayLength.NewEntity(e).Value = v;
    for (float v : r.periods) a.AddLaserRaySpawnPeriod.NewEntity(e).Value = v;
}

TEST(LaserRaySetup, SumsTheRequestsIntoOneContainerAndOneRequest) {
    struct Case {
        const char* name;
        Requests requests;
        bool laser;
        float width, length, period;
    };
    // The first case sums to width 1 + 0.5, length 10 + 2.5 and period 3 − 0.5. The refused ones
    // leave out the expected numbers, which are then zero and not read. A missing kind and a sum
    // of zero have to end the same way: no laser.
    const std::vector<Case> cases = {
        {"talent and module add up", {{1.f, 0.5f}, {10.f, 2.5f}, {3.f, -0.5f}}, true, 1.5f, 12.5f, 2.5f},
        {"one of each", {{1.f}, {10.f}, {2.f}}, true, 1.f, 10.f, 2.f},
        {"no width", {{}, {10.f}, {2.f}}, false},
        {"width summing to 0", {{1.f, -1.f}, {10.f}, {2.f}}, false},
        {"no length", {{1.f}, {}, {2.f}}, false},
        {"no period", {{1.f}, {10.f}, {}}, false},
        {"period summing to 0", {{1.f}, {10.f}, {2.f, -2.f}}, false},
        {"negative period", {{1.f}, {10.f}, {-1.f}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LaserRayTestWorld run;
        Tests::LogCapture logs;
        Ecs::MainAspect& a = run.Aspect();
        Put(a, c.requests);
        run.Start();

        // Read or not, every request is gone, and so are the entities that held only it.
        EXPECT_EQ(a.AddLaserRayWidthIt.Count(), 0u);
        EXPECT_EQ(a.AddLaserRayLengthIt.Count(), 0u);
        EXPECT_EQ(a.AddLaserRaySpawnPeriodIt.Count(), 0u);
        if (!c.laser) {
            EXPECT_EQ(a.LaserRayParametersContainerIt.Count(), 0u);
            // Asks the component's pool, not the iterator, since a request that is cooling down
            // does not show up in the iterator.
            EXPECT_EQ(a.SpawnLaserRayRequest->Size(), 0u);
            EXPECT_EQ(run.world->AliveCount(), 1u);  // the ship
            continue;
        }
        ASSERT_EQ(a.LaserRayParametersContainerIt.Count(), 1u);
        const ecs::Entity container = *a.LaserRayParametersContainerIt.First();
        EXPECT_FLOAT_EQ(a.LaserRayWidth.Get(container).Value, c.width);
        EXPECT_FLOAT_EQ(a.LaserRayLength.Get(container).Value, c.length);
        EXPECT_FLOAT_EQ(a.LaserRaySpawnPeriod.Get(container).Value, c.period);
        ASSERT_EQ(a.SpawnLaserRayRequest->Size(), 1u);
        // The first shot waits one whole period.
        EXPECT_TRUE(a.SpawnLaserRayRequestIt.Empty());
        // Taken from the pool for the same reason: the iterator is still empty here.
        const ecs::Entity request = *a.SpawnLaserRayRequest->Entities().begin();
        EXPECT_FLOAT_EQ(a.Cooldown.Get(request).Original, c.period);
        EXPECT_FLOAT_EQ(a.Cooldown.Get(request).Current, c.period);
    }
}

TEST(LaserRaySetup, APeriodOfZeroOrBelowIsRefusedWithAnError) {
    for (float period : {0.f, -0.25f}) {
        LaserRayTestWorld run;
        Tests::LogCapture logs;
        Put(run.Aspect(), {{1.f}, {10.f}, {period}});
        run.Start();
        // A period of zero, if accepted, would let a shot go at once, so a few frames are enough
        // to show that none does.
        run.Frames(3);
        EXPECT_EQ(run.LiveShots(), 0u) << period;
        bool logged = false;
        for (const auto& entry : logs.Entries())
            logged |=
                entry.level == core::LogLevel::Error && entry.text.find("LaserRay spawn period") != std::string::npos;
        EXPECT_TRUE(logged) << period;
    }
}

// Frames (from the first) in which a shot was fired: its request's cooldown is fresh.
std::vector<int> FiringFrames(LaserRayTestWorld& run, int frames) {
    std::vector<int> fired;
    Ecs::MainAspect& a = run.Aspect();
    // Looked up once: the same request entity serves shot after shot, with its cooldown renewed.
    // It has to exist, so call this after a Start that made a laser.
    const ecs::Entity request = *a.SpawnLaserRayRequest->Entities().begin();
    for (int frame = 1; frame <= frames; ++frame) {
        run.Frame();
        // An exact comparison works because a fresh cooldown starts with Current equal to Original
        // and any tick lowers it. Frame 1 is left out, as the cooldown given by the setup could
        // still be full then.
        if (a.Cooldown.Has(request) && a.Cooldown.Get(request).Current == a.Cooldown.Get(request).Original && frame > 1)
            fired.push_back(frame);
    }
    return fired;
}

TEST(LaserRayFiring, FiresOncePerPeriodWhileTheCooldownsRun) {
    LaserRayTestWorld run;
    Put(run.Aspect(), {{1.f}, {10.f}, {0.5f}});
    run.Start();
    // Shots come at about frames 30, 60 and 90; the fourth would need frame 120. The first lives
    // 1.3 s, or 78 frames, until about frame 108, so all three are still live at the end.
    const std::vector<int> fired = FiringFrames(run, 100);
    // 0.5 s at 1/60 s a frame: 30 frames, give or take one for the float sum.
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_NEAR(fired[0], 30, 1);
    EXPECT_NEAR(fired[1] - fired[0], 30, 1);
    EXPECT_NEAR(fired[2] - fired[1], 30, 1);
    // Shots overlap: each lives 1.3 s, longer than the period.
    EXPECT_EQ(run.LiveShots(), 3u);
}

TEST(LaserRayFiring, PausedCooldownsHoldTheNextShotButNotTheLiveOne) {
    LaserRayTestWorld run;
    Put(run.Aspect(), {{1.f}, {10.f}, {0.5f}});
    run.Start();
    // Just past the first shot at about frame 30 and well before the second at about 60.
    run.Frames(31);
    ASSERT_EQ(run.LiveShots(), 1u);
    // The entity's existence is enough to pause; it carries no value.
    run.Aspect().PauseCooldown.NewEntity();
    // Two seconds, longer than the 1.3 s a shot lives and than several periods, so a cooldown
    // still running would have fired again.
    run.Frames(120);
    // The live shot finished; nothing new started.
    EXPECT_EQ(run.LiveShots(), 0u);
    // The finished shot went back to the pool.
    EXPECT_EQ(run.pool->Count(), 1);
}

TEST(LaserRayFiring, NoShotStartsOnceTheLevelIsComplete) {
    LaserRayTestWorld run;
    Ecs::MainAspect& a = run.Aspect();
    Put(a, {{1.f}, {10.f}, {0.5f}});
    run.Start();
    const ecs::Entity level = a.LevelState.NewEntity();
    a.LevelCompleted.Add(level);
    // Long enough for three shots if the level were still running.
    run.Frames(100);
    EXPECT_EQ(run.LiveShots(), 0u);
    // The request stays open, with no cooldown given.
    EXPECT_EQ(a.SpawnLaserRayRequestIt.Count(), 1u);
}

TEST(LaserRayFiring, AShotStartsAtTheNoseAlongTheShipsFacingAndFollowsItWhileCharging) {
    LaserRayTestWorld run;
    Put(run.Aspect(), {{1.f}, {10.f}, {0.5f}});
    run.Start();
    // The ship turned a quarter to the left: its nose is at (-0.9, 0), facing -x.
    run.ship->GetTransform()->SetRotation(engine::Quaternion::Euler(0.f, 0.f, 90.f));
    // One shot has been fired by now and is still charging.
    run.Frames(31);
    auto* shot = run.Shot();
    ASSERT_NE(shot, nullptr);
    EXPECT_NEAR(shot->GetTransform()->Position().x, -0.9f, 1e-4f);
    EXPECT_NEAR(shot->GetTransform()->Up().x, -1.f, 1e-4f);
    EXPECT_TRUE(shot->IsFollowing());

    run.ship->GetTransform()->SetPosition({2.f, 0.f, 0.f});
    run.Frames(2);
    // The nose keeps its offset from the moved ship: 2 − 0.9 = 1.1.
    EXPECT_NEAR(shot->GetTransform()->Position().x, 2.f - 0.9f, 1e-4f);
}

TEST(LaserRayFiring, LevelCompletionEndsEveryLiveShotOnce) {
    LaserRayTestWorld run;
    Ecs::MainAspect& a = run.Aspect();
    Put(a, {{1.f}, {10.f}, {0.5f}});
    run.Start();
    // Shots start at about frames 30 and 60, and the first lives until about 108, so exactly two
    // overlap here.
    run.Frames(65);
    ASSERT_EQ(run.LiveShots(), 2u);
    const ecs::Entity request = a.CompleteLevelRequest.NewEntity();
    a.CompleteLevelRequest.Get(request).result = Game::LevelCompletion::LevelResult::CoreDestroyed;
    const ecs::Entity level = a.LevelState.NewEntity();
    a.LevelCompleted.Add(level);
    // A single frame has to end both, long before their own lifetimes run out.
    run.Frame();
    EXPECT_EQ(run.LiveShots(), 0u);
    EXPECT_EQ(run.pool->Count(), 2);
    // Runs past the time at which the shots would have ended by themselves. A second return would
    // raise the pool's count above 2.
    run.Frames(120);
    EXPECT_EQ(run.LiveShots(), 0u);
    EXPECT_EQ(run.pool->Count(), 2);
}

}  // namespace
