/*
 * Runs the systems that total up a run's starting parameters, one system per fresh world. Requests
 * are authored from JSON as entities, the system is added to the group, and the group's Init adds
 * the values together, removes the handled requests and may log the total. Most of the totals land
 * on the ship entity, while gravity gets an entity of its own. Counting live entities before and
 * after Init shows that requests are consumed and that unrelated ones survive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Ecs/ConfigsContainerForEcs.h"
#include "Ecs/MainAspect.h"
#include "Ecs/MirelundEcsUtils.h"
#include "Game/Fuel/Ecs/Components/AddFuelRequest.h"
#include "Game/Gravity/Ecs/Components/Gravity.h"
#include "Game/Gravity/Ecs/Components/GravityAddRequest.h"
#include "Game/Gravity/Ecs/Systems/InitGravitySystem.h"
#include "Game/Knockback/Ecs/Components/KnockbackDecreasing.h"
#include "Game/Knockback/Ecs/Systems/InitKnockbackDecreasingSystem.h"
#include "Game/Movement/Ecs/Components/PlayerRotationSpeed.h"
#include "Game/Movement/Ecs/Components/PlayerSpeedPlanet.h"
#include "Game/Movement/Ecs/Components/PlayerSpeedSpace.h"
#include "Game/Movement/Ecs/Systems/InitPlayerRotationSpeedSystem.h"
#include "Game/Movement/Ecs/Systems/InitPlayerSpeedPlanetSystem.h"
#include "Game/Movement/Ecs/Systems/InitPlayerSpeedSpaceSystem.h"
#include "Game/Player/Ecs/Components/AnnouncerInterval.h"
#include "Game/Player/Ecs/Components/DroneLevel.h"
#include "Game/Player/Ecs/Components/PlayerDamage.h"
#include "Game/Player/Ecs/Components/PlayerDamageLevel.h"
#include "Game/Player/Ecs/Components/PlayerTag.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/Ecs/Systems/InitAnnouncerIntervalSystem.h"
#include "Game/Player/Ecs/Systems/InitPlayerDamageLevelSystem.h"
#include "Game/Player/Ecs/Systems/InitPlayerDamageSystem.h"
#include "Game/Player/Ecs/Systems/InitPlayerDroneLevelSystem.h"
#include "platform/ecs/SystemGroup.h"
#include "platform/ecs/World.h"
#include "tests/src/Ecs/RunWorldFakes.h"
#include "tests/support/LogCapture.h"

namespace {

using Ecs::MainAspect;

// A world with a ship and the services the parameter systems take.
struct RunWorld {
    // Members are initialised in declaration order: the world is built from the aspect and the
    // group from the world, so these three must keep their order.
    std::shared_ptr<MainAspect> aspect = std::make_shared<MainAspect>();
    ecs::World world{aspect};
    ecs::SystemGroup group{world, "Update Systems"};
    ecs::Entity ship = ecs::NullEntity;

    RunWorld() {
        // The configuration is default-built and not loaded from content, so the announcer cases
        // start from its default interval of 1.
        auto config = std::make_shared<Game::Player::Configs::PlayerCreationConfig>();
        group.AddServiceAsDynamicType(
            std::static_pointer_cast<Ecs::IEcsInjectable>(std::make_shared<Ecs::ConfigsContainerForEcs>(config)));
        // The ship carries both PlayerTag and Player before a system is initialised. It is the one
        // entity present before authoring, which the entity counts in the tests rely on.
        ship = aspect->PlayerTag.NewEntity();
        aspect->Player.Add(ship);
    }
    // Turns a JSON list of components into entities, one for each request, as the count check in
    // the first test confirms. Call it before the group's Init, because the systems collect the
    // requests there.
    void Author(const std::string& list) {
        Ecs::MirelundEcsUtils::ProcessAuthoring(world, RunWorldTest::Components(list)->components);
    }
};

// Builds the JSON text of one request. The type is spliced in unescaped, so it has to be a plain
// name, and a whole value must fit a long long. For example 2 is written as 2 and not 2.0, while
// 0.5 goes through the JSON library and stays 0.5.
std::string Request(const char* type, double value) {
    // Whole values as whole numbers, so that integer members can take them.
    const std::string number = value == std::floor(value) ? std::to_string(static_cast<long long>(value))
                                                          : nlohmann::ordered_json(value).dump();
    return std::string(R"({"type": ")") + type + R"(", "value": {"Value": )" + number + "}}";
}
std::string Requests(const char* type, const std::vector<double>& values) {
    // Starting with the fuel request keeps the list valid without a special case for the first
    // comma: no values give one element, and {1, 2} gives three.
    std::string list = "[" + Request("AddFuelRequest", 9);  // another member's request, left alone
    for (const double value : values) list += ", " + Request(type, value);
    return list + "]";
}

TEST(RunParameters, RequestsAreSummedOntoTheShip) {
    struct Case {
        const char* name;
        const char* request;
        std::vector<double> values;
        // The system is a template argument and cannot be stored as a value, so each row wraps its
        // own Add call. The lambdas take the group as auto, which is why they need the template
        // keyword.
        std::function<void(ecs::SystemGroup&)> add;
        // Reads the total back as a double, so that levels and fractional values share one
        // comparison.
        std::function<double(MainAspect&, ecs::Entity)> target;
        double expected;
        const char* log;  // null: the member writes no line
    };
    namespace P = Game::Player::Ecs::Systems;
    namespace M = Game::Movement::Ecs::Systems;
    namespace K = Game::Knockback::Ecs::Systems;
    const Case cases[] = {
        {"damage",
         "PlayerAddDamageRequest",
         {2, 3, 0.5},
         [](auto& g) { g.template Add<P::InitPlayerDamageSystem>(); },
         [](MainAspect& a, ecs::Entity s) { return a.PlayerDamage.Get(s).Value; },
         5.5,
         "Player Total Damage: 5.5"},
        {"no damage",
         "PlayerAddDamageRequest",
         {},
         [](auto& g) { g.template Add<P::InitPlayerDamageSystem>(); },
         [](MainAspect& a, ecs::Entity s) { return a.PlayerDamage.Get(s).Value; },
         0,
         "Player Total Damage: 0"},
        {"damage level",
         "PlayerAddDamageLevelRequest",
         {1, 2},
         [](auto& g) { g.template Add<P::InitPlayerDamageLevelSystem>(); },
         [](MainAspect& a, ecs::Entity s) { return a.PlayerDamageLevel.Get(s).Level; },
         3,
         "Player Total Damage Level: 3"},
        {"rotation speed",
         "PlayerAddRotationSpeedRequest",
         {7},
         [](auto& g) { g.template Add<M::InitPlayerRotationSpeedSystem>(); },
         [](MainAspect& a, ecs::Entity s) { return a.PlayerRotationSpeed.Get(s).Value; },
         7,
         "Player Total Rotation Speed: 7"},
        {"speed in space",
         "PlayerAddSpeedSpaceRequest",
         {0.25, 0.25},
         [](auto& g) { g.template Add<M::InitPlayerSpeedSpaceSystem>(); },
         [](MainAspect& a, ecs::Entity s) { return a.PlayerSpeedSpace.Get(s).Value; },
         0.5,
         "Player Total Speed Space: 0.5"},
        {"speed in the planet",
         "PlayerAddSpeedPlanetRequest",
         {4, 0.5},
         [](auto& g) { g.template Add<M::InitPlayerSpeedPlanetSystem>(); },
         [](MainAspect& a, ecs::Entity s) { return a.PlayerSpeedPlanet.Get(s).Value; },
         4.5,
         "Player Total Speed Planet: 4.5"},
        {"knockback decrease, spelt as the log has it",
         "AddKnockbackDecreasingRequest",
         {0.25, 0.5},
         [](auto& g) { g.template Add<K::InitKnockbackDecreasingSystem>(); },
         [](MainAspect& a, ecs::Entity s) { return a.KnockbackDecreasing.Get(s).Value; },
         0.75,
         "Player Total Knockbck decreasing: 0.75"},
        {"drone level",
         "AddDroneLevelRequest",
         {1, 1},
         [](auto& g) { g.template Add<P::InitPlayerDroneLevelSystem>(); },
         [](MainAspect& a, ecs::Entity s) { return a.DroneLevel.Get(s).Value; },
         2,
         "Player Drone Level: 2"},
        {"announcer interval starts from the configuration",
         "AddAnnouncerIntervalRequest",
         {},
         [](auto& g) { g.template Add<P::InitAnnouncerIntervalSystem>(); },
         [](MainAspect& a, ecs::Entity s) { return a.AnnouncerInterval.Get(s).Interval; },
         1,
         nullptr},
        {"announcer interval",
         "AddAnnouncerIntervalRequest",
         {0.5, 0.25},
         [](auto& g) { g.template Add<P::InitAnnouncerIntervalSystem>(); },
         [](MainAspect& a, ecs::Entity s) { return a.AnnouncerInterval.Get(s).Interval; },
         1.75,
         nullptr},
    };
    for (const Case& c : cases) {
        // A new world per case keeps one system's totals and leftover requests out of the next
        // case.
        RunWorld run;
        run.Author(Requests(c.request, c.values));
        // Ship, fuel request and one entity per value: the damage case has three values and so 2 +
        // 3 = 5. This proves the requests were really created, since otherwise their absence after
        // Init would mean nothing.
        ASSERT_EQ(run.world.AliveCount(), 2 + c.values.size()) << c.name;
        c.add(run.group);
        // Capturing starts just before Init, so lines written during authoring cannot upset the
        // count of one below.
        Tests::LogCapture log("CoreLogs");
        run.group.Init();

        // The fractions in the table are sums of halves and quarters, which binary floating point
        // holds exactly. 0.25 + 0.5 is exactly 0.75 even if the component stores a float, so a new
        // row with a value such as 0.1 could fail here.
        EXPECT_DOUBLE_EQ(c.target(*run.aspect, run.ship), c.expected) << c.name;
        // The two survivors are the ship and the fuel request. With an empty list the count was 2
        // already, and Init must leave it so.
        EXPECT_EQ(run.world.AliveCount(), 2u) << c.name << ": the requests and their entities are gone";
        EXPECT_EQ(run.aspect->AddFuelRequest.Size(), 1u) << c.name << ": other members' requests stay";
        if (c.log) {
            // Fatal, so that the first line can be indexed below. It also means the total is
            // logged once and not per request.
            ASSERT_EQ(log.LevelledLines().size(), 1u) << c.name;
            EXPECT_EQ(log.LevelledLines()[0], std::string("I CoreLogs: [CORE LOG] ") + c.log) << c.name;
        } else {
            EXPECT_TRUE(log.LevelledLines().empty()) << c.name;
        }
    }
}

// Unlike the parameters above, the total goes to a new entity that holds nothing but Gravity, so
// code looking for it must not expect it on the ship.
TEST(RunParameters, GravityIsAnEntityOfItsOwn) {
    struct Case {
        const char* name;
        const char* requests;
        float maxTime, maxGravity, minGravity;
        const char* log;
    };
    // The members are added independently: 1 + 1 = 2, 5 + 3 = 8 and 2 + 0 = 2. Taking the largest
    // MaxGravity would give 5 and the smallest MinGravity 0, so the row tells a sum from a maximum
    // or minimum. The empty list still has to produce the entity, with zeros in it.
    const Case cases[] = {
        {"two requests, each member summed apart",
         R"([{"type": "GravityAddRequest", "value": {"MaxTime": 1, "MaxGravity": 5, "MinGravity": 2}},
             {"type": "GravityAddRequest", "value": {"MaxTime": 1, "MaxGravity": 3, "MinGravity": 0}}])",
         2, 8, 2, "Gravity Total Value: MaxTime: 2. MaxGravity: 8, MinGravity: 2. "},
        {"no requests", "[]", 0, 0, 0, "Gravity Total Value: MaxTime: 0. MaxGravity: 0, MinGravity: 0. "},
    };
    for (const Case& c : cases) {
        RunWorld run;
        run.Author(c.requests);
        run.group.Add<Game::Gravity::Ecs::Systems::InitGravitySystem>();
        Tests::LogCapture log("CoreLogs");
        run.group.Init();

        // Has to hold before First() is dereferenced on the next line. It also rules out one
        // gravity entity per request.
        ASSERT_EQ(run.aspect->GravityIt.Count(), 1u) << c.name;
        const ecs::Entity gravity = *run.aspect->GravityIt.First();
        EXPECT_NE(gravity, run.ship) << c.name;
        // The Gravity component is the entity's only one; no request or player component shares
        // it.
        EXPECT_EQ(run.world.ComponentCount(gravity), 1u) << c.name;
        const auto& value = run.aspect->Gravity.Get(gravity);
        // Exact comparison is fine for these floats, as small whole numbers and their sums are
        // represented without rounding.
        EXPECT_EQ(value.MaxTime, c.maxTime) << c.name;
        EXPECT_EQ(value.MaxGravity, c.maxGravity) << c.name;
        EXPECT_EQ(value.MinGravity, c.minGravity) << c.name;
        EXPECT_EQ(run.aspect->GravityAddRequest.Size(), 0u) << c.name;
        // In the first case three entities were alive before Init, the ship and two requests.
        // Afterwards the requests are gone and the gravity entity has been added.
        EXPECT_EQ(run.world.AliveCount(), 2u) << c.name << ": ship and gravity";
        ASSERT_EQ(log.LevelledLines().size(), 1u) << c.name;
        EXPECT_EQ(log.LevelledLines()[0], std::string("I CoreLogs: [CORE LOG] ") + c.log) << c.name;
    }
}

}  // namespace
