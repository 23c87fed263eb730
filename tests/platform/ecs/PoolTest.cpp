/*
 * Checks how component pools and the world keep each other in step. A pool adds, finds and removes
 * components by entity, removing the last component deletes the entity, and deleting an entity
 * empties its place in the pools that held it. Wrong use is expected to throw with a text that
 * names the component.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ecs/World.h"
#include "TestAspect.h"

namespace {

using ecs_test::Health;
using ecs_test::TestAspect;

struct Fixture {
    std::shared_ptr<TestAspect> aspect = std::make_shared<TestAspect>();
    ecs::World world{aspect};
};

TEST(Pool, AddGetEnsureRemove) {
    Fixture f;
    // Dereferencing the aspect's member gives the pool itself, the same object that GetPool
    // returns for the type.
    auto& healths = *f.aspect->Healths;
    const ecs::Entity e = f.world.NewEntity();
    EXPECT_FALSE(healths.Has(e));
    healths.Add(e) = Health{3, 5};
    EXPECT_TRUE(healths.Has(e));
    EXPECT_EQ(healths.Get(e).Current, 3);
    EXPECT_EQ(healths.Size(), 1u);

    healths.Ensure(e).Current = 4;
    EXPECT_EQ(healths.Get(e).Current, 4) << "Ensure returns the present component";
    EXPECT_EQ(healths.Size(), 1u);

    const ecs::Entity other = f.world.NewEntity();
    EXPECT_EQ(healths.Ensure(other).Max, 0) << "Ensure adds a default one when missing";
    EXPECT_EQ(healths.Size(), 2u);

    // Without a second component, the Remove below would delete the entity too.
    f.aspect->Positions.Add(e);
    healths.Remove(e);
    EXPECT_FALSE(healths.Has(e));
    EXPECT_TRUE(f.world.IsAlive(e)) << "the entity still holds a position";
    healths.Remove(e);  // absent: nothing happens
    EXPECT_EQ(healths.Size(), 1u);
    // Taking out the first component moves the last one into its place, so the lookup for `other`
    // must follow the move.
    EXPECT_EQ(healths.Get(other).Max, 0) << "the moved component kept its entity";
}

TEST(Pool, MisuseFailsWithATextNamingTheComponent) {
    Fixture f;
    const ecs::Entity e = f.world.NewEntity();
    f.aspect->Healths.Add(e);
    const ecs::Entity dead = f.world.NewEntity();
    // No entity is created after this, so the index stays dead for the cases below.
    f.world.DelEntity(dead);
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"add twice", [&] { f.aspect->Healths.Add(e); }},
        {"add to dead entity", [&] { f.aspect->Names.Add(dead); }},
        {"get missing", [&] { f.aspect->Names.Get(e); }},
        {"get on invalid entity", [&] { f.aspect->Healths.Get(-5); }},
        {"get on entity beyond the world", [&] { f.aspect->Healths.Get(100000); }},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.name << ": expected an error";
        } catch (const std::logic_error& error) {
            const std::string text = error.what();
            EXPECT_TRUE(text.find("Health") != std::string::npos || text.find("Name") != std::string::npos)
                << c.name << ": " << text;
        }
    }
    // Has is a question, so an invalid or dead entity gives false where Get would throw.
    EXPECT_FALSE(f.aspect->Healths.Has(-1));
    EXPECT_FALSE(f.aspect->Healths.Has(dead));
}

TEST(Pool, RemovingTheLastComponentDeletesTheEntity) {
    Fixture f;
    const ecs::Entity e = f.world.NewEntity();
    f.aspect->Healths.Add(e);
    f.aspect->Players.Add(e);
    EXPECT_EQ(f.world.ComponentCount(e), 2u);
    f.aspect->Players.Remove(e);
    EXPECT_TRUE(f.world.IsAlive(e));
    f.aspect->Healths.Remove(e);
    EXPECT_FALSE(f.world.IsAlive(e));
    EXPECT_EQ(f.world.AliveCount(), 0u);
    EXPECT_EQ(f.world.NewEntity(), e) << "its index is free again";
}

// Only losing a last component deletes an entity by itself. One that never had a component stays
// alive, so it can be created first and filled later.
TEST(Pool, AnEntityWithoutComponentsStaysUntilDeleted) {
    Fixture f;
    const ecs::Entity e = f.world.NewEntity();
    EXPECT_TRUE(f.world.IsAlive(e));
    EXPECT_EQ(f.world.ComponentCount(e), 0u);
    f.world.DelEntity(e);
    EXPECT_FALSE(f.world.IsAlive(e));
    f.world.DelEntity(e);  // twice: nothing happens
    EXPECT_EQ(f.world.AliveCount(), 0u);
}

TEST(Pool, DelEntityRemovesEveryComponentAndKeepsOthersIntact) {
    Fixture f;
    ecs::Entity es[3];
    for (int i = 0; i < 3; ++i) {
        es[i] = f.world.NewEntity();
        // Each entity gets its own values, so a component that ended up with the wrong entity
        // after the move would show.
        f.aspect->Healths.Add(es[i]).Current = static_cast<float>(i);
        f.aspect->Names.Add(es[i]).Value = "n" + std::to_string(i);
        f.aspect->Players.Add(es[i]);
    }
    f.world.DelEntity(es[0]);
    EXPECT_FALSE(f.world.IsAlive(es[0]));
    EXPECT_EQ(f.aspect->Healths.Size(), 2u);
    EXPECT_EQ(f.aspect->Names.Size(), 2u);
    EXPECT_EQ(f.aspect->Players.Size(), 2u);
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(f.aspect->Healths.Get(es[i]).Current, static_cast<float>(i));
        EXPECT_EQ(f.aspect->Names.Get(es[i]).Value, "n" + std::to_string(i));
    }
}

TEST(Pool, NewEntityThroughAPoolHoldsThatComponentOnly) {
    Fixture f;
    ecs::Entity e = ecs::NullEntity;
    // The new entity is written to `e`, and the returned reference is its component. The call
    // without an argument returns the entity instead.
    f.aspect->Healths.NewEntity(e).Max = 7;
    ASSERT_TRUE(f.world.IsAlive(e));
    EXPECT_EQ(f.world.ComponentCount(e), 1u);
    EXPECT_EQ(f.aspect->Healths.Get(e).Max, 7);
    const ecs::Entity tag = f.aspect->Players.NewEntity();
    EXPECT_TRUE(f.aspect->Players.Has(tag));
}

TEST(Pool, WorldGivesPoolsByTypeAndRefusesUnknownTypes) {
    Fixture f;
    EXPECT_EQ(&f.world.GetPool<Health>(), &*f.aspect->Healths);
    try {
        // GetPool throws for a type without a pool, while FindPool returns null, which suits
        // callers that can do without it.
        f.world.GetPool<ecs_test::Unpooled>();
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Unpooled"), std::string::npos);
    }
    EXPECT_EQ(f.world.FindPool(typeid(ecs_test::Unpooled)), nullptr);
}

}  // namespace
