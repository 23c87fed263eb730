/*
 * Checks the life cycle of a World through its public calls: entity indices and generations,
 * packed handles, destruction, growth, and the attaching of aspects. Most tests build a Fixture,
 * change entities or pools, and then look at the same state through the world, the pools and the
 * iterators. Failures are part of the contract here, so many checks pin down the exception type or
 * the false result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "platform/ecs/World.h"
#include "platform/ecs/WorldConfig.h"
#include "platform/ecs/PackedEntity.h"
#include "platform/ecs/PoolRef.h"
#include "platform/ecs/Iterator.h"
#include "TestAspect.h"

namespace {

using ecs_test::TestAspect;

// The aspect is declared first because world is built from it. Members are destroyed in reverse,
// so the world goes while the fixture still holds the aspect.
struct Fixture {
    std::shared_ptr<TestAspect> aspect = std::make_shared<TestAspect>();
    ecs::World world{aspect};
};

TEST(World, DeletedIndicesAreReusedWithANewGeneration) {
    Fixture f;
    const ecs::Entity a = f.world.NewEntity();
    const ecs::Entity b = f.world.NewEntity();
    EXPECT_NE(a, b);
    const auto genA = f.world.Generation(a);
    f.world.DelEntity(a);
    EXPECT_FALSE(f.world.IsAlive(a));
    EXPECT_NE(f.world.Generation(a), genA);
    // One index is free at this point, so the new entity must take it. The count then is 2 created
    // - 1 deleted + 1 created = 2.
    const ecs::Entity c = f.world.NewEntity();
    EXPECT_EQ(c, a) << "the freed index is recycled";
    EXPECT_TRUE(f.world.IsAlive(c));
    EXPECT_EQ(f.world.AliveCount(), 2u);
}

TEST(World, PackedEntityFailsOnceTheEntityIsDeletedOrRecycled) {
    Fixture f;
    const ecs::Entity e = f.world.NewEntity();
    f.aspect->Healths.Add(e);
    const ecs::PackedEntity packed = f.world.PackEntity(e);
    ecs::Entity out = ecs::NullEntity;
    ASSERT_TRUE(packed.Unpack(f.world, out));
    EXPECT_EQ(out, e);

    f.world.DelEntity(e);
    out = ecs::NullEntity;
    EXPECT_FALSE(packed.Unpack(f.world, out));
    EXPECT_EQ(out, ecs::NullEntity) << "a failed unpack leaves the output alone";

    const ecs::Entity reused = f.world.NewEntity();
    ASSERT_EQ(reused, e);
    EXPECT_FALSE(packed.Unpack(f.world, out)) << "same index, other generation";
    const ecs::PackedEntity fresh = f.world.PackEntity(reused);
    EXPECT_NE(fresh, packed);
    EXPECT_TRUE(fresh.Unpack(f.world, out));

    EXPECT_FALSE(ecs::PackedEntity{}.Unpack(f.world, out)) << "a default handle never unpacks";
    // The extra parentheses are needed: the preprocessor does not group by braces, so the comma in
    // {12345, 1} would split the macro's arguments.
    EXPECT_FALSE((ecs::PackedEntity{12345, 1}.Unpack(f.world, out))) << "index beyond the world";
    // Packing an unknown index throws, while unpacking a stale or foreign handle just returns
    // false.
    EXPECT_THROW(f.world.PackEntity(9999), std::logic_error);
}

TEST(World, PackedEntityFailsAfterTheWorldIsDestroyed) {
    Fixture f;
    const ecs::Entity e = f.world.NewEntity();
    f.aspect->Positions.Add(e);
    const auto packed = f.world.PackEntity(e);
    f.world.Destroy();
    ecs::Entity out;
    EXPECT_FALSE(packed.Unpack(f.world, out));
    EXPECT_EQ(f.world.AliveCount(), 0u);
    EXPECT_EQ(f.aspect->Positions.Size(), 0u);
    EXPECT_TRUE(f.aspect->MovingIt.Empty());
    EXPECT_THROW(f.world.NewEntity(), std::logic_error);
}

TEST(World, DestroyIsRefusedDuringAPass) {
    Fixture f;
    // One entity with A is enough to make the loop body run, so the refusal inside it is really
    // exercised.
    f.aspect->As.Add(f.world.NewEntity());
    for (ecs::Entity e : f.aspect->AIt) {
        EXPECT_THROW(f.world.Destroy(), std::logic_error);
        EXPECT_TRUE(f.world.IsAlive(e));
    }
    // The pass ended with the loop, so the same call is now accepted.
    f.world.Destroy();
    EXPECT_TRUE(f.world.IsDestroyed());
}

TEST(World, CapacitiesAreInitialSizesNotLimits) {
    auto first = std::make_shared<TestAspect>();
    struct Other : ecs::Aspect {
        ecs::PoolRef<ecs_test::Unpooled> Extra{*this};
        // Other declares no pool for A. The iterator relies on the one from TestAspect, which is
        // attached to the world earlier.
        ecs::It<ecs::Inc<ecs_test::Unpooled, ecs_test::A>> ExtraIt{*this};
    };
    auto second = std::make_shared<Other>();
    ecs::World world(first, ecs::WorldConfig{1, 1, 1, 1});
    world.AddAspect(second);
    EXPECT_EQ(world.GetAspect<Other>(), second.get());
    EXPECT_GT(world.Pools().size(), 1u);

    std::vector<ecs::Entity> entities;
    // Of the indices 0 to 2999, 1500 are even and 1000 are multiples of 3, which gives the two
    // iterator counts expected below.
    for (int i = 0; i < 3000; ++i) {
        const ecs::Entity e = world.NewEntity();
        first->Positions.Add(e).X = static_cast<float>(i);
        if (i % 2 == 0) first->Velocities.Add(e);
        if (i % 3 == 0) {
            first->As.Add(e);
            second->Extra.Add(e);
        }
        entities.push_back(e);
    }
    EXPECT_GE(world.EntityCapacity(), 3000u);
    EXPECT_EQ(first->MovingIt.Count(), 1500u);
    EXPECT_EQ(second->ExtraIt.Count(), 1000u);
    // The last value written must be readable after all the growth from an initial size of 1.
    EXPECT_EQ(first->Positions.Get(entities[2999]).X, 2999.0f);

    // Many deletions overflow the recycled list's initial size too.
    for (int i = 0; i < 2000; ++i) world.DelEntity(entities[static_cast<std::size_t>(i)]);
    std::set<ecs::Entity> reused;
    for (int i = 0; i < 2000; ++i) reused.insert(world.NewEntity());
    EXPECT_EQ(reused.size(), 2000u);
    // The set is ordered, so rbegin is the largest index. 2000 distinct indices ending at 1999 are
    // exactly those deleted; a newly grown one would be 3000 or more.
    EXPECT_EQ(*reused.rbegin(), 1999) << "every freed index came back before the world grew";
    EXPECT_EQ(world.AliveCount(), 3000u);
}

TEST(World, AspectLookupAndAttachRules) {
    Fixture f;
    struct Missing : ecs::Aspect {};
    EXPECT_EQ(f.world.GetAspect<TestAspect>(), f.aspect.get());
    EXPECT_EQ(f.world.GetAspect<Missing>(), nullptr);
    EXPECT_EQ(f.aspect->GetWorld(), &f.world);

    ecs::World other;
    EXPECT_THROW(other.AddAspect(f.aspect), std::logic_error) << "one world per aspect";
    // std::invalid_argument derives from std::logic_error, so this check is narrower than the one
    // above.
    EXPECT_THROW(other.AddAspect(nullptr), std::invalid_argument);
}

TEST(World, AnIteratorOverATypeWithoutAPoolIsRejectedWithItsName) {
    struct Broken : ecs::Aspect {
        ecs::It<ecs::Inc<ecs_test::Unpooled>> It{*this};
    };
    ecs::World world;
    auto broken = std::make_shared<Broken>();
    // A try block is used because the message is examined too. FAIL() returns from the test at
    // once, so the checks below run only after the expected exception.
    try {
        world.AddAspect(broken);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Unpooled"), std::string::npos) << error.what();
    }
    EXPECT_EQ(world.GetAspect<Broken>(), nullptr) << "a failed attach leaves no aspect behind";
    EXPECT_EQ(broken->GetWorld(), nullptr);
}

TEST(World, FieldsAreUnboundWhenTheWorldDies) {
    auto aspect = std::make_shared<TestAspect>();
    // Built straight from a world, not as an aspect field, and held outside the inner block so
    // that it outlives that world.
    std::unique_ptr<ecs::It<ecs::Inc<ecs_test::A>>> standalone;
    {
        ecs::World world(aspect);
        standalone = std::make_unique<ecs::It<ecs::Inc<ecs_test::A>>>(world);
        EXPECT_TRUE(aspect->Positions.IsBound());
        EXPECT_TRUE(standalone->IsBound());
    }
    EXPECT_FALSE(aspect->Positions.IsBound());
    EXPECT_FALSE(aspect->MovingIt.IsBound());
    EXPECT_FALSE(standalone->IsBound());
    EXPECT_THROW(aspect->Positions.Size(), std::logic_error);
    EXPECT_THROW(aspect->MovingIt.begin(), std::logic_error);
    EXPECT_THROW(standalone->Count(), std::logic_error);
}

}  // namespace
