/*
 * Runs drill hits through the two knock-back systems and measures what reaches the ship's body.
 * The calculating system turns each request on a block into a push or a drill shake on the ship,
 * and the applying system then turns the stored push into an impulse and removes it. The
 * calculating one has to run first. A third system counts down the time since the last hit, which
 * decides whether the next push is boosted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Game/Camera/Ecs/Components/BaseDrillShakeCameraRequest.h"
#include "Game/Camera/Ecs/Components/BaseShakeCameraRequest.h"
#include "Game/Common/Ecs/Components/Duration.h"
#include "Game/Damage/Ecs/Components/DamageComponent.h"
#include "Game/Knockback/Ecs/Components/KnockBackComponent.h"
#include "Game/Knockback/Ecs/Components/KnockbackDecreasing.h"
#include "Game/Knockback/Ecs/Components/LastKnockBackTimer.h"
#include "Game/Knockback/Ecs/Components/NeedKnockbackRequest.h"
#include "Game/Knockback/Ecs/Systems/ApplyKnockBackSystem.h"
#include "Game/Knockback/Ecs/Systems/CalculateKnockbackSystem.h"
#include "Game/Knockback/Ecs/Systems/ProcessKnockBackLastTimeSystem.h"
#include "Game/Player/Ecs/Components/PlayerDamageLevel.h"
#include "Game/Player/Ecs/Components/PlayerFreezeMovement.h"
#include "Game/Player/Providers/PlayerParametersProvider.h"
#include "tests/src/Game/Damage/DamageTestWorld.h"

namespace {

namespace Systems = Game::Knockback::Ecs::Systems;
using DamageTest::DamageTestWorld;

// A damage world whose ship has a level 2 drill and a moving dynamic body, so that both a push and
// the clearing of the old velocity can be seen.
struct KnockbackWorld : DamageTestWorld {
    KnockbackWorld() {
        auto& a = Aspect();
        a.PlayerDamageLevel.Add(ship).Level = 2;
        // Zero takes nothing off the push; 1 would remove it all.
        a.KnockbackDecreasing.Add(ship).Value = 0;
        shipView->rb.SetType(engine::BodyType2D::Dynamic);
        // A mass other than 1 tells an impulse from a plain velocity change. With the velocity
        // below, the ship starts with a momentum of 2 × 3 = 6.
        shipView->rb.SetMass(2.f);
        shipView->rb.SetLinearVelocity({3.f, 0.f});
    }
    /// A drill hit of `damage` on a block of `durability` and `health`, through
    /// both systems.
    void Hit(int durability, float damage, float health = 100) {
        auto& a = Aspect();
        const ecs::Entity block = AddBlock(Plain, health, durability);
        a.Damage.Add(block).Value = damage;
        // The request sits on the block beside its damage. Nothing happens until the calculating
        // system runs, so several hits can be queued for one frame.
        a.NeedKnockbackRequest.Add(block);
    }
    void Run() {
        calculate.Run();
        // Every hit has to be used up by the calculation, or it would push again next frame.
        EXPECT_EQ(Aspect().BlockDamageWithKnockBackIt.Count(), 0u);
        apply.Run();
    }
    // Speed times mass, so the result equals the impulse that was applied to a resting body: an
    // impulse of 1.44 on mass 2 gives speed 0.72, and 0.72 × 2 = 1.44.
    float Speed() const { return shipView->rb.LinearVelocity().Magnitude() * shipView->rb.Mass(); }

    // Declared before the two systems because their initialisers use it; members are built in
    // order of declaration.
    std::shared_ptr<Game::Player::Providers::PlayerParametersProvider> parameters =
        std::make_shared<Game::Player::Providers::PlayerParametersProvider>(
            std::make_shared<Game::Knockback::Configs::KnockBackPlayerConfig>());
    Systems::CalculateKnockbackSystem calculate{Aspect(), parameters};
    Systems::ApplyKnockBackSystem apply{Aspect(), parameters};
};

TEST(Knockback, PushByDrillLevelAgainstDurability) {
    struct Case {
        int durability;
        float damage;
        float push;  // 0: no push
        bool drillShake;
    };
    // Drill level 2, defaults: high 1 × 1.2^Δ, normal 1, min 1; a hit through the
    // whole health of an equal or softer block only shakes the drill.
    const std::vector<Case> cases = {
        {4, 500, 1.44f, false}, {3, 10, 1.2f, false}, {2, 10, 1.f, false},
        {2, 100, 0.f, true},    {1, 10, 1.f, false},  {0, 150, 0.f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "durability " << c.durability << " damage " << c.damage);
        KnockbackWorld w;
        auto& a = w.Aspect();
        w.Hit(c.durability, c.damage);
        // Runs the systems one by one instead of through Run, to look at the components that exist
        // between them.
        w.calculate.Run();
        EXPECT_EQ(a.BaseDrillShakeCameraRequest.Has(w.ship), c.drillShake);
        EXPECT_EQ(a.BaseShakeCameraRequest.Has(w.ship), c.push > 0);
        EXPECT_EQ(a.PlayerFreezeMovement.Has(w.ship), c.push > 0);
        if (c.push > 0) {
            EXPECT_FLOAT_EQ(a.PlayerFreezeMovement.Get(w.ship).Duration, 0.2f);
            // The ship faces +y here, so being thrown back is a negative y.
            EXPECT_FLOAT_EQ(a.KnockBack.Get(w.ship).KnockBack.y, -c.push) << "against the ship's up axis";
            EXPECT_EQ(w.shipView->rb.LinearVelocity().Magnitude(), 0.f) << "a push clears the body first";
        }
        w.apply.Run();
        // Without a push the body keeps its starting momentum, 3 × 2 = 6.
        EXPECT_NEAR(w.Speed(), c.push > 0 ? c.push : 3.f * w.shipView->rb.Mass(), 1e-4f);
        EXPECT_FALSE(a.KnockBack.Has(w.ship));
    }
}

TEST(Knockback, PushesOfOneFrameAddUpIntoOneImpulse) {
    KnockbackWorld w;
    w.Hit(4, 10);
    w.Hit(2, 10);
    w.Run();
    // Two levels short gives 1.44 and equal levels give 1, together 2.44. The old velocity is
    // cleared without losing either push.
    EXPECT_NEAR(w.Speed(), 2.44f, 1e-4f);
}

TEST(Knockback, BoostWindowAfterTheFirstFewPhysicsStepsAndUntilItCloses) {
    struct Case {
        float secondsSinceLastHit;
        bool boosted;
    };
    const float step = engine::Time::FixedDeltaTime();
    // Boosted when more than 4 physics steps and less than 2 s have passed.
    const std::vector<Case> cases = {
        {2 * step, false}, {3 * step, false}, {5 * step, true}, {1.9f, true}, {2.1f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsSinceLastHit);
        KnockbackWorld w;
        auto& a = w.Aspect();
        Systems::ProcessKnockBackLastTimeSystem timer(a);
        // The first hit opens the window; the second one below is the one measured.
        w.Hit(4, 10);
        w.Run();
        // Feeds the time in slices of at most 0.25 s: 1.9 s becomes seven full slices and one of
        // 0.15 s. The small limit keeps a rounding remainder from adding another frame.
        for (float left = c.secondsSinceLastHit; left > 1e-6f; left -= 0.25f) {
            ShipTest::ShipTestWorld::Frame(std::min(left, 0.25f));
            timer.Run();
        }
        w.Hit(4, 10);
        w.Run();
        // Boosted, the push is 1.44 × 1.5 = 2.16. The first push does not show, since the second
        // clears the body before it is applied.
        EXPECT_NEAR(w.Speed(), c.boosted ? 1.44f * 1.5f : 1.44f, 1e-4f);
        ASSERT_TRUE(a.LastKnockBackTimer.Has(w.ship));
        EXPECT_FLOAT_EQ(a.LastKnockBackTimer.Get(w.ship).Current, 2.f) << "the window starts again either way";
    }
}

TEST(Knockback, AFullDecreaseRemovesThePushButStillStopsTheShip) {
    KnockbackWorld w;
    // A decrease of 1 takes away the whole 1.44, yet the starting velocity is still cleared, so
    // the ship stands still.
    w.Aspect().KnockbackDecreasing.Get(w.ship).Value = 1;
    w.Hit(4, 10);
    w.Run();
    EXPECT_EQ(w.Speed(), 0.f);
}

}  // namespace
