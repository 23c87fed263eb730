/*
 * Checks how a list of authored component values is written into a world. The call with an entity
 * puts the values together on that entity; the call without one creates a separate entity for each
 * value. The remaining tests cover refusals, by exception, and null entries in a list. The lists
 * are parsed from JSON by the fakes' Components helper.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Ecs/MainAspect.h"
#include "Ecs/MirelundEcsUtils.h"
#include "Game/Blocks/Ecs/Components/BlockId.h"
#include "Game/Blocks/Ecs/Components/CoreTag.h"
#include "Game/Health/Ecs/Components/HealthComponent.h"
#include "tests/src/Ecs/RunWorldFakes.h"
#include "platform/ecs/World.h"

namespace {

// The last entry has no value part, so this list also covers a component that is named by its type
// alone.
const char* const ThreeValues = R"([
    {"type": "HealthComponent", "value": {"Current": 3, "Max": 5}},
    {"type": "BlockId", "value": {"ID": 7}},
    {"type": "CoreTag"}
])";

TEST(MirelundEcsUtils, ProcessAuthoringTable) {
    struct Case {
        const char* name;
        const char* list;
        bool ontoEntity;
        std::size_t entities;    // alive afterwards
        std::size_t components;  // on the given entity, when there is one
    };
    const Case cases[] = {
        {"three values onto one entity", ThreeValues, true, 1, 3},
        {"three values into three entities", ThreeValues, false, 3, 0},
        {"empty list onto an entity adds nothing", "[]", true, 1, 0},
        {"empty list creates nothing", "[]", false, 0, 0},
    };
    for (const Case& c : cases) {
        auto aspect = std::make_shared<Ecs::MainAspect>();
        ecs::World world(aspect);
        // The target is itself alive, which is why an empty list still leaves one entity in the
        // cases that use it.
        const ecs::Entity target = c.ontoEntity ? world.NewEntity() : ecs::NullEntity;
        const auto data = RunWorldTest::Components(c.list);
        if (c.ontoEntity)
            Ecs::MirelundEcsUtils::ProcessAuthoring(world, target, data->components);
        else
            Ecs::MirelundEcsUtils::ProcessAuthoring(world, data->components);
        EXPECT_EQ(world.AliveCount(), c.entities) << c.name;
        if (c.ontoEntity) EXPECT_EQ(world.ComponentCount(target), c.components) << c.name;
        // Compares pointers, not text. That works because the rows use this same constant; a row
        // repeating the JSON as its own literal would skip the value checks.
        if (c.list != ThreeValues) continue;
        // Guards the Entities()[0] access that follows. A failure here leaves the whole test, so
        // later cases would not run.
        ASSERT_EQ(aspect->Health.Size(), 1u) << c.name;
        const ecs::Entity withHealth = aspect->Health->Entities()[0];
        EXPECT_EQ(aspect->Health.Get(withHealth).Current, 3) << c.name;
        EXPECT_EQ(aspect->Health.Get(withHealth).Max, 5) << c.name;
        ASSERT_EQ(aspect->BlockId.Size(), 1u) << c.name;
        EXPECT_EQ(aspect->BlockId.Get(aspect->BlockId->Entities()[0]).ID, 7) << c.name;
        EXPECT_EQ(aspect->CoreTag.Size(), 1u) << c.name;
        // In the other mode the three values share the target, which the component count above has
        // already checked.
        if (!c.ontoEntity)
            EXPECT_EQ(world.ComponentCount(withHealth), 1u) << c.name << ": each value is an entity of its own";
    }
}

TEST(MirelundEcsUtils, RefusesWhatTheWorldCannotHold) {
    const auto data = RunWorldTest::Components(ThreeValues);
    {
        ecs::World bare;  // no aspect, so no pools
        EXPECT_THROW(Ecs::MirelundEcsUtils::ProcessAuthoring(bare, data->components), std::runtime_error);
    }
    auto aspect = std::make_shared<Ecs::MainAspect>();
    ecs::World world(aspect);
    const ecs::Entity entity = world.NewEntity();
    // The first pass fills the entity; the second meets a HealthComponent that is already there
    // and must throw.
    Ecs::MirelundEcsUtils::ProcessAuthoring(world, entity, data->components);
    EXPECT_THROW(Ecs::MirelundEcsUtils::ProcessAuthoring(world, entity, data->components), std::logic_error)
        << "an entity holds one component of a type";
}

TEST(MirelundEcsUtils, SkipsGapsInAList) {
    auto aspect = std::make_shared<Ecs::MainAspect>();
    ecs::World world(aspect);
    ecs::AuthoringList list = RunWorldTest::Components(ThreeValues)->components;
    // The list is now HealthComponent, null, BlockId, CoreTag: four entries that must still give
    // three entities, or three components on one entity.
    list.insert(list.begin() + 1, nullptr);
    Ecs::MirelundEcsUtils::ProcessAuthoring(world, list);
    EXPECT_EQ(world.AliveCount(), 3u);
    const ecs::Entity entity = world.NewEntity();
    Ecs::MirelundEcsUtils::ProcessAuthoring(world, entity, list);
    EXPECT_EQ(world.ComponentCount(entity), 3u);
}

}  // namespace
