/*
 * Runs the fuel systems directly on a small ECS world, without physics. At set-up, request
 * entities are totalled into components on the ship; in a frame, costs and refunds gather into one
 * pending change, which the last system applies within 0 and the tank's size. The quests hear the
 * costs after reductions but before refunds and clamping, so the tests check the reports and the
 * tank level separately. The final test covers the bar that displays the level, including a world
 * that arrives after the view.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Ecs/MainAspect.h"
#include "Ecs/MainAspectProvider.h"
#include "Game/Blocks/Ecs/Components/BlockDurabilityLevel.h"
#include "Game/Blocks/Ecs/Components/BlockId.h"
#include "Game/Blocks/Ecs/Components/BlockReference.h"
#include "Game/Blocks/Ecs/Components/CoreStage.h"
#include "Game/Blocks/Ecs/Components/CoreTag.h"
#include "Game/Damage/Ecs/Components/DamageComponent.h"
#include "Game/Damage/Ecs/Components/DestroyBlockRequest.h"
#include "Game/Fuel/Ecs/Components/AddFuelDrillConsumeDecreaseRequest.h"
#include "Game/Fuel/Ecs/Components/AddFuelForBlockDestroy.h"
#include "Game/Fuel/Ecs/Components/AddFuelForBlockDestroyRequest.h"
#include "Game/Fuel/Ecs/Components/AddFuelMovingConsumeDecreaseRequest.h"
#include "Game/Fuel/Ecs/Components/AddFuelRequest.h"
#include "Game/Fuel/Ecs/Components/FuelChangeComponent.h"
#include "Game/Fuel/Ecs/Components/FuelComponent.h"
#include "Game/Fuel/Ecs/Components/FuelDrillConsumeDecrease.h"
#include "Game/Fuel/Ecs/Components/FuelMovingConsumeDecrease.h"
#include "Game/Fuel/Ecs/Components/MultiplyFuelRequest.h"
#include "Game/Fuel/Ecs/Components/NoFuelConsumption.h"
#include "Game/Fuel/Ecs/Systems/AddFuelForBlockDestroySystem.h"
#include "Game/Fuel/Ecs/Systems/ChangeFuelValueSystem.h"
#include "Game/Fuel/Ecs/Systems/ConsumeFuelWhenBlockDrillingSystem.h"
#include "Game/Fuel/Ecs/Systems/ConsumeFuelWhenCoreDrillingSystem.h"
#include "Game/Fuel/Ecs/Systems/ConsumeFuelWhenMovingSystem.h"
#include "Game/Fuel/Ecs/Systems/InitFuelForBlockDestroySystem.h"
#include "Game/Fuel/Ecs/Systems/InitMultiplyFuelSystem.h"
#include "Game/Fuel/Ecs/Systems/InitTotalDrillConsumeDecreaseSystem.h"
#include "Game/Fuel/Ecs/Systems/InitTotalMovingConsumeDecreaseSystem.h"
#include "Game/Fuel/Ecs/Systems/InitTotalPlayerFuelSystem.h"
#include "Game/Fuel/Ecs/Systems/UpdateFuelBarViewSystem.h"
#include "Game/Fuel/Providers/FuelConsumeProvider.h"
#include "Game/Fuel/View/FuelBarView.h"
#include "Game/Health/Ecs/Components/HealthOwner.h"
#include "Game/Player/Ecs/Components/PlayerDamageLevel.h"
#include "Game/Player/Ecs/Components/PlayerFramePathComponent.h"
#include "Game/Player/Ecs/Components/PlayerTag.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "platform/ecs/World.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TestLoop.h"
#include "tests/support/LogCapture.h"

namespace {

namespace Systems = Game::Fuel::Ecs::Systems;
using Meta::Quests::QuestType;

// A ship with a tank, the fuel parameters the set-up gives it and the frame's
// systems.
struct FuelWorld {
    // Plays the set-up phase: it makes the ship, then one request for each parameter, then runs
    // the init systems. The member initialisers below have already run by the time this body
    // starts, so the aspect is attached to its world.
    FuelWorld(float tank = 100, float refund = 0, float moveDecrease = 0, float drillDecrease = 0) {
        auto& a = *aspect;
        ship = a.PlayerTag.NewEntity();
        a.Player.Add(ship);
        a.PlayerDamageLevel.Add(ship).Level = 2;
        a.PlayerFramePath.Add(ship);
        ecs::Entity e = ecs::NullEntity;
        a.AddFuelRequest.NewEntity(e).Value = tank;
        a.AddFuelForBlockDestroyRequest.NewEntity(e).Value = refund;
        a.AddFuelMovingConsumeDecreaseRequest.NewEntity(e).Value = moveDecrease;
        a.AddFuelDrillConsumeDecreaseRequest.NewEntity(e).Value = drillDecrease;
        // The total must come before the multiplication, which scales the tank size found on the
        // ship.
        Systems::InitTotalPlayerFuelSystem(a).Init();
        Systems::InitMultiplyFuelSystem(a).Init();
        Systems::InitFuelForBlockDestroySystem(a).Init();
        Systems::InitTotalMovingConsumeDecreaseSystem(a).Init();
        Systems::InitTotalDrillConsumeDecreaseSystem(a).Init();
        sub = quests->OnCheckProgress().Subscribe(
            [this](QuestType type, float amount, const std::optional<std::string>&) {
                if (type == QuestType::BurnFuel) burnt.push_back(amount);
            });
    }
    // Makes a block that takes damage this frame. The core flag decides which drilling system
    // charges for it: a core hit is reported once, so the system for ordinary blocks passes it
    // over.
    ecs::Entity Block(int durability, bool core = false) {
        auto& a = *aspect;
        const ecs::Entity block = a.BlockId.NewEntity();
        a.Block.Add(block);
        a.BlockDurabilityLevel.Add(block).Level = durability;
        a.Damage.Add(block).Value = 1;
        if (core) {
            a.CoreTag.Add(block);
            a.CoreStage.Add(block);
        }
        return block;
    }
    // Makes a block that is being destroyed. It carries no damage, so it brings a refund without a
    // drilling cost.
    void Destroyed() {
        const ecs::Entity block = a().BlockId.NewEntity();
        a().Block.Add(block);
        a().HealthOwner.Add(block);
        a().DestroyBlockRequest.Add(block);
    }
    /// The late-group fuel systems of one frame, in their order.
    void Frame() {
        // The systems are built anew for each frame, so whatever must last from one frame to the
        // next has to be in the components. The order of these lines is also the order of the
        // reports in burnt: blocks, core, flight.
        Systems::ConsumeFuelWhenBlockDrillingSystem(a(), provider, quests).Run();
        Systems::ConsumeFuelWhenCoreDrillingSystem(a(), provider, quests).Run();
        Systems::AddFuelForBlockDestroySystem(a()).Run();
        Systems::ConsumeFuelWhenMovingSystem(a(), provider, quests).Run();
        // Last, because it applies the sum of what the systems above have added and removes the
        // pending change.
        Systems::ChangeFuelValueSystem(a()).Run();
    }
    Ecs::MainAspect& a() { return *aspect; }
    float Fuel() { return a().Fuel.Get(ship).Current; }

    // Must be declared before the world, which is constructed from it.
    std::shared_ptr<Ecs::MainAspect> aspect = std::make_shared<Ecs::MainAspect>();
    ecs::World world{aspect};
    std::shared_ptr<Game::Fuel::Providers::FuelConsumeProvider> provider =
        std::make_shared<Game::Fuel::Providers::FuelConsumeProvider>(
            std::make_shared<Game::Fuel::Configs::FuelConfig>());
    std::shared_ptr<Meta::Quests::Services::QuestsWrapper> quests =
        std::make_shared<Meta::Quests::Services::QuestsWrapper>();
    std::vector<float> burnt;
    core::Subscription sub;
    ecs::Entity ship = ecs::NullEntity;
};

TEST(Fuel, StartUpFillsTheTankAndGivesTheShipEveryParameter) {
    FuelWorld w(50, 2, 0.1f, 0.2f);
    auto& a = w.a();
    ecs::Entity e = ecs::NullEntity;
    // The constructor has already run this system once without such requests, which left the tank
    // at 50. The shares are summed before multiplying: 50 × (1 + 0.1 + 0.2) = 65, whereas applying
    // them one after the other would give 50 × 1.1 × 1.2 = 66.
    a.MultiplyFuelRequest.NewEntity(e).Value = 0.1f;
    a.MultiplyFuelRequest.NewEntity(e).Value = 0.2f;
    Systems::InitMultiplyFuelSystem(a).Init();
    EXPECT_FLOAT_EQ(a.Fuel.Get(w.ship).Max, 65.f) << "shares add up: 1.3 × 50";
    EXPECT_FLOAT_EQ(w.Fuel(), 65.f);
    // The requests are used up, so running the system again would not enlarge the tank a second
    // time.
    EXPECT_EQ(a.MultiplyFuelRequestIt.Count(), 0u);
    EXPECT_FLOAT_EQ(a.AddFuelForBlockDestroy.Get(w.ship).Value, 2.f);
    EXPECT_FLOAT_EQ(a.FuelMovingConsumeDecrease.Get(w.ship).Value, 0.1f);
    EXPECT_FLOAT_EQ(a.FuelDrillConsumeDecrease.Get(w.ship).Value, 0.2f);

    FuelWorld empty(0);
    EXPECT_EQ(empty.a().Fuel.Get(empty.ship).Max, 0.f) << "no requests: an empty tank";
}

TEST(Fuel, StartUpWritesEachTotalToTheCoreLog) {
    // Has to exist before the ship's world, whose constructor writes these lines.
    Tests::LogCapture log("CoreLogs");
    FuelWorld w(50, 2, 0.1f, 0.25f);
    const std::string prefix = "I CoreLogs: [CORE LOG] ";
    // The lines follow the order of the init calls. The multiplying system logs its total even
    // without a request, so 50 appears twice.
    EXPECT_EQ(log.LevelledLines(), (std::vector<std::string>{
                                       prefix + "Player Total Fuel: 50",
                                       prefix + "Player Total Fuel After Multiply: 50",
                                       prefix + "Total Add Fuel For Block Destroy: 2",
                                       prefix + "Player Total Fuel Moving Consume Decrease: 0.1",
                                       prefix + "Player Total Fuel Drill Consume Decrease: 0.25",
                                   }));
}

TEST(Fuel, EachFramesCostsAndRefundsAreNettedThenKeptWithinTheTank) {
    struct Case {
        const char* name;
        float tank, start, refund, moveDecrease, drillDecrease;
        float path;
        std::vector<int> blocks;  // durabilities of damaged blocks
        int coreDurability;       // -1: no core hit
        int destroyed;
        bool noFuelConsumption;
        // The expected level after one frame; burnt below lists the expected quest reports in the
        // order they are sent.
        float fuel;
        std::vector<float> burnt;
    };
    // At ship damage level 2, a block of durability 4 costs 9, while durability 2 or 1 costs 1.
    // Reductions are fractions: 4 metres with 0.25 off cost 4 × 0.75 = 3. A path of exactly 0.0001
    // is free but still reported as 0, and so is drilling with a reduction of 1. A path of 0, or a
    // ship with NoFuelConsumption, sends no flight report at all, though drilling is still
    // charged.
    const std::vector<Case> cases = {
        {"flight at the threshold is free", 100, 100, 0, 0, 0, 0.0001f, {}, -1, 0, false, 100, {0}},
        {"flight just over it", 100, 100, 0, 0, 0, 0.00011f, {}, -1, 0, false, 100 - 0.00011f, {0.00011f}},
        {"flight with a reduction", 100, 100, 0, 0.25f, 0, 4, {}, -1, 0, false, 97, {3}},
        {"harder block, softer block", 100, 100, 0, 0, 0, 0, {4, 1}, -1, 0, false, 90, {9, 1}},
        {"core", 200, 200, 0, 0, 0, 0, {}, 5, 0, false, 75, {125}},
        {"free drilling still reports", 100, 100, 0, 0, 1, 0, {4}, -1, 0, false, 100, {0}},
        {"no flight cost, drilling costs", 100, 100, 0, 0, 0, 5, {2}, -1, 0, true, 99, {1}},
        {"refund up to the top only", 100, 99, 5, 0, 0, 0, {}, -1, 2, false, 100, {}},
        {"cost stops at 0", 100, 3, 0, 0, 0, 0, {4}, -1, 0, false, 0, {9}},
        {"netted before clamping", 100, 100, 10, 0, 0, 0, {4}, -1, 1, false, 100, {9}},
        {"netted at the bottom", 100, 5, 6, 0, 0, 0, {4}, -1, 1, false, 2, {9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FuelWorld w(c.tank, c.refund, c.moveDecrease, c.drillDecrease);
        auto& a = w.a();
        // The set-up has filled the tank to its maximum, so the starting level is set afterwards.
        a.Fuel.Get(w.ship).Current = c.start;
        a.PlayerFramePath.Get(w.ship).Value = c.path;
        if (c.noFuelConsumption) a.NoFuelConsumption.Add(w.ship);
        for (int d : c.blocks) w.Block(d);
        if (c.coreDurability >= 0) w.Block(c.coreDurability, true);
        for (int i = 0; i < c.destroyed; ++i) w.Destroyed();
        // Costs and refunds are summed before the limits apply. A level of 5 with a cost of 9 and
        // a refund of 6 ends at 2; stopping at 0 first would give 6. At the top, 100 - 9 + 10 =
        // 101 is cut to 100; limiting the refund first would give 91.
        w.Frame();
        // The tolerance is just below the smallest cost in the table, 0.00011, so a flight that
        // was not charged would still show.
        EXPECT_NEAR(w.Fuel(), c.fuel, 1e-4f);
        // Ends the test on a wrong number of reports, since the loop below indexes both lists
        // together.
        ASSERT_EQ(w.burnt.size(), c.burnt.size());
        for (std::size_t i = 0; i < c.burnt.size(); ++i) EXPECT_NEAR(w.burnt[i], c.burnt[i], 1e-6f);
        // A change left on the ship would be applied again in the next frame.
        EXPECT_FALSE(a.FuelChange.Has(w.ship));
        EXPECT_EQ(a.PlayerFramePath.Get(w.ship).Value, 0.f) << "the frame's path is paid once";
    }
}

TEST(Fuel, TheSameFlightCostsTheSameAtAnyFrameRate) {
    constexpr float Speed = 6.f;
    constexpr double Step = 0.02;
    // 150 steps of 0.02 s at speed 6 make 18 metres, the cost expected at the end for all three
    // rates.
    constexpr int Steps = 150;  // 3 s of flight
    std::vector<float> spent;
    for (double fps : {30.0, 60.0, 144.0}) {
        SCOPED_TRACE(fps);
        FuelWorld w(1000);
        double accumulated = 0;
        int steps = 0;
        // Counts steps, not elapsed time, so rounding in the accumulated time cannot add or lose
        // one.
        while (steps < Steps) {
            accumulated += 1.0 / fps;
            // The movement adds each physics step's path; frames may hold 0, 1 or
            // more steps.
            for (; accumulated >= Step && steps < Steps; accumulated -= Step, ++steps)
                w.a().PlayerFramePath.Get(w.ship).Value += Speed * static_cast<float>(Step);
            // Also runs on frames without a step, as at 144 frames per second, where a frame lasts
            // about 0.007 s; such a frame has no path and must cost nothing.
            w.Frame();
        }
        spent.push_back(1000 - w.Fuel());
        float reported = 0;
        for (float b : w.burnt) reported += b;
        // Reports and spending agree here because there are no refunds and the level stays clear
        // of both limits.
        EXPECT_NEAR(reported, spent.back(), 1e-3f);
    }
    for (float s : spent) EXPECT_NEAR(s, Speed * Step * Steps, 1e-3f);
}

TEST(Fuel, TheBarShowsTheFillAndAnEmptyTankSizeShowsNothing) {
    // Created before the game objects and the view, which belong to the engine.
    engine::TestLoop loop;
    auto worldProvider = std::make_shared<Ecs::MainAspectProvider>();
    auto* go = engine::GameObject::Create("fuel bar");
    auto* bar = go->AddComponent<Game::Fuel::View::FuelBarView>();
    bar->fillImage = go->AddComponent<engine::ui::Image>();
    bar->Construct(nullptr, worldProvider);  // before the world: waits for it

    auto aspect = std::make_shared<Ecs::MainAspect>();
    auto world = std::make_shared<ecs::World>(aspect);
    worldProvider->SetupEcsWorld(world);
    ASSERT_EQ(aspect->FuelBarIt.Count(), 1u);
    ecs::Entity entity = ecs::NullEntity;
    // The view keeps a packed reference to its entity, and this checks that it resolves in the
    // world that arrived later.
    EXPECT_TRUE(bar->Entity().Unpack(*world, entity));

    // The bar system needs just an entity with fuel; no ship is set up here.
    const ecs::Entity tank = aspect->Fuel.NewEntity();
    struct Case {
        float current, max, fill;
    };
    // The last two cases have a size of 0, where a plain division would give 0/0 or 5/0; the bar
    // must show 0 for both.
    for (const Case& c : std::vector<Case>{{25, 100, 0.25f}, {100, 100, 1}, {0, 0, 0}, {5, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.current << "/" << c.max);
        aspect->Fuel.Get(tank) = {c.current, c.max};
        Systems::UpdateFuelBarViewSystem(*aspect).Run();
        EXPECT_FLOAT_EQ(bar->fillImage->FillAmount(), c.fill);
    }

    auto* late = engine::GameObject::Create("late bar")->AddComponent<Game::Fuel::View::FuelBarView>();
    // The provider already has its world, so the view registers its entity during this call,
    // without a second SetupEcsWorld.
    late->Construct(nullptr, worldProvider);
    EXPECT_EQ(aspect->FuelBarIt.Count(), 2u) << "a bar made after the world joins at once";
}

}  // namespace
