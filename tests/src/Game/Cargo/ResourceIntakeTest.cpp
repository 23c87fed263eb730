/*
 * Checks how mined resources reach the buffers of a run: block damage and destruction become
 * intake requests, and the intake system turns those into buffered resources, used cargo room and
 * buffered coins. The tests build entities by hand, run the systems in a fixed order, then read
 * the buffers, the ship's capacity and the requests that are left. Cargo room, multiplier and coin
 * rate all belong to one ship entity, so they are set up before the intake system runs. Two
 * further tests cover the capacity and coin rate worked out at start, and the coins paid for
 * distance.
 */
#include <gtest/gtest.h>

#include "Game/Blocks/Ecs/Components/BlockReference.h"
#include "Game/Damage/Ecs/Components/DamageComponent.h"
#include "Game/Damage/Ecs/Components/DestroyBlockRequest.h"
#include "Game/DroneCapacity/Ecs/Components/DroneCapacityComponent.h"
#include "Game/DroneCapacity/Ecs/Components/MultiplyCapacityRequest.h"
#include "Game/DroneCapacity/Ecs/Components/PlayerAddCapacityRequest.h"
#include "Game/DroneCapacity/Ecs/Systems/InitMultiplyCapacitySystem.h"
#include "Game/DroneCapacity/Ecs/Systems/InitPlayerCapacitySystem.h"
#include "Game/Player/Ecs/Components/PlayerFramePathComponent.h"
#include "Game/Resources/Ecs/Components/AddCoinPerDistance.h"
#include "Game/Resources/Ecs/Components/AddCoinPerResource.h"
#include "Game/Resources/Ecs/Components/AddResourcesMultiply.h"
#include "Game/Resources/Ecs/Components/TryAddResourceUsingCapacity.h"
#include "Game/Resources/Ecs/Systems/AddCoinsForMovingSystem.h"
#include "Game/Resources/Ecs/Systems/AddExperienceForBlockDestructionSystem.h"
#include "Game/Resources/Ecs/Systems/AddResourcesForBlockDamageSystem.h"
#include "Game/Resources/Ecs/Systems/AddResourcesForBlockDestructionSystem.h"
#include "Game/Resources/Ecs/Systems/InitAddCoinPerResource.h"
#include "Game/Resources/Ecs/Systems/TryAddResourceToBufferSystems.h"
#include "tests/src/Game/Cargo/CargoTestWorld.h"

namespace {

using CargoTests::CargoTestWorld;
using CargoTests::CoreResource;
namespace Systems = Game::Resources::Ecs::Systems;

// The base class is built before the system member, so the configs, profile, resources and wallet
// handed to it already exist. Ship() puts the cargo, multiplier and coin rate on the ship entity
// and has to be called before intake.Init() and intake.Run().
struct IntakeWorld : CargoTestWorld {
    Systems::TryAddResourceToBufferSystems intake{Aspect(), *configs, *profile, *resources, *wallet};
    void Ship(double room, double size, float multiplier, double rate) {
        Cargo(room, size);
        Aspect().AddResourcesMultiply.Add(ship).Value = multiplier;
        Aspect().AddCoinPerResource.Add(ship).Value = rate;
    }
};

TEST(ResourceIntake, IntakeTable) {
    struct Case {
        const char* name;
        const char* id;
        double count;
        bool useCapacity;
        double room;
        float multiplier;
        double rate;
        bool planetCompleted;
        double buffered;
        double roomAfter;
        double coins;
    };
    // The multiplier is a share on top of the count: in the first row 10 * (1 + 0.5) = 15 units
    // are stored, room falls from 100 to 85 and 15 * 2 = 30 coins are paid. Coins follow the
    // stored amount, not the offered one: in the second row 8 units meet a room of 5, so 5 are
    // kept and 5 coins paid.
    const Case cases[] = {
        {"fits: multiplied, room used, coins per unit", "ore", 10, true, 100, 0.5f, 2, false, 15, 85, 30},
        {"partial fit: the room is filled, the rest lost", "ore", 8, true, 5, 0.f, 1, false, 5, 0, 5},
        {"no room needed: full amount with a full cargo", "ice", 8, false, 0, 0.f, 1, false, 8, 0, 0},
        {"no room needed: still multiplied, no coins", "ice", 4, false, 10, 1.f, 3, false, 8, 10, 0},
        {"core: never multiplied, no room, no coins", CoreResource, 3, true, 0, 1.f, 5, false, 3, 0, 0},
        {"core of a planet completed before the run", CoreResource, 3, true, 10, 0.f, 1, true, 0, 10, 0},
        {"no coin rate pays nothing", "ore", 2, true, 10, 0.f, 0, false, 2, 8, 0},
    };
    for (const Case& c : cases) {
        IntakeWorld w;
        // The planet is completed before Init(), so the system already finds it in the profile
        // when it starts.
        if (c.planetCompleted) w.profile->AddCompletedPlanet("planet_1");
        w.Ship(c.room, 100, c.multiplier, c.rate);
        const ecs::Entity entity = w.Intake(c.id, c.count, c.useCapacity);
        w.intake.Init();
        w.intake.Run();
        EXPECT_DOUBLE_EQ(w.resources->GetResourceFromBuffer(c.id), c.buffered) << c.name;
        EXPECT_DOUBLE_EQ(w.Aspect().DroneCapacity.Get(w.ship).Current, c.roomAfter) << c.name;
        EXPECT_DOUBLE_EQ(w.wallet->GetCoinsBuffer(), c.coins) << c.name;
        // This holds for the completed planet's row as well: nothing is buffered there, yet the
        // request is still removed.
        EXPECT_FALSE(w.Aspect().TryAddResourceUsingCapacity.Has(entity)) << c.name << ": the intake is consumed";
    }
}

TEST(ResourceIntake, AFullCargoHoldsBackOnlyIntakesThatNeedRoom) {
    IntakeWorld w;
    w.Ship(5, 100, 0.f, 1);
    // The order of creation matters: the ore takes the last 5 units of room, so the gold after it
    // finds none. The same gold request placed first would have been stored.
    const ecs::Entity first = w.Intake("ore", 8, true);
    const ecs::Entity waiting = w.Intake("gold", 2, true);
    const ecs::Entity ice = w.Intake("ice", 4, false);
    const ecs::Entity core = w.Intake(CoreResource, 1, true);
    w.intake.Init();
    w.intake.Run();

    EXPECT_DOUBLE_EQ(w.resources->GetResourceFromBuffer("ore"), 5);
    EXPECT_FALSE(w.Aspect().TryAddResourceUsingCapacity.Has(first));
    EXPECT_TRUE(w.Aspect().TryAddResourceUsingCapacity.Has(waiting)) << "waits, untouched";
    EXPECT_DOUBLE_EQ(w.Aspect().TryAddResourceUsingCapacity.Get(waiting).Count, 2);
    EXPECT_DOUBLE_EQ(w.resources->GetResourceFromBuffer("gold"), 0);
    EXPECT_DOUBLE_EQ(w.resources->GetResourceFromBuffer("ice"), 4) << "room-free yields still arrive";
    EXPECT_DOUBLE_EQ(w.resources->GetResourceFromBuffer(CoreResource), 1) << "the core's resource still arrives";
    EXPECT_FALSE(w.Aspect().TryAddResourceUsingCapacity.Has(ice));
    EXPECT_FALSE(w.Aspect().TryAddResourceUsingCapacity.Has(core));
    // Just the 5 stored ore units pay, at 1 coin each; ice and the core's resource add nothing.
    EXPECT_DOUBLE_EQ(w.wallet->GetCoinsBuffer(), 5);
}

TEST(ResourceIntake, BlockYieldsBecomeIntakesAndExperienceIsBuffered) {
    CargoTestWorld w;
    // Block 1 yields 100 ore over its whole health, 7 more on destruction and 12 experience, and
    // its ore needs room. Block 2 has 50, 3 and 4, and its ice needs no room.
    w.AddBlock(1, "ore", 100, 7, true, 12);
    w.AddBlock(2, "ice", 50, 3, false, 4);
    Systems::AddResourcesForBlockDamageSystem damage{w.Aspect(), w.Blocks()};
    Systems::AddResourcesForBlockDestructionSystem destruction{w.Aspect(), w.Blocks()};
    Systems::AddExperienceForBlockDestructionSystem experience{w.Aspect(), w.Blocks(), *w.trophies};

    // 100 / 200 of the 40 health left (the hit of 50 overshoots).
    const ecs::Entity hit = w.Block(1, 40, 200);
    w.Aspect().Damage.Add(hit).Value = 50;
    // Without a Damage component this block yields nothing from the damage system, just its 3 ice
    // on destruction.
    const ecs::Entity broken = w.Block(2, 0, 10);
    w.Aspect().DestroyBlockRequest.Add(broken);
    const ecs::Entity core = w.Block(1, 0, 10, true);
    w.Aspect().Damage.Add(core).Value = 5;
    w.Aspect().DestroyBlockRequest.Add(core);

    // The systems run in this order because the expected list is compared in order: the damage
    // intake comes first, then the two destruction intakes in the order their entities were made.
    damage.Run();
    destruction.Run();
    experience.Run();

    std::vector<std::tuple<std::string, double, bool>> intakes;
    for (const ecs::Entity e : w.Aspect().TryAddResourceWithCapacityIt) {
        const auto& i = w.Aspect().TryAddResourceUsingCapacity.Get(e);
        intakes.emplace_back(i.ID, i.Count, i.UseCapacity);
    }
    const std::vector<std::tuple<std::string, double, bool>> expected{
        {"ore", 20, true}, {"ice", 3, false}, {"ore", 7, true}};
    EXPECT_EQ(intakes, expected) << "the core yields on destruction only, not for its damage";
    // The block that was merely hit has no destroy request, so its experience is not counted; 4
    // comes from the ice block and 12 from the core.
    EXPECT_EQ(w.profile->TrophiesData().ExperienceBuffer, 4 + 12);
}

TEST(ResourceIntake, CapacityAndCoinRatesAreSummedAtStart) {
    CargoTestWorld w;
    for (float share : {60.f, 40.f}) {
        ecs::Entity e;
        w.Aspect().PlayerAddCapacityRequest.NewEntity(e).Value = share;
    }
    for (float share : {0.1f, 0.25f}) {
        ecs::Entity e;
        w.Aspect().MultiplyCapacityRequest.NewEntity(e).Value = share;
    }
    // The flat shares have to be summed first, 60 + 40 = 100, because the second system scales
    // that sum. Compounding the shares would give 100 * 1.1 * 1.25 = 137.5 instead of 135.
    Game::DroneCapacity::Ecs::Systems::InitPlayerCapacitySystem{w.Aspect()}.Init();
    Game::DroneCapacity::Ecs::Systems::InitMultiplyCapacitySystem{w.Aspect()}.Init();
    Systems::InitAddCoinPerResource{w.Aspect()}.Init();

    const auto& capacity = w.Aspect().DroneCapacity.Get(w.ship);
    EXPECT_NEAR(capacity.Max, 135.0, 1e-4) << "shares add: 0.1 and 0.25 give 1.35 times";
    EXPECT_DOUBLE_EQ(capacity.Current, capacity.Max) << "the cargo starts empty";
    EXPECT_TRUE(w.Aspect().PlayerAddCapacityRequestIt.Empty());
    EXPECT_TRUE(w.Aspect().MultiplyCapacityRequestIt.Empty());
    EXPECT_DOUBLE_EQ(w.Aspect().AddCoinPerResource.Get(w.ship).Value, 0.0) << "present with 0 without requests";
}

TEST(ResourceIntake, CoinsPerDistanceFollowTheLastPhysicsStep) {
    CargoTestWorld w;
    Systems::AddCoinsForMovingSystem moving{w.Aspect(), *w.wallet};
    w.Aspect().PlayerFramePath.Add(w.ship).Value = 0.f;
    w.Aspect().AddCoinPerDistance.Add(w.ship).Value = 2.f;
    moving.Run();
    EXPECT_DOUBLE_EQ(w.wallet->GetCoinsBuffer(), 0);
    // One run now pays 1.5 * 2 = 3 coins. The system leaves the path value in place, so the second
    // run pays the same 3 again and the buffer holds 6.
    w.Aspect().PlayerFramePath.Get(w.ship).Value = 1.5f;
    moving.Run();
    moving.Run();
    EXPECT_DOUBLE_EQ(w.wallet->GetCoinsBuffer(), 6) << "paid every rendered frame from the same step";
}

}  // namespace
