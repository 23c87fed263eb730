/*
 * Runs the damage systems by hand, one at a time, against a small world of a ship and blocks, and
 * checks which components they add, change and remove. A hit tag turns into Damage, Damage lowers
 * Health and is reported to the block's recorder, and a destroy request ends in a kill and the
 * removal of the entity. The order of the Run calls matters, because a system reads what the one
 * before it left on the entity. Timers move only when a test calls Frame, and each test builds its
 * own world, so no entity carries over.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "Game/Common/Ecs/Components/Duration.h"
#include "Game/Damage/Ecs/Components/DamageComponent.h"
#include "Game/Damage/Ecs/Components/DestroyBlockRequest.h"
#include "Game/Damage/Ecs/Components/HitByModule.h"
#include "Game/Damage/Ecs/Components/HitByPlayer.h"
#include "Game/Damage/Ecs/Components/InstantBreakModule.h"
#include "Game/Damage/Ecs/Components/NeedDrillGlowIncrease.h"
#include "Game/Damage/Ecs/Systems/BouncePlayerOnDamageSystem.h"
#include "Game/Damage/Ecs/Systems/CalculateDamageFromModuleHitSystem.h"
#include "Game/Damage/Ecs/Systems/CalculateDamageFromPlayerHitSystem.h"
#include "Game/Damage/Ecs/Systems/CooldownPlayerFreezeMovementSystem.h"
#include "Game/Damage/Ecs/Systems/DamageBlockSystem.h"
#include "Game/Damage/Ecs/Systems/DestroyBlockSystem.h"
#include "Game/Damage/Ecs/Systems/PlayDamageBlockVfxSystem.h"
#include "Game/Damage/Ecs/Systems/PlayDestroyBlockVfxSystem.h"
#include "Game/Health/Ecs/Components/HealthComponent.h"
#include "Game/Knockback/Ecs/Components/NeedKnockbackRequest.h"
#include "Game/Looks/Ecs/Components/ReplaceBlocksVfx.h"
#include "Game/Player/Ecs/Components/AnnouncerInterval.h"
#include "Game/Player/Ecs/Components/PlayerDamage.h"
#include "Game/Player/Ecs/Components/PlayerFreezeMovement.h"
#include "Game/Player/Ecs/Components/PlayerMultiplyDamage.h"
#include "Game/Vibrations/Ecs/Components/PlayVibrationRequest.h"
#include "Game/Vibrations/VibrationType.h"
#include "tests/src/Game/Damage/DamageTestWorld.h"

namespace {

namespace Systems = Game::Damage::Ecs::Systems;
using DamageTest::DamageTestWorld;
using Game::FX::VfxId;

// The expected damage is the sum of the ships' damage times one plus the sum of the multipliers.
// Two ships of 10 and 5 with a multiplier of 0.1 give 15 * 1.1 = 16.5, and 0.5 with 0.25 gives 10
// * 1.75 = 17.5, not the 18.75 that multiplying 1.5 by 1.25 would give.
TEST(BlockDamage, HitsTurnIntoTheShipsDamageWithMultipliersAndModuleOverrides) {
    struct Case {
        const char* name;
        std::vector<float> ships;
        std::vector<float> multipliers;
        int instantBreaks;
        bool drillHit, moduleHit, core;
        float damage;
        bool knockback;
    };
    // Near 1e12 neighbouring floats lie 65536 apart, so 10 + Instant rounds to Instant itself.
    constexpr float Instant = 1e12f;
    const std::vector<Case> cases = {
        {"plain drill hit", {10}, {}, 0, true, false, false, 10, true},
        {"multiplier shares add", {10}, {0.5f, 0.25f}, 0, true, false, false, 17.5f, true},
        {"two ships add", {10, 5}, {0.1f}, 0, true, false, false, 16.5f, true},
        {"module hit asks for no knockback", {10}, {}, 0, false, true, false, 10, false},
        {"instant break on a block", {10}, {}, 1, false, true, false, 10 + Instant, false},
        {"no instant break on the core", {10}, {}, 2, false, true, true, 10, false},
        {"module replaces drill, knockback stays", {10}, {}, 1, true, true, false, 10 + Instant, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DamageTestWorld w;
        auto& a = w.Aspect();
        a.PlayerDamage.Add(w.ship).Value = c.ships[0];
        // The first ship comes with the world, so just the second and later damages need a new
        // ship.
        for (std::size_t i = 1; i < c.ships.size(); ++i) {
            ecs::Entity other = ecs::NullEntity;
            w.AddShip(&other);
            a.PlayerDamage.Add(other).Value = c.ships[i];
        }
        for (float m : c.multipliers) {
            ecs::Entity e = ecs::NullEntity;
            a.PlayerMultiplyDamage.NewEntity(e).Value = m;
        }
        // Count of module entities, not a strength: the core case has two of them and still
        // expects the bare 10.
        for (int i = 0; i < c.instantBreaks; ++i) a.InstantBreakModule.NewEntity();
        const ecs::Entity block = w.AddBlock(c.core ? DamageTestWorld::Core : DamageTestWorld::Plain, 100);
        if (c.drillHit) a.HitByPlayer.Add(block);
        if (c.moduleHit) a.HitByModule.Add(block);

        // The drill system runs first and the module system second, so a block hit by both ends up
        // with the module's value while the knockback request the drill hit made is still there.
        Systems::CalculateDamageFromPlayerHitSystem(a).Run();
        Systems::CalculateDamageFromModuleHitSystem(a).Run();

        ASSERT_TRUE(a.Damage.Has(block));
        EXPECT_FLOAT_EQ(a.Damage.Get(block).Value, c.damage);
        EXPECT_EQ(a.NeedKnockbackRequest.Has(block), c.knockback);
        // The glow request goes with the drill hit just as knockback does, which is why both are
        // compared with the same flag.
        EXPECT_EQ(a.NeedDrillGlowIncrease.Has(block), c.knockback);
        // Both hit tags must be used up here, or the same hit would count again on the next run.
        EXPECT_FALSE(a.HitByPlayer.Has(block) || a.HitByModule.Has(block));
    }
}

// With four stages the index runs from 0 for full health to 3 for destroyed. The values fit (1 -
// health / max) * 3 rounded down: 66 of 100 gives 1.02, so 1, and 1 of 100 gives 2.97, so 2. Stage
// 3 is therefore kept for zero or less. Health above the maximum stays at 0, and a maximum of 0
// counts as destroyed instead of dividing by it.
TEST(BlockDamage, StageIndexOfFourStages) {
    struct Case {
        float health, max;
        int stage;
    };
    const std::vector<Case> cases = {{100, 100, 0}, {66, 100, 1},  {33, 100, 2}, {1, 100, 2},  {0, 100, 3},
                                     {-5, 100, 3},  {150, 100, 0}, {10, 0, 3},   {0.01f, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.health << "/" << c.max);
        EXPECT_EQ(Systems::DamageBlockSystem::CalculateStageIndex(c.health, c.max, 4), c.stage);
    }
}

// Both blocks take 40 a frame. The one with 100 health goes to 60, 20 and -20 and falls in the
// third frame; the one with 40 lands on exactly 0 and falls in the first.
TEST(BlockDamage, HealthFallsFrameByFrameUntilTheBlockIsDestroyed) {
    DamageTestWorld w;
    auto& a = w.Aspect();
    const ecs::Entity block = w.AddBlock(DamageTestWorld::Plain, 100);
    const ecs::Entity exact = w.AddBlock(DamageTestWorld::Plain, 40);
    Systems::DamageBlockSystem damage(a, w.configs);
    Systems::DestroyBlockSystem destroy(a, w.world, w.configs, w.vfx);

    std::vector<Game::Vibrations::VibrationType> vibrations;
    for (int frame = 0; frame < 3; ++frame) {
        // The exact block is deleted by the first destroy run, so from the second frame on it must
        // be skipped.
        for (ecs::Entity e : {block, exact})
            if (w.world.IsAlive(e)) a.Damage.Ensure(e).Value = 40;
        // Needs no alive check, because the block with 100 health is not deleted before the last
        // destroy run of the loop.
        a.NeedDrillGlowIncrease.Ensure(block);
        damage.Run();
        for (ecs::Entity e : a.PlayVibrationsIt) {
            vibrations.push_back(a.VibrationRequest.Get(e).type);
            // Requests are deleted once read, so the next frame lists just its own.
            w.world.DelEntity(e);
        }
        // The damage run takes the glow request away, which is why the loop has to put it back
        // each frame.
        EXPECT_FALSE(a.NeedDrillGlowIncrease.Has(block));
        destroy.Run();
    }
    using V = Game::Vibrations::VibrationType;
    // Frame one gives Damage for the first block and Destroy for the exact one, frame two gives
    // Damage, and frame three gives Destroy.
    EXPECT_EQ(vibrations, (std::vector<V>{V::Damage, V::Destroy, V::Damage, V::Destroy}))
        << "one request per damaged block and frame; the destroying one says so";
    // Records follow the order of the AddBlock calls, so 0 is the block with 100 health and 1 the
    // exact one.
    const auto& hits = w.Record(0).damages;
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_FLOAT_EQ(hits[0].first, 0.6f);
    EXPECT_EQ(hits[0].second, 1);
    EXPECT_EQ(hits[1].second, 2);
    EXPECT_FLOAT_EQ(hits[2].first, -0.2f) << "health is not clamped";
    EXPECT_EQ(hits[2].second, 3);
    EXPECT_EQ(w.Record(1).damages, (std::vector<std::pair<float, int>>{{0.f, 3}})) << "exactly 0 destroys";
    EXPECT_EQ(w.Record(0).kills, 1);
    EXPECT_EQ(w.Record(1).kills, 1);
    EXPECT_FALSE(w.world.IsAlive(block));
    EXPECT_FALSE(w.world.IsAlive(exact));
}

// With an interval of 0.9 s and frames of 0.25 s, 0.75 s is too early and 1 s is the first frame
// past it. Counted from there the next one is due at 1.9 s, which the frame at 2 s is the first to
// reach.
TEST(BlockDamage, OneAnnouncerPerIntervalHoweverManyBlocksFall) {
    DamageTestWorld w;
    auto& a = w.Aspect();
    w.RegisterEffect(VfxId::CriticalAnnouncer);
    a.AnnouncerInterval.Add(w.ship) = {0.9f, 0.f};
    Systems::DestroyBlockSystem destroy(a, w.world, w.configs, w.vfx);
    // Ten blocks fall every quarter of a second; the announcer shows at 1 s and at 2 s.
    const std::vector<int> playedSoFar = {0, 0, 0, 1, 1, 1, 1, 2};
    for (int played : playedSoFar) {
        ShipTest::ShipTestWorld::Frame(0.25f);
        // The requests are added directly, without a damage step, so ten blocks fall in one run
        // while the count may rise by one at most.
        for (int i = 0; i < 10; ++i) a.DestroyBlockRequest.Add(w.AddBlock(DamageTestWorld::Plain, 1));
        destroy.Run();
        EXPECT_EQ(w.PlayedEffects(), played) << "at " << engine::Time::TimeSinceStart();
    }
    // Blocks that fall without an announcer must have their requests handled too.
    EXPECT_EQ(a.BlockWithDestroyRequestIt.Count(), 0u);
}

// A kind the factory does not know plays nothing, so the number of effects also shows which id the
// systems chose.
TEST(BlockDamage, EffectsFollowTheBlockKindAndTheTalentsReplacement) {
    struct Case {
        const char* name;
        int kind;
        bool replaced;
        int damageEffects, destroyEffects;
    };
    const std::vector<Case> cases = {
        {"own effects", DamageTestWorld::Plain, false, 1, 1},
        {"replaced effects", DamageTestWorld::Plain, true, 1, 1},
        {"block that explodes by itself", DamageTestWorld::Exploding, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DamageTestWorld w;
        auto& a = w.Aspect();
        // Only the ids that should play are known to the factory.
        w.RegisterEffect(c.replaced ? VfxId::StoneDamage : VfxId::DamagePart);
        w.RegisterEffect(c.replaced ? VfxId::StoneDestroy : VfxId::DestroyPart);
        if (c.replaced) {
            ecs::Entity e = ecs::NullEntity;
            a.ReplaceBlocksVfx.NewEntity(e) = {VfxId::IronDamage, VfxId::IronDestroy};
            a.ReplaceBlocksVfx.NewEntity(e) = {VfxId::StoneDamage, VfxId::StoneDestroy};  // the last one wins
        }
        const ecs::Entity block = w.AddBlock(c.kind, 10);
        // 20 damage against 10 health destroys the block in a single run and leaves the destroy
        // request that the last system reads.
        a.Damage.Add(block).Value = 20;
        // Has to run while Damage is still on the block, so it comes before the system that
        // applies the damage.
        Systems::PlayDamageBlockVfxSystem(a, w.configs, w.vfx).Run();
        EXPECT_EQ(w.PlayedEffects(), c.damageEffects);
        Systems::DamageBlockSystem(a, w.configs).Run();
        Systems::PlayDestroyBlockVfxSystem(a, w.configs, w.vfx).Run();
        // The count adds up over both systems: a block that explodes by itself stays at 1 after
        // its destruction.
        EXPECT_EQ(w.PlayedEffects(), c.damageEffects + c.destroyEffects);
    }
}

// Both effects are registered, so a count of 0 means the systems passed over the core and not that
// a template was lacking.
TEST(BlockDamage, TheCoreIsNeitherDamagedHereNorGivenABlockDestructionEffect) {
    DamageTestWorld w;
    auto& a = w.Aspect();
    w.RegisterEffect(VfxId::DamagePart);
    w.RegisterEffect(VfxId::DestroyPart);
    const ecs::Entity core = w.AddBlock(DamageTestWorld::Core, 10);
    a.Damage.Add(core).Value = 5;
    Systems::PlayDamageBlockVfxSystem(a, w.configs, w.vfx).Run();
    Systems::DamageBlockSystem(a, w.configs).Run();
    EXPECT_EQ(a.Health.Get(core).Current, 10) << "the core has its own damage flow";
    // The Damage component must stay on the core, so that whatever handles the core can still find
    // it.
    EXPECT_TRUE(a.Damage.Has(core));
    // Added by hand, since the damage system skipped the core and made no request.
    a.DestroyBlockRequest.Add(core);
    Systems::PlayDestroyBlockVfxSystem(a, w.configs, w.vfx).Run();
    EXPECT_EQ(w.PlayedEffects(), 0);
}

// 0.2 s less a frame of 0.15 s leaves about 0.05 s, and the next frame uses that up. The component
// is then removed, so its presence alone tells whether the ship is frozen.
TEST(BlockDamage, TheMovementFreezeCountsDownAndEnds) {
    DamageTestWorld w;
    auto& a = w.Aspect();
    a.PlayerFreezeMovement.Add(w.ship).Duration = 0.2f;
    Systems::CooldownPlayerFreezeMovementSystem freeze(a);
    ShipTest::ShipTestWorld::Frame(0.15f);
    freeze.Run();
    ASSERT_TRUE(a.PlayerFreezeMovement.Has(w.ship));
    EXPECT_NEAR(a.PlayerFreezeMovement.Get(w.ship).Duration, 0.05f, 1e-5f);
    ShipTest::ShipTestWorld::Frame(0.05f);
    freeze.Run();
    EXPECT_FALSE(a.PlayerFreezeMovement.Has(w.ship));
}

TEST(BlockDamage, TheDrillBouncesOnlyWhileABlockTakesDamage) {
    DamageTestWorld w;
    auto& a = w.Aspect();
    // The view from AddShip gets its animator here, as the bounce is a bool parameter on it.
    w.shipView->animator = w.shipView->GetGameObject()->AddComponent<engine::Animator>();
    Systems::BouncePlayerOnDamageSystem bounce(a);
    const ecs::Entity block = w.AddBlock(DamageTestWorld::Plain, 10);
    a.Damage.Add(block).Value = 1;
    bounce.Run();
    EXPECT_TRUE(w.shipView->animator->GetBool(Game::Player::View::PlayerView::PlayParameter));
    a.Damage.Remove(block);
    // The system writes the parameter in both directions: a run that finds no damaged block sets
    // it back to false.
    bounce.Run();
    EXPECT_FALSE(w.shipView->animator->GetBool(Game::Player::View::PlayerView::PlayParameter));
}

}  // namespace
