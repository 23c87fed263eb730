#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/ecs/Iterator.h"
#include "platform/ecs/World.h"
#include "TestAspect.h"

namespace {

using ecs_test::TestAspect;

struct Fixture {
    std::shared_ptr<TestAspect> aspect = std::make_shared<TestAspect>();
    ecs::World world{aspect};
};

ecs::Entity AddMoving(Fixture& f) {
    const ecs::Entity e = f.world.NewEntity();
    f.aspect->Positions.Add(e).X = static_cast<float>(e);
    f.aspect->Velocities.Add(e).X = static_cast<float>(e);
    return e;
}

std::vector<ecs::Entity> Visit(const ecs::Iterator& it) {
    std::vector<ecs::Entity> seen;
    for (ecs::Entity e : it) seen.push_back(e);
    return seen;
}

// A With pass visits what a plain pass visits, in the same order, and hands out each
// entity's own components.
void ExpectSameAsPlainPass(Fixture& f, const char* name) {
    auto& a = *f.aspect;
    std::vector<ecs::Entity> visited;
    for (auto [e, position, velocity] : a.MovingIt.With(a.Positions, a.Velocities)) {
        visited.push_back(e);
        EXPECT_EQ(&position, &a.Positions.Get(e)) << name << ": entity " << e;
        EXPECT_EQ(&velocity, &a.Velocities.Get(e)) << name << ": entity " << e;
    }
    EXPECT_EQ(visited, Visit(a.MovingIt)) << name;
}

TEST(ComponentRange, HandsOutTheComponentsOfEachVisitedEntity) {
    auto aspect = std::make_shared<TestAspect>();
    ecs::World world(aspect);
    std::vector<ecs::Entity> es;
    for (int i = 0; i < 4; ++i) {
        es.push_back(world.NewEntity());
        aspect->Positions.Add(es.back()).X = static_cast<float>(i);
        aspect->Velocities.Add(es.back()).X = 10;
    }
    aspect->Positions.Add(world.NewEntity());  // no velocity: not visited

    std::vector<ecs::Entity> visited;
    for (auto [e, position, velocity] : aspect->MovingIt.With(aspect->Positions, aspect->Velocities)) {
        visited.push_back(e);
        position.X += velocity.X;
        if (e == es[1]) world.DelEntity(es[2]);  // skipped, as in a plain pass
    }
    EXPECT_EQ(visited, (std::vector<ecs::Entity>{es[0], es[1], es[3]}));
    EXPECT_EQ(aspect->Positions.Get(es[0]).X, 10);
    EXPECT_EQ(aspect->Positions.Get(es[3]).X, 13);

    // Only included pools can be handed out.
    EXPECT_THROW(aspect->MovingIt.With(aspect->Healths), std::logic_error);
}

// Pools in the iterator's order are walked straight through; these layouts break that
// order in different ways, and a pass must still match a plain one before and after
// the pools change between passes.
TEST(ComponentRange, PoolsInAnotherOrderThanTheIterator) {
    struct Case {
        const char* name;
        std::function<void(Fixture&)> build;
    };
    const Case cases[] = {
        {"same order",
         [](Fixture& f) {
             for (int i = 0; i < 40; ++i) AddMoving(f);
         }},
        {"positions start with an entity that has no velocity",
         [](Fixture& f) {
             f.aspect->Positions.Add(f.world.NewEntity());
             for (int i = 0; i < 40; ++i) AddMoving(f);
         }},
        {"velocities added in reverse",
         [](Fixture& f) {
             std::vector<ecs::Entity> es;
             for (int i = 0; i < 40; ++i) {
                 es.push_back(f.world.NewEntity());
                 f.aspect->Positions.Add(es.back());
             }
             for (auto e = es.rbegin(); e != es.rend(); ++e) f.aspect->Velocities.Add(*e);
         }},
        {"every third entity loses and regains its velocity",
         [](Fixture& f) {
             std::vector<ecs::Entity> es;
             for (int i = 0; i < 40; ++i) es.push_back(AddMoving(f));
             for (std::size_t i = 0; i < es.size(); i += 3) {
                 f.aspect->Velocities.Remove(es[i]);
                 f.aspect->Velocities.Add(es[i]);
             }
         }},
    };
    for (const Case& c : cases) {
        Fixture f;
        c.build(f);
        ExpectSameAsPlainPass(f, c.name);
        // Removing swaps the last entity into the gap; deleting frees an index for reuse.
        const ecs::Entity first = *f.aspect->MovingIt.First();
        f.aspect->Velocities.Remove(first);
        f.world.DelEntity(Visit(f.aspect->MovingIt)[5]);
        AddMoving(f);
        ExpectSameAsPlainPass(f, c.name);
    }
}

// While visiting the third of 40 entities, the case acts; the pass must go on visiting
// what a plain pass would, with components that are still the entities' own. Adding
// many components moves the pools' storage (the sanitizer build catches stale ones).
TEST(ComponentRange, ChangesDuringAPassTable) {
    struct Case {
        const char* name;
        std::function<void(Fixture&, std::vector<ecs::Entity>&)> action;
    };
    const Case cases[] = {
        {"remove a component of the current", [](Fixture& f, auto& es) { f.aspect->Velocities.Remove(es[2]); }},
        {"remove a component of a later one", [](Fixture& f, auto& es) { f.aspect->Positions.Remove(es[7]); }},
        {"delete the last one", [](Fixture& f, auto& es) { f.world.DelEntity(es.back()); }},
        {"add positions to many new entities",
         [](Fixture& f, auto&) {
             for (int i = 0; i < 200; ++i) f.aspect->Positions.Add(f.world.NewEntity());
         }},
        {"create many matching entities",
         [](Fixture& f, auto&) {
             for (int i = 0; i < 200; ++i) AddMoving(f);
         }},
        {"a later one stops and starts matching again",
         [](Fixture& f, auto& es) {
             f.aspect->Velocities.Remove(es[4]);
             f.aspect->Velocities.Add(es[4]);
         }},
    };
    for (const Case& c : cases) {
        Fixture f;
        auto& a = *f.aspect;
        std::vector<ecs::Entity> es;
        for (int i = 0; i < 40; ++i) es.push_back(AddMoving(f));
        std::vector<ecs::Entity> plain;
        {
            // The same change in a plain pass gives the expected visits.
            Fixture g;
            std::vector<ecs::Entity> ges;
            for (int i = 0; i < 40; ++i) ges.push_back(AddMoving(g));
            for (ecs::Entity e : g.aspect->MovingIt) {
                plain.push_back(e);
                if (e == ges[2]) c.action(g, ges);
            }
        }
        std::vector<ecs::Entity> visited;
        for (auto [e, position, velocity] : a.MovingIt.With(a.Positions, a.Velocities)) {
            visited.push_back(e);
            ASSERT_TRUE(a.Positions.Has(e) && a.Velocities.Has(e)) << c.name << ": entity " << e;
            EXPECT_EQ(&position, &a.Positions.Get(e)) << c.name << ": entity " << e;
            EXPECT_EQ(velocity.X, static_cast<float>(e)) << c.name << ": entity " << e;
            if (e == es[2]) c.action(f, es);
        }
        EXPECT_EQ(visited, plain) << c.name;
        ExpectSameAsPlainPass(f, c.name);
    }
}

TEST(ComponentRange, AnInnerPassThatChangesThePoolsRedirectsTheOuterOne) {
    Fixture f;
    auto& a = *f.aspect;
    std::vector<ecs::Entity> es;
    for (int i = 0; i < 20; ++i) es.push_back(AddMoving(f));
    std::vector<ecs::Entity> outer;
    for (auto [e, position, velocity] : a.MovingIt.With(a.Positions, a.Velocities)) {
        outer.push_back(e);
        EXPECT_EQ(&position, &a.Positions.Get(e));
        EXPECT_EQ(velocity.X, static_cast<float>(e));
        if (e != es[1]) continue;
        for (auto [inner, innerPosition, innerVelocity] : a.MovingIt.With(a.Positions, a.Velocities)) {
            EXPECT_EQ(innerVelocity.X, static_cast<float>(inner));
            if (inner == es[3]) f.world.DelEntity(es[10]);
        }
    }
    std::vector<ecs::Entity> expected = es;
    expected.erase(expected.begin() + 10);
    EXPECT_EQ(outer, expected);
}

}  // namespace
