/*
 * Takes JSON component lists through a registry into an entity world, with good input, bad input
 * and conflicts. ReadList turns the entries into typed values; AddAuthoring puts a whole list on
 * one entity, while CreateAuthoringEntities makes one entity per value. The tests then look
 * straight into the aspect's pools to see what arrived. Faults in the list surface as
 * AuthoringError while reading, before the world is touched, and conflicts with the world surface
 * while applying.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ecs/Authoring.h"
#include "platform/ecs/ComponentRegistry.h"
#include "platform/ecs/World.h"
#include "TestAspect.h"

namespace {

using ecs_test::Health;
using ecs_test::Name;
using ecs_test::TestAspect;
using Json = nlohmann::ordered_json;

struct Fixture {
    // Members are initialised in the order they are declared, so the aspect has to come before the
    // world that is constructed from it.
    std::shared_ptr<TestAspect> aspect = std::make_shared<TestAspect>();
    ecs::World world{aspect};
    ecs::ComponentRegistry registry;

    Fixture() {
        registry.Register<Health>("HealthComponent");
        registry.Register<Name>("Name");
        registry.Register<ecs_test::PlayerTag>("PlayerTag");
        // Position brings its own reader with the keys X and Y. Since at() throws on an absent
        // key, {"X": 1} fails here, and the bad-list test expects that failure as an
        // AuthoringError that names Position.
        registry.Register<ecs_test::Position>("Position", [](const Json& value) {
            return ecs_test::Position{value.at("X").get<float>(), value.at("Y").get<float>()};
        });
        // Registered although the aspect has no pool for it, so reading such an entry works and
        // applying it fails.
        registry.Register<ecs_test::Unpooled>("Unpooled");
    }
};

const char* const ThreeValues = R"([
    {"type": "HealthComponent", "value": {"Current": 3, "Max": 5}},
    {"type": "Name", "value": {"Value": "core"}},
    {"type": "PlayerTag"}
])";

TEST(Authoring, AuthoringTable) {
    struct Case {
        const char* name;
        const char* json;
        // Chooses the path: true adds the list to one existing entity, false creates an entity for
        // each value.
        bool ontoOneEntity;
        std::size_t entities;
        const char* error;  // part of the expected error text, or null
    };
    const Case cases[] = {
        {"three values onto one entity", ThreeValues, true, 1, nullptr},
        {"three values into three entities", ThreeValues, false, 3, nullptr},
        {"empty list onto an entity", "[]", true, 1, nullptr},
        {"empty list creates nothing", "[]", false, 0, nullptr},
        {"unknown type", R"([{"type": "PlayerTag"}, {"type": "Shield", "value": {}}])", false, 0,
         "/1: unknown component type \"Shield\""},
    };
    for (const Case& c : cases) {
        Fixture f;
        const ecs::Entity target = c.ontoOneEntity ? f.world.NewEntity() : ecs::NullEntity;
        try {
            // The whole list is read before any of it is applied. In the "unknown type" case the
            // valid PlayerTag at index 0 therefore never reaches the world when index 1 fails.
            const ecs::AuthoringList list = f.registry.ReadList(Json::parse(c.json));
            if (c.ontoOneEntity)
                ecs::AddAuthoring(f.world, target, list);
            else
                EXPECT_EQ(ecs::CreateAuthoringEntities(f.world, list).size(), list.size()) << c.name;
            EXPECT_EQ(c.error, nullptr) << c.name << ": expected an error";
        } catch (const ecs::AuthoringError& error) {
            ASSERT_NE(c.error, nullptr) << c.name << ": " << error.what();
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << c.name << ": " << error.what();
            // Zero holds because the failing case leaves ontoOneEntity false. A failing case with
            // a target would already have one entity alive from the line that creates it.
            EXPECT_EQ(f.world.AliveCount(), 0u) << c.name << ": a bad list adds nothing";
            continue;
        }
        EXPECT_EQ(f.world.AliveCount(), c.entities) << c.name;
        // Compares pointers, not text: the detailed checks run for rows that use the ThreeValues
        // constant itself, and a row with an equal literal of its own could be skipped.
        if (c.json != ThreeValues) continue;
        auto& a = *f.aspect;
        ASSERT_EQ(a.Healths.Size(), 1u);
        const ecs::Entity withHealth = a.Healths->Entities()[0];
        EXPECT_EQ(a.Healths.Get(withHealth).Current, 3) << c.name;
        EXPECT_EQ(a.Healths.Get(withHealth).Max, 5) << c.name;
        ASSERT_EQ(a.Names.Size(), 1u);
        EXPECT_EQ(a.Names.Get(a.Names->Entities()[0]).Value, "core") << c.name;
        ASSERT_EQ(a.Players.Size(), 1u);
        if (c.ontoOneEntity) {
            EXPECT_EQ(withHealth, target);
            // All three values landed on the target, which ties the separate pool checks to a
            // single entity.
            EXPECT_EQ(f.world.ComponentCount(target), 3u);
        } else {
            for (ecs::Entity e : {a.Healths->Entities()[0], a.Names->Entities()[0], a.Players->Entities()[0]})
                EXPECT_EQ(f.world.ComponentCount(e), 1u) << c.name << ": one component per entity";
        }
    }
}

TEST(Authoring, BadListsNameTheEntryAndTheProblem) {
    struct Case {
        const char* json;
        // Every fragment must occur in the message. Entries are counted from zero, so the stray 5
        // in second place is reported at /1, and a fault inside an entry's value adds /value to
        // the path.
        std::vector<std::string> textHas;
    };
    const Case cases[] = {
        {R"({"type": "Name"})", {"expected an array"}},
        {R"([{"type": "Name", "value": {"Value": "a"}}, 5])", {"/1", "expected an object"}},
        {R"([{"value": {}}])", {"/0", "\"type\""}},
        {R"([{"type": 3}])", {"/0", "\"type\""}},
        {R"([{"type": "HealthComponent", "value": {"Current": "high", "Max": 1}}])", {"/0/value", "HealthComponent"}},
        {R"([{"type": "HealthComponent", "value": {"Max": 1}}])", {"/0/value", "Current"}},
        {R"([{"type": "Position", "value": {"X": 1}}])", {"/0/value", "Position"}},
    };
    Fixture f;
    for (const Case& c : cases) {
        try {
            f.registry.ReadList(Json::parse(c.json));
            ADD_FAILURE() << c.json << ": expected an error";
        } catch (const ecs::AuthoringError& error) {
            for (const std::string& part : c.textHas)
                EXPECT_NE(std::string(error.what()).find(part), std::string::npos) << c.json << ": " << error.what();
        }
    }
}

TEST(Authoring, ApplyingFailsLikeTheWorldDoes) {
    Fixture f;
    const ecs::Entity e = f.world.NewEntity();
    f.aspect->Healths.Add(e).Current = 9;
    // Reading succeeds because the list is fine by itself; the conflict with the Health already on
    // the entity appears when it is applied.
    const auto twice =
        f.registry.ReadList(Json::parse(R"([{"type": "HealthComponent", "value": {"Current": 1, "Max": 1}}])"));
    EXPECT_THROW(ecs::AddAuthoring(f.world, e, twice), std::logic_error) << "Add fails when present";
    EXPECT_EQ(f.aspect->Healths.Get(e).Current, 9) << "the present value is kept";

    const auto unpooled = f.registry.ReadList(Json::parse(R"([{"type": "Unpooled"}])"));
    try {
        ecs::CreateAuthoringEntities(f.world, unpooled);
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("no pool of component type Unpooled"), std::string::npos)
            << error.what();
    }
    // Just the entity made at the top remains, so the failed creation left no half-made entity
    // behind.
    EXPECT_EQ(f.world.AliveCount(), 1u);
}

TEST(Authoring, RegistryFindsPoolsByNameAndRefusesDuplicates) {
    Fixture f;
    // Equal addresses show that the lookup returns the aspect's own pool, not another one for the
    // same component type.
    EXPECT_EQ(&f.registry.GetPool(f.world, "HealthComponent"), &*f.aspect->Healths);
    EXPECT_THROW(f.registry.GetPool(f.world, "Shield"), ecs::AuthoringError);
    // A registered name without a pool in this world is a different failure from the unknown name
    // above, which gives AuthoringError.
    EXPECT_THROW(f.registry.GetPool(f.world, "Unpooled"), std::runtime_error);
    EXPECT_THROW(f.registry.Register<Health>("HealthComponent"), std::logic_error);
    EXPECT_TRUE(f.registry.Contains("PlayerTag"));
    EXPECT_FALSE(f.registry.Contains("Shield"));
    // Five names come from the Fixture; the refused second registration added none.
    EXPECT_EQ(f.registry.Names().size(), 5u);
}

TEST(Authoring, ValuesBuiltInCodeKeepTheirType) {
    Fixture f;
    const ecs::AuthoringList list = {std::make_shared<ecs::Authoring<Health>>(Health{1, 2}),
                                     std::make_shared<ecs::Authoring<ecs_test::PlayerTag>>(ecs_test::PlayerTag{})};
    // The name comes from the C++ type, not from the registry, where the same type is registered
    // as "HealthComponent".
    EXPECT_EQ(list[0]->TypeName(), "Health");
    const ecs::Entity e = f.world.NewEntity();
    ecs::AddAuthoring(f.world, e, list);
    EXPECT_EQ(f.aspect->Healths.Get(e).Max, 2);
    EXPECT_TRUE(f.aspect->Players.Has(e));
}

}  // namespace
