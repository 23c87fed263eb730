/*
 * Tests how components written as JSON become components of an ECS entity. FromJson reads the list
 * under "components", ProcessAuthoring puts the result on an entity, and the values are read back
 * through the aspect's pools. The registry links the type names in the JSON to the pools, so the
 * first test holds it against the pools of a real world. Bad input has to end in an AuthoringError
 * that names the entry at fault.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Ecs/Authoring/EcsComponentsRegistry.h"
#include "Ecs/BaseEcsComponentsData.h"
#include "Ecs/MainAspect.h"
#include "Ecs/MirelundEcsUtils.h"
#include "Game/Input/Ecs/Components/Movement.h"
#include "Game/LevelCompletion/Ecs/Components/CompleteLevelRequest.h"
#include "Meta/Talents/Components/TalentMetaComponents.h"
#include "Game/LevelCompletion/LevelResult.h"
#include "Game/Resources/Ecs/Components/TryAddResourceUsingCapacity.h"
#include "Game/ShipDeparture/Ecs/Components/ShipDepartureSettings.h"
#include "platform/ecs/World.h"

namespace {

using Json = nlohmann::ordered_json;

TEST(ComponentAuthoring, EveryPoolOfTheAspectHasItsAuthoringName) {
    auto aspect = std::make_shared<Ecs::MainAspect>();
    // The world is built over the aspect and gives access to its pools, while the aspect stays
    // shared so that tests can read components through it.
    ecs::World world(aspect);
    const auto& registry = Ecs::Authoring::EcsComponentsRegistry::Instance();
    // A fixed count: adding or removing a pool means changing this number as well.
    EXPECT_EQ(world.Pools().size(), 152u);
    // Besides the run's components, only the meta game's talent effects are authored.
#define DRILL_COUNT_KIND(Type) +1
    // The list macro applies its argument to each type, and each use expands to +1. Three types
    // would give 0 +1 +1 +1, so the count follows the list by itself.
    constexpr size_t metaKinds = 0 DRILL_TALENT_META_COMPONENTS(DRILL_COUNT_KIND);
#undef DRILL_COUNT_KIND
    EXPECT_EQ(registry.Names().size(), world.Pools().size() + metaKinds);
    for (const ecs::PoolBase* pool : world.Pools()) {
        // An ASSERT, so that the lookup on the next line is not tried with a name the registry
        // lacks.
        ASSERT_TRUE(registry.Contains(pool->TypeName())) << pool->TypeName();
        // Compares addresses: the name must lead to this very pool of this world, not to one of
        // the same type elsewhere.
        EXPECT_EQ(&registry.GetPool(world, pool->TypeName()), pool) << pool->TypeName();
    }
}

TEST(ComponentAuthoring, ReadsValuesStrictly) {
    struct Case {
        const char* name;
        const char* entry;
        const char* error;  // part of the error text, or null when the entry is good
    };
    // Rows with a null error must load, the others must fail with that text. A misspelt member is
    // both missing and unknown, and is reported as missing. 3000000000 is whole but above
    // 2147483647, the largest 32-bit signed value.
    const Case cases[] = {
        {"float", R"({"type": "PlayerAddDamageRequest", "value": {"Value": 2.5}})", nullptr},
        {"int", R"({"type": "AddDroneLevelRequest", "value": {"Value": 2}})", nullptr},
        {"several members",
         R"({"type": "GravityAddRequest", "value": {"MaxTime": 1, "MaxGravity": 5, "MinGravity": 2}})", nullptr},
        {"tag without value", R"({"type": "PlayerTag"})", nullptr},
        {"tag with empty value", R"({"type": "PlayerTag", "value": {}})", nullptr},
        {"text, int", R"({"type": "ReplaceDrill", "value": {"DrillID": "gold", "stage": 1}})", nullptr},
        {"enumeration by number", R"({"type": "ReplaceBlocksVfx", "value": {"damageVfx": 32, "destroyVfx": 52}})",
         nullptr},
        {"vector", R"({"type": "ShipDepartureStartPosition", "value": {"Value": {"x": 1, "y": 2, "z": 3}}})", nullptr},
        {"nested record",
         R"({"type": "ShipDepartureSettings", "value": {"Value": {"SequenceDelay": 1, "OpenDoorDuration": 2,
             "DepartureDuration": 3, "DepartureDistance": 4, "HUDFadeDuration": 5}}})",
         nullptr},
        {"missing member", R"({"type": "GravityAddRequest", "value": {"MaxTime": 1, "MaxGravity": 5}})",
         "missing member \"MinGravity\""},
        {"misspelt member", R"({"type": "PlayerAddDamageRequest", "value": {"Valeu": 2}})", "missing member \"Value\""},
        {"extra member", R"({"type": "PlayerAddDamageRequest", "value": {"Value": 2, "Scale": 3}})",
         "unknown member \"Scale\""},
        {"text for a number", R"({"type": "PlayerAddDamageRequest", "value": {"Value": "2"}})",
         "member \"Value\": expected a number"},
        {"fraction for a whole number", R"({"type": "AddDroneLevelRequest", "value": {"Value": 1.5}})",
         "expected a whole number"},
        {"whole number too big", R"({"type": "AddDroneLevelRequest", "value": {"Value": 3000000000}})", "out of range"},
        {"value for a tag", R"({"type": "PlayerTag", "value": {"Value": 1}})", "takes no value"},
        {"scene view", R"({"type": "PlayerViewComponent", "value": {}})", "set by code"},
        {"unknown type", R"({"type": "PlayerShield", "value": {}})", "unknown component type \"PlayerShield\""},
    };
    for (const Case& c : cases) {
        // Each entry is wrapped as the only one in the list, so its index in the error path is 0.
        const Json data = {{"components", Json::array({Json::parse(c.entry)})}};
        try {
            const auto components = Ecs::BaseEcsComponentsData::FromJson(data);
            // Reached only if reading did not throw, so a row that expects an error fails here.
            EXPECT_EQ(c.error, nullptr) << c.name << ": expected an error";
            auto aspect = std::make_shared<Ecs::MainAspect>();
            ecs::World world(aspect);
            // This overload takes no entity and makes one itself, which is why a fresh world holds
            // exactly one afterwards. It stands inside the try, so an error may come from reading
            // or from this step.
            Ecs::MirelundEcsUtils::ProcessAuthoring(world, components.components);
            EXPECT_EQ(world.AliveCount(), 1u) << c.name;
        } catch (const ecs::AuthoringError& error) {
            // An unexpected error stops the whole test here, because the search below needs a text
            // that is not null.
            ASSERT_NE(c.error, nullptr) << c.name << ": " << error.what();
            const std::string text = error.what();
            EXPECT_NE(text.find(c.error), std::string::npos) << c.name << ": " << text;
            // The message must begin with the JSON path of the entry, so that an author can find
            // it in a long list.
            EXPECT_EQ(text.rfind("/components/0", 0), 0u) << c.name << ": the text names the entry: " << text;
        }
    }
}

TEST(ComponentAuthoring, AuthoredValuesArriveInTheirFields) {
    const Json data = Json::parse(R"({"components": [
        {"type": "ShipDepartureSettings", "value": {"Value": {"SequenceDelay": 1, "OpenDoorDuration": 2,
            "DepartureDuration": 3, "DepartureDistance": 4, "HUDFadeDuration": 5}}},
        {"type": "Movement", "value": {"HasTouch": true, "Value": {"x": 0.5, "y": -1}, "TouchPosition": {"x": 3, "y": 4}}},
        {"type": "TryAddResourceUsingCapacity", "value": {"ID": "iron_ore", "Count": 12.5, "UseCapacity": true}},
        {"type": "CompleteLevelRequest", "value": {"result": 2}}
    ]})");
    auto aspect = std::make_shared<Ecs::MainAspect>();
    ecs::World world(aspect);
    const ecs::Entity entity = world.NewEntity();
    // This overload adds to an existing entity, so all four components land on the one whose
    // fields are read below.
    Ecs::MirelundEcsUtils::ProcessAuthoring(world, entity, Ecs::BaseEcsComponentsData::FromJson(data).components);

    const auto& departure = aspect->ShipDepartureSettings.Get(entity).Value;
    EXPECT_EQ(departure.SequenceDelay, 1);
    EXPECT_EQ(departure.OpenDoorDuration, 2);
    EXPECT_EQ(departure.DepartureDuration, 3);
    EXPECT_EQ(departure.DepartureDistance, 4);
    EXPECT_EQ(departure.HUDFadeDuration, 5);
    const auto& movement = aspect->Movement.Get(entity);
    EXPECT_TRUE(movement.HasTouch);
    // The numbers used here, such as 0.5 and 12.5, are exact in binary, so plain equality is
    // enough.
    EXPECT_EQ(movement.Value, engine::Vector2(0.5f, -1.f));
    EXPECT_EQ(movement.TouchPosition, engine::Vector2(3.f, 4.f));
    const auto& intake = aspect->TryAddResourceUsingCapacity.Get(entity);
    EXPECT_EQ(intake.ID, "iron_ore");
    EXPECT_EQ(intake.Count, 12.5);
    EXPECT_TRUE(intake.UseCapacity);
    // Enumerations are authored by number: the 2 in the JSON has to arrive as this value.
    EXPECT_EQ(aspect->CompleteLevelRequest.Get(entity).result, Game::LevelCompletion::LevelResult::ReachMaxCapacity);
}

TEST(ComponentAuthoring, TheListItselfMustBeThere) {
    // Three ways of having no list: the document is not an object, the key is absent, or the key
    // holds something other than an array. An empty array is a valid list with no components.
    EXPECT_THROW(Ecs::BaseEcsComponentsData::FromJson(Json::array()), ecs::AuthoringError);
    EXPECT_THROW(Ecs::BaseEcsComponentsData::FromJson(Json::object()), ecs::AuthoringError);
    // The inner braces hold a text and a value, which the JSON library reads as a key with its
    // value, so this builds an object and not an array.
    EXPECT_THROW(Ecs::BaseEcsComponentsData::FromJson(Json{{"components", Json::object()}}), ecs::AuthoringError);
    EXPECT_TRUE(Ecs::BaseEcsComponentsData::FromJson(Json{{"components", Json::array()}}).components.empty());
}

}  // namespace
