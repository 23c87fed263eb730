/*
 * Runs the orb systems frame by frame in a WeaponsTestWorld and checks what becomes of the orbs. A
 * test first uses Put to leave its requests in the world, then calls Start, which folds them into
 * one parameters entity and one spawn request with a cooldown. When that cooldown ends the missing
 * orbs appear, spread by GetUniformAngle; later frames turn them, let them damage blocks and
 * return them to the pool. The requests must be in place before Start, and the spawn request can
 * be looked up only after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../Weapons/WeaponsTestWorld.h"
#include "Game/LevelCompletion/Ecs/Components/CompleteLevelRequest.h"
#include "Game/LevelCompletion/Ecs/Components/LevelCompletedComponent.h"
#include "Game/LevelCompletion/Ecs/Components/LevelState.h"
#include "Game/Orbs/Ecs/Components/AddOrb.h"
#include "Game/Orbs/Ecs/Components/AddOrbDamageMultipleBlocksCount.h"
#include "Game/Orbs/Ecs/Components/AddOrbRadius.h"
#include "Game/Orbs/Ecs/Components/AddOrbSpawnPeriod.h"
#include "Game/Orbs/Ecs/Components/AddOrbSpeed.h"
#include "Game/Orbs/Ecs/Components/OrbCount.h"
#include "Game/Orbs/Ecs/Components/OrbDamageMultipleBlocksCount.h"
#include "Game/Orbs/Ecs/Components/OrbParametersContainer.h"
#include "Game/Orbs/Ecs/Components/OrbRadius.h"
#include "Game/Orbs/Ecs/Components/OrbSpawnPeriod.h"
#include "Game/Orbs/Ecs/Components/OrbSpeed.h"
#include "Game/Orbs/Ecs/Components/SpawnOrbRequest.h"

namespace {

using Game::Orbs::Ecs::Systems::CreateOrbsSystem;
using Game::Orbs::View::OrbView;
using WeaponsTests::WeaponsTestWorld;

// The defaults give one orb on a circle of radius 3 turning 60 degrees a second. The damage test
// places its blocks with the same radius, so changing it here moves the orb off them.
struct Orbs {
    int count = 1;
    float radius = 3.f, period = 1.f, speed = 60.f;
    int budget = 1;
};

// Makes one request per parameter. Calling it twice leaves two full sets, which the setup adds
// together.
void Put(Ecs::MainAspect& a, const Orbs& o) {
    ecs::Entity e = ecs::NullEntity;
    a.AddOrb.NewEntity(e).Value = o.count;
    a.AddOrbRadius.NewEntity(e).Value = o.radius;
    a.AddOrbSpawnPeriod.NewEntity(e).Value = o.period;
    a.AddOrbSpeed.NewEntity(e).Value = o.speed;
    a.AddOrbDamageMultipleBlocksCount.NewEntity(e).Value = o.budget;
}

// Where the circle at `angle` degrees and `radius` around the origin lies.
engine::Vector2 OnCircle(float angle, float radius) {
    // Angle 0 points straight up and angles grow counter-clockwise: 90 degrees at radius 3 gives
    // (-3, 0).
    const float rad = angle * 3.14159265f / 180.f;
    return {-radius * std::sin(rad), radius * std::cos(rad)};
}

// With differing angles the answer is the middle of the widest gap in sorted order, counting the
// gap across 360. For {10, 100, 200} the gaps are 90, 100 and 170, so it is 200 + 85 = 285. Equal
// gaps go to the earlier one, and {300, 350} gives 350 + 155 = 505, brought back to 145. A lone
// orb gives 0 wherever it stands.
TEST(OrbsUniformAngle, ANewOrbGoesIntoTheMiddleOfTheWidestGap) {
    struct Case {
        const char* name;
        std::vector<float> angles;
        float expected;
    };
    const std::vector<Case> cases = {
        {"none yet", {}, 180.f},
        {"one leaves no gap after itself", {180.f}, 0.f},
        {"one orb left at 73", {73.f}, 0.f},
        {"two opposite: the earlier gap", {0.f, 180.f}, 90.f},
        {"three", {0.f, 90.f, 180.f}, 270.f},
        {"four", {0.f, 90.f, 180.f, 270.f}, 45.f},
        {"unsorted", {270.f, 10.f, 90.f}, 180.f},
        {"widest gap inside", {100.f, 120.f, 300.f}, 210.f},
        {"widest gap across 360", {10.f, 100.f, 200.f}, 285.f},
        {"the middle wraps past 360", {300.f, 350.f}, 145.f},
        {"all on one spot", {40.f, 40.f}, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(CreateOrbsSystem::GetUniformAngle(c.angles), c.expected);
    }
}

TEST(OrbsSetup, SumsTheRequestsIntoOneContainerAndARequestWithOnePeriodsCooldown) {
    WeaponsTestWorld run;
    Ecs::MainAspect& a = run.Aspect();
    Put(a, {1, 1.5f, 4.f, 90.f, 2});
    // A negative value lowers the sum: periods 4 and -1 make 3.
    Put(a, {1, 0.5f, -1.f, 30.f, 1});
    run.Start();
    EXPECT_EQ(a.AddOrbIt.Count() + a.AddOrbRadiusIt.Count() + a.AddOrbSpawnPeriodIt.Count() + a.AddOrbSpeedIt.Count() +
                  a.AddOrbDamageMultipleBlocksCountIt.Count(),
              0u);
    ASSERT_EQ(a.OrbParametersContainerIt.Count(), 1u);
    const ecs::Entity c = *a.OrbParametersContainerIt.First();
    EXPECT_EQ(a.OrbCount.Get(c).Value, 2);
    EXPECT_FLOAT_EQ(a.OrbRadius.Get(c).Value, 2.f);
    EXPECT_FLOAT_EQ(a.OrbSpawnPeriod.Get(c).Value, 3.f);
    EXPECT_FLOAT_EQ(a.OrbSpeed.Get(c).Value, 120.f);
    EXPECT_EQ(a.OrbDamageMultipleBlocksCount.Get(c).Value, 3);
    ASSERT_EQ(a.SpawnOrbRequest->Size(), 1u);
    const ecs::Entity request = *a.SpawnOrbRequest->Entities().begin();
    // The cooldown starts full, so the first orbs come a whole period after Start, not at once.
    EXPECT_FLOAT_EQ(a.Cooldown.Get(request).Current, 3.f);
    EXPECT_FLOAT_EQ(a.Cooldown.Get(request).Original, 3.f);
}

TEST(OrbsSetup, NoOrbCountGivesNoOrbs) {
    WeaponsTestWorld run;
    Orbs o;
    o.count = 0;
    Put(run.Aspect(), o);
    run.Start();
    EXPECT_EQ(run.Aspect().OrbParametersContainerIt.Count(), 0u);
    EXPECT_EQ(run.Aspect().SpawnOrbRequest->Size(), 0u);
    // 120 frames are two seconds, twice the default period, so a late spawn would show.
    run.Frames(120);
    EXPECT_TRUE(run.Orbs().empty());
}

TEST(OrbsTopUp, AFullSetGetsOneEighty_Zero_NinetyAndAnOrbLeftAt73GetsZero) {
    WeaponsTestWorld run;
    Ecs::MainAspect& a = run.Aspect();
    Orbs o;
    o.count = 3;
    // Without speed the orbs stay where they were placed, so their angles show the placement rule
    // step by step: 180 on an empty circle, 0 beside a lone orb, then 90 because the two half
    // circles tie.
    o.speed = 0.f;
    o.period = 0.5f;
    Put(a, o);
    run.Start();
    ASSERT_GT(run.FramesUntil([&] { return !run.Orbs().empty(); }), 0);
    std::vector<OrbView*> orbs = run.Orbs();
    ASSERT_EQ(orbs.size(), 3u);
    EXPECT_NEAR(orbs[0]->Angle(), 180.f, 1e-3f);
    EXPECT_NEAR(orbs[1]->Angle(), 0.f, 1e-3f);
    EXPECT_NEAR(orbs[2]->Angle(), 90.f, 1e-3f);
    // The damage view sits on the circle.
    const engine::Vector3 at = orbs[2]->view->GetTransform()->Position();
    EXPECT_NEAR(at.x, -3.f, 1e-4f);
    EXPECT_NEAR(at.y, 0.f, 1e-4f);

    // Count 2 with one orb left, turned to 73: the newcomer goes to 0, not 253.
    run.Frames(2);
    // The count is changed on the container because Start has already used up the requests. The
    // next top-up then finds one orb of two missing.
    a.OrbCount.Get(*a.OrbParametersContainerIt.First()).Value = 2;
    orbs[0]->DestroyWithVfx();
    orbs[1]->DestroyWithVfx();
    orbs[2]->Rotate(engine::Quaternion::Euler(0.f, 0.f, 73.f));
    ASSERT_GT(run.FramesUntil([&] { return run.Orbs().size() == 2u; }, 60), 0);
    orbs = run.Orbs();
    std::vector<float> angles;
    for (OrbView* orb : orbs) angles.push_back(orb->Angle());
    // Sorting makes the check independent of the order in which Orbs() lists the newcomer and the
    // survivor.
    std::sort(angles.begin(), angles.end());
    EXPECT_NEAR(angles[0], 0.f, 1e-3f);
    EXPECT_NEAR(angles[1], 73.f, 1e-3f);
}

TEST(OrbsTopUp, TheCooldownRestartsEveryPeriodEvenWithTheSetFull) {
    WeaponsTestWorld run;
    Ecs::MainAspect& a = run.Aspect();
    Orbs o;
    o.period = 0.25f;
    Put(a, o);
    run.Start();
    const ecs::Entity request = *a.SpawnOrbRequest->Entities().begin();
    int restarts = 0;
    for (int i = 0; i < 120; ++i) {
        run.Frame();
        // A restart shows as Current equal to Original. Has guards Get against a frame in which
        // the request carries no cooldown.
        restarts += a.Cooldown.Has(request) && a.Cooldown.Get(request).Current == a.Cooldown.Get(request).Original;
    }
    EXPECT_EQ(run.Orbs().size(), 1u);
    // Two seconds hold eight periods of 0.25; asking for six leaves room for frames lost at each
    // restart.
    EXPECT_GE(restarts, 6);
}

TEST(OrbsOrbit, OrbsFollowTheShipAndTurnOnlyWhileItsInputIsOn) {
    WeaponsTestWorld run;
    Orbs o;
    o.speed = 90.f;
    Put(run.Aspect(), o);
    run.Start();
    ASSERT_GT(run.FramesUntil([&] { return !run.Orbs().empty(); }), 0);
    OrbView* orb = run.Orbs().front();
    const float before = orb->Angle();
    run.Frames(60);  // a second at 90 degrees a second
    // The tolerance is below the 1.5 degrees of a single frame, so one frame too many or too few
    // would fail.
    EXPECT_NEAR(orb->Angle(), std::fmod(before + 90.f, 360.f), 0.5f);

    run.ship->GetTransform()->SetPosition({5.f, -2.f, 0.f});
    run.Frame();
    EXPECT_NEAR(orb->GetTransform()->Position().x, 5.f, 1e-4f);
    EXPECT_NEAR(orb->GetTransform()->Position().y, -2.f, 1e-4f);

    run.SetInput(false);
    const float frozen = orb->Angle();
    run.ship->GetTransform()->SetPosition({0.f, 0.f, 0.f});
    // The ship is back at the origin, yet the orb must keep both its angle and x = 5 until input
    // returns.
    run.Frames(60);
    EXPECT_EQ(orb->Angle(), frozen);
    EXPECT_NEAR(orb->GetTransform()->Position().x, 5.f, 1e-4f);

    run.SetInput(true);
    run.Frame();
    EXPECT_NEAR(orb->GetTransform()->Position().x, 0.f, 1e-4f);
    // A plain comparison works because the angle is near 270, well short of the wrap at 360.
    EXPECT_GT(orb->Angle(), frozen);
}

TEST(OrbsDamage, TheBudgetDecidesHowManyBlocksAnOrbDamagesOnItsCircle) {
    // One orb appears at 180 and is armed at 270 (1.5 s at 60 degrees a second); blocks
    // wait on its circle at 300, 330 and 0.
    struct Case {
        int budget;
        std::vector<bool> hit;
        bool alive;
    };
    // With a budget of 2 the blocks at 300 and 330 use it up and the orb ends before reaching 0. A
    // budget of 0 ends the orb without damage, while -1 also damages nothing but leaves it alive.
    const std::vector<Case> cases = {
        {2, {true, true, false}, false},
        {0, {false, false, false}, false},
        {-1, {false, false, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.budget);
        WeaponsTestWorld run;
        Orbs o;
        o.budget = c.budget;
        o.period = 100.f;  // no top-up in the test
        Put(run.Aspect(), o);
        std::vector<Game::Blocks::View::BlockPart*> blocks;
        for (const float angle : {300.f, 330.f, 360.f}) blocks.push_back(run.Block(OnCircle(angle, 3.f)));
        run.Start();
        // The first cooldown is cut short so the orb comes at once.
        run.Aspect().Cooldown.Remove(*run.Aspect().SpawnOrbRequest->Entities().begin());
        ASSERT_GT(run.FramesUntil([&] { return !run.Orbs().empty(); }), 0);
        OrbView* orb = run.Orbs().front();
        // 240 frames turn the orb 240 degrees: 180 + 240 = 420, which is 60.
        run.Frames(60 * 4);  // on to 60 degrees: past every block

        for (std::size_t i = 0; i < blocks.size(); ++i) EXPECT_EQ(run.HitByModule(*blocks[i]), c.hit[i]) << i;
        EXPECT_EQ(orb->IsAlive(), c.alive);
        EXPECT_EQ(run.Orbs().size(), c.alive ? 1u : 0u);
        if (c.budget == 2) {
            // The contact point lies on the first block's edge, not at its centre.
            const engine::Vector3 contact = blocks[0]->ContactPoint();
            const engine::Vector2 centre = OnCircle(300.f, 3.f);
            EXPECT_GT(std::hypot(contact.x - centre.x, contact.y - centre.y), 0.3f);
        }
    }
}

TEST(OrbsLevelCompletion, EveryLiveOrbEndsOnceAndGoesBackToThePool) {
    WeaponsTestWorld run;
    Ecs::MainAspect& a = run.Aspect();
    Orbs o;
    o.count = 3;
    Put(a, o);
    run.Start();
    ASSERT_GT(run.FramesUntil([&] { return run.Orbs().size() == 3u; }), 0);
    // Read while all three orbs are out, so each return adds one. An orb returned twice would push
    // the count past pooled + 3, now or in the two seconds that follow.
    const int pooled = run.orbPool->Count();
    a.CompleteLevelRequest.NewEntity();
    a.LevelCompleted.Add(a.LevelState.NewEntity());
    run.Frame();
    EXPECT_TRUE(run.Orbs().empty());
    EXPECT_EQ(run.orbPool->Count(), pooled + 3);
    run.Frames(120);
    EXPECT_TRUE(run.Orbs().empty());
    EXPECT_EQ(run.orbPool->Count(), pooled + 3);
}

}  // namespace
