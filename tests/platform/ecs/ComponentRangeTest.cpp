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
// order in different ways, and passes must still match plain ones before and after
// the pools change between them.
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
        // The first pass after a change looks components up; the next one walks the
        // stretches it finds.
        ExpectSameAsPlainPass(f, c.name);
        ExpectSameAsPlainPass(f, c.name);
        // Removing swaps the last entity into the gap; deleting frees an index for reuse.
        const ecs::Entity first = *f.aspect->MovingIt.First();
        f.aspect->Velocities.Remove(first);
        f.world.DelEntity(Visit(f.aspect->MovingIt)[5]);
        AddMoving(f);
        ExpectSameAsPlainPass(f, c.name);
        ExpectSameAsPlainPass(f, c.name);
    }
}

// An entity with a position only (so the iterator starts one slot into that pool), then
// 40 moving ones.
struct Layout {
    ecs::Entity loner = ecs::NullEntity;
    std::vector<ecs::Entity> moving;
};
Layout MakeLayout(Fixture& f) {
    Layout layout;
    layout.loner = f.world.NewEntity();
    f.aspect->Positions.Add(layout.loner);
    for (int i = 0; i < 40; ++i) layout.moving.push_back(AddMoving(f));
    return layout;
}

// While visiting the third moving entity, the case acts; the pass must go on visiting
// what a plain pass would, with components that are still the entities' own. Adding
// many components moves the pools' storage (the sanitizer build catches stale ones).
TEST(ComponentRange, ChangesDuringAPassTable) {
    struct Case {
        const char* name;
        std::function<void(Fixture&, const Layout&)> action;
    };
    const Case cases[] = {
        {"remove a component of the current",
         [](Fixture& f, const Layout& l) { f.aspect->Velocities.Remove(l.moving[2]); }},
        {"remove a component of a later one",
         [](Fixture& f, const Layout& l) { f.aspect->Positions.Remove(l.moving[7]); }},
        {"remove the position of the entity without velocity (the last position moves)",
         [](Fixture& f, const Layout& l) { f.aspect->Positions.Remove(l.loner); }},
        {"delete the last one", [](Fixture& f, const Layout& l) { f.world.DelEntity(l.moving.back()); }},
        {"add positions to many new entities",
         [](Fixture& f, const Layout&) {
             for (int i = 0; i < 200; ++i) f.aspect->Positions.Add(f.world.NewEntity());
         }},
        {"create many matching entities",
         [](Fixture& f, const Layout&) {
             for (int i = 0; i < 200; ++i) AddMoving(f);
         }},
        {"a later one stops and starts matching again",
         [](Fixture& f, const Layout& l) {
             f.aspect->Velocities.Remove(l.moving[4]);
             f.aspect->Velocities.Add(l.moving[4]);
         }},
    };
    for (const Case& c : cases)
        for (const bool settled : {false, true}) {
            Fixture f;
            auto& a = *f.aspect;
            const Layout layout = MakeLayout(f);
            // A pass over an unchanged layout walks stretches; the first after a change does not.
            if (settled) ExpectSameAsPlainPass(f, c.name);
            std::vector<ecs::Entity> plain;
            {
                // The same change in a plain pass gives the expected visits.
                Fixture g;
                const Layout gLayout = MakeLayout(g);
                for (ecs::Entity e : g.aspect->MovingIt) {
                    plain.push_back(e);
                    if (e == gLayout.moving[2]) c.action(g, gLayout);
                }
            }
            std::vector<ecs::Entity> visited;
            for (auto [e, position, velocity] : a.MovingIt.With(a.Positions, a.Velocities)) {
                visited.push_back(e);
                ASSERT_TRUE(a.Positions.Has(e) && a.Velocities.Has(e)) << c.name << ": entity " << e;
                EXPECT_EQ(&position, &a.Positions.Get(e)) << c.name << ": entity " << e;
                EXPECT_EQ(velocity.X, static_cast<float>(e)) << c.name << ": entity " << e;
                if (e == layout.moving[2]) c.action(f, layout);
            }
            EXPECT_EQ(visited, plain) << c.name << (settled ? " (settled)" : "");
            ExpectSameAsPlainPass(f, c.name);
        }
}

TEST(ComponentRange, AnInnerPassThatChangesThePoolsRedirectsTheOuterOne) {
    Fixture f;
    auto& a = *f.aspect;
    std::vector<ecs::Entity> es;
    for (int i = 0; i < 20; ++i) es.push_back(AddMoving(f));
    ExpectSameAsPlainPass(f, "settling");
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

// Inside a pass that removed entities, the list has holes; passes nested in it, the
// first after the change and the next, step over them.
TEST(ComponentRange, PassesNestedInOneThatRemovedEntitiesSkipTheHoles) {
    Fixture f;
    auto& a = *f.aspect;
    std::vector<ecs::Entity> es;
    for (int i = 0; i < 20; ++i) es.push_back(AddMoving(f));
    for (ecs::Entity e : a.MovingIt) {
        if (e != es[2]) continue;
        a.Velocities.Remove(es[5]);
        f.world.DelEntity(es[19]);
        std::vector<ecs::Entity> expected = es;
        expected.erase(expected.begin() + 19);
        expected.erase(expected.begin() + 5);
        for (int pass = 0; pass < 2; ++pass) {
            std::vector<ecs::Entity> inner;
            for (auto [innerE, position, velocity] : a.MovingIt.With(a.Positions, a.Velocities)) {
                inner.push_back(innerE);
                EXPECT_EQ(&position, &a.Positions.Get(innerE));
                EXPECT_EQ(velocity.X, static_cast<float>(innerE));
            }
            EXPECT_EQ(inner, expected) << "pass " << pass;
        }
    }
}

}  // namespace
