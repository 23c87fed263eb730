/*
 * Runs the rocket systems in a small weapons world, from the upgrade requests to the explosion.
 * Put() adds requests, Start() sums them into one parameter container and a spawn request with a
 * cooldown, and when that cooldown runs out rockets launch at blocks in reach. A rocket first
 * backs off and grows, then flies to its target, and finally returns to the pool. The tests follow
 * these stages in order and assume 60 frames a second, so durations are given as frame counts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../Weapons/WeaponsTestWorld.h"
#include "Game/Rockets/Ecs/Components/AddRocketDamageMultipleBlocksCount.h"
#include "Game/Rockets/Ecs/Components/AddRocketDetectRadius.h"
#include "Game/Rockets/Ecs/Components/AddRocketExplosionRadius.h"
#include "Game/Rockets/Ecs/Components/AddRocketSpawnPeriod.h"
#include "Game/Rockets/Ecs/Components/AddRocketSpeed.h"
#include "Game/Rockets/Ecs/Components/AddRocketsCount.h"
#include "Game/Rockets/Ecs/Components/RocketCount.h"
#include "Game/Rockets/Ecs/Components/RocketDamageMultipleBlocksCount.h"
#include "Game/Rockets/Ecs/Components/RocketDetectRadius.h"
#include "Game/Rockets/Ecs/Components/RocketExplosionRadius.h"
#include "Game/Rockets/Ecs/Components/RocketParametersContainer.h"
#include "Game/Rockets/Ecs/Components/RocketSpawnPeriod.h"
#include "Game/Rockets/Ecs/Components/RocketSpeed.h"
#include "Game/Rockets/Ecs/Components/SpawnRocketRequest.h"
#include "Game/LevelCompletion/Ecs/Components/CompleteLevelRequest.h"
#include "Game/LevelCompletion/Ecs/Components/LevelCompletedComponent.h"
#include "Game/LevelCompletion/Ecs/Components/LevelState.h"

namespace {

using Game::Rockets::View::RocketView;
using WeaponsTests::WeaponsTestWorld;

// The defaults give one rocket that finds blocks within 10 units, launches after 2 seconds, flies
// 6 units a second and damages a single block. Tests change only the values they depend on. Some
// fill it by position, so the order of the fields matters.
struct Rockets {
    int count = 1;
    float detect = 10.f, explosion = 1.f, period = 2.f, speed = 6.f;
    int budget = 1;
};

// Writes one set of requests, each on an entity of its own, as a talent or module would. It can be
// called several times before Start(), and the sets are then added together.
void Put(Ecs::MainAspect& a, const Rockets& r) {
    ecs::Entity e = ecs::NullEntity;
    a.AddRocketsCount.NewEntity(e).Value = r.count;
    a.AddRocketDetectRadius.NewEntity(e).Value = r.detect;
    a.AddRocketExplosionRadius.NewEntity(e).Value = r.explosion;
    a.AddRocketSpawnPeriod.NewEntity(e).Value = r.period;
    a.AddRocketSpeed.NewEntity(e).Value = r.speed;
    a.AddRocketDamageMultipleBlocksCount.NewEntity(e).Value = r.budget;
}

// Frames until the first cooldown has run out and the rockets are out.
void UntilLaunched(WeaponsTestWorld& run) {
    // The result must be above zero, so a world where rockets are already out before the first
    // frame fails as well as one where they do not come at all.
    ASSERT_GT(run.FramesUntil([&] { return !run.aspect->RocketsIt.Empty(); }), 0);
}

TEST(RocketsSetup, SumsTheRequestsOfTalentsAndModulesIntoOneContainer) {
    WeaponsTestWorld run;
    Ecs::MainAspect& a = run.Aspect();
    // The values are in the order of the struct. The sums are 1 + 2 = 3 rockets, 4 + 0.5 = 4.5
    // reach, 1 + 0.25 = 1.25 explosion radius, 3 - 1 = 2 seconds, 5 + 1 = 6 speed and 2 + 1 = 3
    // blocks. A negative period is how an upgrade makes launches more frequent.
    Put(a, {1, 4.f, 1.f, 3.f, 5.f, 2});
    Put(a, {2, 0.5f, 0.25f, -1.f, 1.f, 1});
    run.Start();

    // The requests must be gone after the set-up, or they could be counted again.
    EXPECT_EQ(a.AddRocketsCountIt.Count(), 0u);
    EXPECT_EQ(a.AddRocketDetectRadiusIt.Count(), 0u);
    EXPECT_EQ(a.AddRocketExplosionRadiusIt.Count(), 0u);
    EXPECT_EQ(a.AddRocketSpawnPeriodIt.Count(), 0u);
    EXPECT_EQ(a.AddRocketSpeedIt.Count(), 0u);
    EXPECT_EQ(a.AddRocketDamageMultipleBlocksCountIt.Count(), 0u);
    ASSERT_EQ(a.RocketsParametersContainerIt.Count(), 1u);
    const ecs::Entity c = *a.RocketsParametersContainerIt.First();
    EXPECT_EQ(a.RocketCount.Get(c).Value, 3);
    EXPECT_FLOAT_EQ(a.RocketDetectRadius.Get(c).Value, 4.5f);
    EXPECT_FLOAT_EQ(a.RocketExplosionRadius.Get(c).Value, 1.25f);
    EXPECT_FLOAT_EQ(a.RocketSpawnPeriod.Get(c).Value, 2.f);
    EXPECT_FLOAT_EQ(a.RocketSpeed.Get(c).Value, 6.f);
    EXPECT_EQ(a.RocketDamageMultipleBlocksCount.Get(c).Value, 3);
    ASSERT_EQ(a.SpawnRocketRequest->Size(), 1u);
    const ecs::Entity request = *a.SpawnRocketRequest->Entities().begin();
    // The cooldown starts full, so the first launch comes one whole period after the start and not
    // at once.
    EXPECT_FLOAT_EQ(a.Cooldown.Get(request).Current, 2.f);
    EXPECT_FLOAT_EQ(a.Cooldown.Get(request).Original, 2.f);
}

TEST(RocketsSetup, ACountNotAboveZeroGivesNoRockets) {
    for (const int count : {0, -1}) {
        SCOPED_TRACE(count);
        WeaponsTestWorld run;
        Rockets r;
        r.count = count;
        Put(run.Aspect(), r);
        // A block well within reach, so that the missing rockets can only be due to the count.
        run.Block({0.f, 2.f});
        run.Start();
        EXPECT_EQ(run.Aspect().RocketsParametersContainerIt.Count(), 0u);
        EXPECT_EQ(run.Aspect().SpawnRocketRequest->Size(), 0u);
        // The requests are used up even though no container was made from them.
        EXPECT_EQ(run.Aspect().AddRocketSpeedIt.Count(), 0u);
        // 200 frames are more than three seconds, well past the two-second period after which a
        // rocket would launch.
        run.Frames(200);
        EXPECT_TRUE(run.Rockets().empty());
    }
}

// Targets are handed out from the nearest block outwards. Once the blocks in reach run out, the
// remaining rockets take the last one, which is the farthest.
TEST(RocketsLaunch, EachRocketAimsAtTheNextNearestBlockAndTheSurplusAtTheFarthest) {
    struct Case {
        const char* name;
        int count;
        std::vector<engine::Vector2> blocks;
        std::vector<engine::Vector2> targets;  // in launch order
    };
    // In the fourth case (2, 0) is nearer than (0, 4), so the first rocket takes it, the second
    // takes (0, 4), and the third has no block left and repeats (0, 4). In the last case the block
    // at y = 30 lies beyond the reach of 10, so both rockets go for (3, 0).
    const std::vector<Case> cases = {
        {"as many blocks as rockets", 3, {{0.f, 5.f}, {3.f, 0.f}, {-2.f, 0.f}}, {{-2.f, 0.f}, {3.f, 0.f}, {0.f, 5.f}}},
        {"more blocks than rockets", 2, {{0.f, 5.f}, {3.f, 0.f}, {-2.f, 0.f}}, {{-2.f, 0.f}, {3.f, 0.f}}},
        {"three rockets, one block", 3, {{0.f, 4.f}}, {{0.f, 4.f}, {0.f, 4.f}, {0.f, 4.f}}},
        {"surplus at the farthest", 3, {{0.f, 4.f}, {2.f, 0.f}}, {{2.f, 0.f}, {0.f, 4.f}, {0.f, 4.f}}},
        {"blocks out of reach are not sought", 2, {{0.f, 30.f}, {3.f, 0.f}}, {{3.f, 0.f}, {3.f, 0.f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WeaponsTestWorld run;
        Rockets r;
        r.count = c.count;
        Put(run.Aspect(), r);
        for (const auto at : c.blocks) run.Block(at);
        run.Start();
        UntilLaunched(run);

        const std::vector<RocketView*> rockets = run.Rockets();
        // The sizes must match before the loop uses one index for both lists.
        ASSERT_EQ(rockets.size(), c.targets.size());
        for (std::size_t i = 0; i < rockets.size(); ++i) {
            EXPECT_FLOAT_EQ(rockets[i]->FlyingTarget().x, c.targets[i].x) << i;
            EXPECT_FLOAT_EQ(rockets[i]->FlyingTarget().y, c.targets[i].y) << i;
            EXPECT_FLOAT_EQ(rockets[i]->StartPoint().y, 0.4f) << i;
            EXPECT_EQ(rockets[i]->DamageBlockCount(), 1);
            EXPECT_FLOAT_EQ(rockets[i]->ExplosionRadius(), 1.f);
        }
    }
}

TEST(RocketsLaunch, WithoutABlockInReachTheCooldownWaitsUntilOneComes) {
    // The first block is about 20 units away with a reach of 5, and the second about 3. Only the
    // second can start a launch.
    WeaponsTestWorld run;
    Ecs::MainAspect& a = run.Aspect();
    Rockets r;
    r.count = 2;
    r.detect = 5.f;
    Put(a, r);
    run.Block({0.f, 20.f});
    run.Start();
    // Long enough for the two-second cooldown to run out and for many further frames in which the
    // system looks for a block and finds none.
    run.Frames(200);
    EXPECT_TRUE(run.Rockets().empty());
    // The request stays open every frame: its cooldown ran out and is not restarted.
    const ecs::Entity request = *a.SpawnRocketRequest->Entities().begin();
    EXPECT_FALSE(a.Cooldown.Has(request));

    run.Block({3.f, 0.f});
    // One frame is enough, because the cooldown has already run out and the request was just
    // waiting for a target.
    run.Frame();
    EXPECT_EQ(run.Rockets().size(), 2u);
    ASSERT_TRUE(a.Cooldown.Has(request));
    // Still the full period, since the cooldown was restarted in this very frame.
    EXPECT_FLOAT_EQ(a.Cooldown.Get(request).Current, r.period);
}

TEST(RocketsLaunch, WithAllRocketsAliveTheCooldownRestartsAndNothingLaunches) {
    WeaponsTestWorld run;
    Ecs::MainAspect& a = run.Aspect();
    Rockets r;
    r.count = 1;
    // 0.2 seconds are 12 frames, so the 60 frames below hold about five periods. The test asks for
    // at least four restarts, which leaves room for extra frames around each one.
    r.period = 0.2f;
    r.speed = 0.f;  // never arrives
    Put(a, r);
    run.Block({0.f, 4.f});
    run.Start();
    UntilLaunched(run);
    const ecs::Entity request = *a.SpawnRocketRequest->Entities().begin();
    int restarts = 0;
    for (int i = 0; i < 60; ++i) {
        run.Frame();
        // Current equals Original only in a frame where the cooldown has just been refilled and
        // not yet counted down, so each such frame adds one restart.
        restarts += a.Cooldown.Has(request) && a.Cooldown.Get(request).Current == a.Cooldown.Get(request).Original;
    }
    EXPECT_EQ(run.Rockets().size(), 1u);
    EXPECT_GE(restarts, 4);
}

// The level is completed after the start but before the first cooldown ends. The 200 frames pass
// the two-second mark, where a rocket would otherwise launch at the block in reach.
TEST(RocketsLaunch, NoRocketLaunchesOnceTheLevelIsComplete) {
    WeaponsTestWorld run;
    Ecs::MainAspect& a = run.Aspect();
    Put(a, {});
    run.Block({0.f, 4.f});
    run.Start();
    a.LevelCompleted.Add(a.LevelState.NewEntity());
    run.Frames(200);
    EXPECT_TRUE(run.Rockets().empty());
}

TEST(RocketsFlight, BacksOffToThePreparePointThenFliesStraightToItsTarget) {
    WeaponsTestWorld run;
    Rockets r;
    r.budget = 0;  // passes through, so the flight itself is seen
    r.speed = 3.f;
    Put(run.Aspect(), r);
    run.Block({0.f, 4.4f});
    run.Start();
    UntilLaunched(run);
    // The pointer is used again after the rocket has ended. That works because the rocket goes
    // back to its pool and is not destroyed.
    RocketView* rocket = run.Rockets().front();
    // Behind the launch point as seen from the target.
    EXPECT_NEAR(rocket->PreparePoint().x, 0.f, 1e-5f);
    // The launch point is at y = 0.4 and the target straight above it, so the rocket backs off by
    // 0.7 downwards to -0.3. From there to the block at 4.4 is the distance of 4.7 checked next.
    EXPECT_NEAR(rocket->PreparePoint().y, 0.4f - 0.7f, 1e-5f);
    EXPECT_NEAR(rocket->Distance(), 4.7f, 1e-4f);
    // During the launch the rocket already exists and has its target, but its view is still hidden
    // and it does not fly.
    EXPECT_FALSE(rocket->ReadyToFly());
    EXPECT_FALSE(rocket->view->IsActive());

    ASSERT_GT(run.FramesUntil([&] { return rocket->ReadyToFly(); }), 0);
    EXPECT_TRUE(rocket->view->IsActive());
    // Its first flight step came in the frame its launch ended.
    const float start = rocket->TraveledDistance();
    // One frame at 3 units a second is 3 / 60 = 0.05 units.
    EXPECT_NEAR(start, 3.f / 60.f, 1e-3f);
    EXPECT_NEAR(rocket->GetTransform()->Position().y, -0.3f + start, 1e-4f);
    run.Frames(30);  // half a second at 3 units a second
    EXPECT_NEAR(rocket->TraveledDistance() - start, 1.5f, 1e-3f);
    EXPECT_NEAR(rocket->GetTransform()->Position().x, 0.f, 1e-4f);
    // The path is straight up, so the height is the prepare point plus the distance travelled.
    EXPECT_NEAR(rocket->GetTransform()->Position().y, -0.3f + rocket->TraveledDistance(), 1e-4f);

    // On arrival it ends at its target, without damage.
    const int pooled = run.rocketPool->Count();
    ASSERT_GT(run.FramesUntil([&] { return !rocket->IsAlive(); }), 0);
    EXPECT_NEAR(rocket->GetTransform()->Position().y, 4.4f, 1e-4f);
    EXPECT_EQ(run.rocketPool->Count(), pooled + 1);
    EXPECT_TRUE(run.Rockets().empty());
}

TEST(RocketsFlight, ATargetAtThePreparePointEndsTheRocketOnItsFirstFlightFrame) {
    WeaponsTestWorld run;
    Rockets r;
    r.budget = 0;
    Put(run.Aspect(), r);
    // A block right on the launch point: no direction, so no backing off and distance 0.
    run.Block({0.f, 0.4f});
    run.Start();
    UntilLaunched(run);
    RocketView* rocket = run.Rockets().front();
    EXPECT_FLOAT_EQ(rocket->Distance(), 0.f);
    // Without a direction the 0.7 step back is left out, and the prepare point stays at the launch
    // height of 0.4.
    EXPECT_NEAR(rocket->PreparePoint().y, 0.4f, 1e-6f);
    // It ends in the frame its launch (one second of growth) is over.
    const int frames = run.FramesUntil([&] { return !rocket->IsAlive(); });
    // One second of growth is 60 frames. The tolerance of one allows for rounding in the summed
    // frame times.
    EXPECT_NEAR(frames, 60, 1);
    EXPECT_NEAR(rocket->GetTransform()->Position().y, 0.4f, 1e-6f);
}

// Position and travelled distance are compared exactly, because a paused rocket must not move even
// by a rounding error.
TEST(RocketsFlight, RocketsStandStillWhileTheShipsInputIsOff) {
    WeaponsTestWorld run;
    Rockets r;
    r.budget = 0;
    r.speed = 2.f;
    Put(run.Aspect(), r);
    run.Block({0.f, 5.f});
    run.Start();
    UntilLaunched(run);
    RocketView* rocket = run.Rockets().front();
    ASSERT_GT(run.FramesUntil([&] { return rocket->ReadyToFly(); }), 0);
    // Ten frames at 2 units a second cover about a third of a unit, so the rocket is in mid-flight
    // and far from its target at y = 5 when the input goes off.
    run.Frames(10);
    const engine::Vector3 at = rocket->GetTransform()->Position();
    const float traveled = rocket->TraveledDistance();

    run.SetInput(false);
    run.Frames(60);
    EXPECT_EQ(rocket->GetTransform()->Position().y, at.y);
    EXPECT_EQ(rocket->TraveledDistance(), traveled);
    EXPECT_TRUE(rocket->IsAlive());

    run.SetInput(true);
    // The flight goes on from where it stopped once the input is back.
    run.Frames(10);
    EXPECT_GT(rocket->GetTransform()->Position().y, at.y);
}

// The budget includes the block that was hit. With 4, the target and the three nearest around it
// are damaged. With 0 the rocket passes through the blocks, damages nothing and ends at its target
// point.
TEST(RocketsFlight, TheBudgetDecidesHowManyBlocksTheExplosionDamages) {
    // The rocket flies up x = 0 into the block at (0, 4); around it, nearest first from
    // where it hits: (1, 4), (-1, 4), (0, 5), then (1, 5), (-1, 5), (2, 4).
    struct Case {
        int budget;
        std::vector<bool> hit;  // target, then the blocks around in the order above
        bool endsAtTarget;
    };
    const std::vector<Case> cases = {
        {0, {false, false, false, false, false, false, false}, true},
        {1, {true, false, false, false, false, false, false}, false},
        {4, {true, true, true, true, false, false, false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.budget);
        WeaponsTestWorld run;
        Rockets r;
        r.budget = c.budget;
        r.detect = 4.2f;
        // Seen from a contact near y = 3.55, the block at (1, 5) is about 1.8 away and thus still
        // inside this radius. In the last case it is spared by the budget, not by the distance.
        r.explosion = 2.f;
        Put(run.Aspect(), r);
        std::vector<Game::Blocks::View::BlockPart*> blocks;
        // The order must be that of the hit lists above, since both are read with the same index.
        for (const engine::Vector2 at : std::vector<engine::Vector2>{
                 {0.f, 4.f}, {1.f, 4.f}, {-1.f, 4.f}, {0.f, 5.f}, {1.f, 5.f}, {-1.f, 5.f}, {2.f, 4.f}})
            blocks.push_back(run.Block(at));
        run.Start();
        UntilLaunched(run);
        RocketView* rocket = run.Rockets().front();
        ASSERT_FLOAT_EQ(rocket->FlyingTarget().y, 4.f);
        ASSERT_GT(run.FramesUntil([&] { return !rocket->IsAlive(); }), 0);
        run.Frame();  // contacts of the last step

        for (std::size_t i = 0; i < blocks.size(); ++i) EXPECT_EQ(run.HitByModule(*blocks[i]), c.hit[i]) << i;
        // A rocket without a budget gets to the block's centre at y = 4, while the others end
        // below its lower face.
        if (c.endsAtTarget)
            EXPECT_NEAR(rocket->GetTransform()->Position().y, 4.f, 1e-4f);
        else
            EXPECT_LT(rocket->GetTransform()->Position().y, 3.6f);  // met the block's face
        if (c.budget == 4) {
            // The contact point of the touched block is on its lower face.
            EXPECT_NEAR(blocks[0]->ContactPoint().y, 3.55f, 0.1f);
        }
    }
}

// A speed of 0 keeps both rockets from arriving, so the completed level is the one thing that can
// end them.
TEST(RocketsLevelCompletion, EveryLiveRocketEndsOnceAndGoesBackToThePool) {
    WeaponsTestWorld run;
    Ecs::MainAspect& a = run.Aspect();
    Rockets r;
    r.count = 2;
    r.speed = 0.f;
    Put(a, r);
    run.Block({0.f, 4.f});
    run.Start();
    UntilLaunched(run);
    ASSERT_EQ(run.Rockets().size(), 2u);
    const int pooled = run.rocketPool->Count();
    // The request and the completed state are both set before the same frame, and that single
    // frame must clear both rockets.
    a.CompleteLevelRequest.NewEntity();
    a.LevelCompleted.Add(a.LevelState.NewEntity());
    run.Frame();
    EXPECT_TRUE(run.Rockets().empty());
    EXPECT_EQ(run.rocketPool->Count(), pooled + 2);
    // Two more seconds give a second return the chance to happen. If a rocket were put back twice,
    // the pool would hold more than two extra.
    run.Frames(120);
    EXPECT_EQ(run.rocketPool->Count(), pooled + 2);
}

}  // namespace
