/*
 * Checks which entities a filter iterator visits, in what order, and what happens when components
 * or entities change while a pass is running. Tests fill the pools of a fresh world, run a
 * range-for over an iterator and compare the visited entities with a written-out list. The rule
 * behind most tables is that a running pass drops entities that stop matching before it reaches
 * them, while entities that start matching wait until the pass has ended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ecs/Iterator.h"
#include "platform/ecs/World.h"
#include "TestAspect.h"

namespace {

using ecs_test::TestAspect;

// The aspect is declared first because members are built in declaration order and the world is
// built from it.
struct Fixture {
    std::shared_ptr<TestAspect> aspect = std::make_shared<TestAspect>();
    ecs::World world{aspect};
};

// Runs one complete pass and returns the entities in visiting order. Tests also use it after a
// changed pass to see the list the next pass gets.
std::vector<ecs::Entity> Visit(const ecs::Iterator& it) {
    std::vector<ecs::Entity> seen;
    for (ecs::Entity e : it) seen.push_back(e);
    return seen;
}

// Compares each filter with a plain predicate on the bit mask. For example, Inc<A,B> Exc<C,D> must
// find masks 3, 19, 35 and 51: bits 0 and 1 set, bits 2 and 3 clear, E and F free.
TEST(Iterator, IncludeExcludeTable) {
    Fixture f;
    auto& a = *f.aspect;
    // One entity per subset of the six tags, indexed by its bit mask (bit 0 = A ... bit 5 = F).
    std::vector<ecs::Entity> byMask(64, ecs::NullEntity);
    // Mask 0 is left out: it would be an entity without components, and byMask[0] stays
    // NullEntity.
    for (int mask = 1; mask < 64; ++mask) {
        const ecs::Entity e = f.world.NewEntity();
        if (mask & 1) a.As.Add(e);
        if (mask & 2) a.Bs.Add(e);
        if (mask & 4) a.Cs.Add(e);
        if (mask & 8) a.Ds.Add(e);
        if (mask & 16) a.Es.Add(e);
        if (mask & 32) a.Fs.Add(e);
        byMask[static_cast<std::size_t>(mask)] = e;
    }
    auto has = [](int mask, int bit) { return (mask & (1 << bit)) != 0; };
    struct Case {
        const char* name;
        // A reference, so the table looks at the aspect's own iterators, which were there before
        // the entities and had to follow each added tag.
        const ecs::Iterator& it;
        std::function<bool(int)> matches;
    };
    const Case cases[] = {
        {"Inc<A>", a.AIt, [&](int m) { return has(m, 0); }},
        {"Inc<A,B>", a.ABIt, [&](int m) { return has(m, 0) && has(m, 1); }},
        {"Inc<A> Exc<B>", a.ANotBIt, [&](int m) { return has(m, 0) && !has(m, 1); }},
        {"Inc<B> Exc<A>", a.BNotAIt, [&](int m) { return has(m, 1) && !has(m, 0); }},
        {"Inc<A,B> Exc<C,D>", a.ABNotCDIt, [&](int m) { return has(m, 0) && has(m, 1) && !has(m, 2) && !has(m, 3); }},
        {"Inc<A..F>", a.AllSixIt, [&](int m) { return m == 63; }},
        {"Inc<F> Exc<A..E>", a.OnlyFIt, [&](int m) { return m == 32; }},
    };
    for (const Case& c : cases) {
        std::vector<ecs::Entity> expected;
        for (int mask = 1; mask < 64; ++mask)
            if (c.matches(mask)) expected.push_back(byMask[static_cast<std::size_t>(mask)]);
        auto seen = Visit(c.it);
        // This table is about membership, not order. Expected entities come in mask order, which
        // is the order of creation, so sorting makes the two lists comparable.
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, expected) << c.name;
        EXPECT_EQ(c.it.Count(), expected.size()) << c.name;
        EXPECT_EQ(c.it.Empty(), expected.empty()) << c.name;
        for (int mask = 1; mask < 64; ++mask)
            EXPECT_EQ(c.it.Contains(byMask[static_cast<std::size_t>(mask)]), c.matches(mask))
                << c.name << " mask " << mask;
    }
}

TEST(Iterator, OrderIsInsertionOrderAndRemovalMovesTheLastIntoTheGap) {
    Fixture f;
    std::vector<ecs::Entity> es;
    for (int i = 0; i < 5; ++i) {
        es.push_back(f.world.NewEntity());
        f.aspect->As.Add(es.back());
    }
    EXPECT_EQ(Visit(f.aspect->AIt), es);
    EXPECT_EQ(f.aspect->AIt.First(), es[0]);
    // The list 0 1 2 3 4 becomes 0 4 2 3: the last entity takes the free slot. Deleting es[0] then
    // moves es[3] to the front, giving 3 4 2.
    f.aspect->As.Remove(es[1]);
    EXPECT_EQ(Visit(f.aspect->AIt), (std::vector<ecs::Entity>{es[0], es[4], es[2], es[3]}));
    f.world.DelEntity(es[0]);
    EXPECT_EQ(Visit(f.aspect->AIt), (std::vector<ecs::Entity>{es[3], es[4], es[2]}));
}

// Five entities with A and B; while visiting the third, the case acts. Indices refer to
// `es`; entities the action creates are appended to it.
struct MidPassCase {
    // The table's `visited` is what the changed pass itself sees, and `after` is what the next
    // pass sees, both in order.
    const char* name;
    std::function<void(ecs::World&, TestAspect&, std::vector<ecs::Entity>&)> action;
    std::vector<int> visited;
    std::vector<int> after;
};

// Removals during a pass keep the order of the remaining entities, unlike removals outside one.
// Removing es[0] here leaves 1 2 3 4, where a swap with the last would leave 4 1 2 3.
TEST(Iterator, ChangesDuringAPassTable) {
    const MidPassCase cases[] = {
        {"remove component of current",
         [](auto&, auto& a, auto& es) { a.Bs.Remove(es[2]); },
         {0, 1, 2, 3, 4},
         {0, 1, 3, 4}},
        {"remove component of earlier",
         [](auto&, auto& a, auto& es) { a.As.Remove(es[0]); },
         {0, 1, 2, 3, 4},
         {1, 2, 3, 4}},
        {"remove component of later", [](auto&, auto& a, auto& es) { a.As.Remove(es[3]); }, {0, 1, 2, 4}, {0, 1, 2, 4}},
        {"remove last component of later (entity deleted)",
         [](auto& w, auto& a, auto& es) {
             // The entity holds just A and B, so it survives the first removal and is deleted by
             // the second.
             a.As.Remove(es[4]);
             a.Bs.Remove(es[4]);
             EXPECT_FALSE(w.IsAlive(es[4]));
         },
         {0, 1, 2, 3},
         {0, 1, 2, 3}},
        {"delete current", [](auto& w, auto&, auto& es) { w.DelEntity(es[2]); }, {0, 1, 2, 3, 4}, {0, 1, 3, 4}},
        {"delete earlier", [](auto& w, auto&, auto& es) { w.DelEntity(es[1]); }, {0, 1, 2, 3, 4}, {0, 2, 3, 4}},
        {"delete later", [](auto& w, auto&, auto& es) { w.DelEntity(es[3]); }, {0, 1, 2, 4}, {0, 1, 2, 4}},
        {"delete every later one",
         [](auto& w, auto&, auto& es) {
             w.DelEntity(es[3]);
             w.DelEntity(es[4]);
         },
         {0, 1, 2},
         {0, 1, 2}},
        {"create a matching entity",
         [](auto& w, auto& a, auto& es) {
             const auto e = w.NewEntity();
             a.As.Add(e);
             a.Bs.Add(e);
             // Becomes es[5], which is how `after` can name it although the setup makes five
             // entities.
             es.push_back(e);
         },
         {0, 1, 2, 3, 4},
         {0, 1, 2, 3, 4, 5}},
        {"delete later and reuse its index for a matching entity",
         [](auto& w, auto& a, auto& es) {
             w.DelEntity(es[4]);
             const auto e = w.NewEntity();
             // The new entity has the same index as the deleted one, so es[4] and es[5] are equal.
             // The pass must still not visit it: the old entry is gone and the new match has to
             // wait.
             EXPECT_EQ(e, es[4]);
             a.As.Add(e);
             a.Bs.Add(e);
             es.push_back(e);
         },
         {0, 1, 2, 3},
         {0, 1, 2, 3, 5}},
        {"later one stops and starts matching again",
         [](auto&, auto& a, auto& es) {
             // Losing B ends the old place in the list. Adding it back counts as a new match, so
             // es[3] is missed by this pass and comes last in the next: 0 1 2 4 3.
             a.Bs.Remove(es[3]);
             a.Bs.Add(es[3]);
         },
         {0, 1, 2, 4},
         {0, 1, 2, 4, 3}},
        {"earlier one gains an unrelated component",
         [](auto&, auto& a, auto& es) { a.Cs.Add(es[0]); },
         {0, 1, 2, 3, 4},
         {0, 1, 2, 3, 4}},
    };
    for (const MidPassCase& c : cases) {
        // Each case changes the world, so each gets a new one.
        Fixture f;
        auto& a = *f.aspect;
        std::vector<ecs::Entity> es;
        for (int i = 0; i < 5; ++i) {
            es.push_back(f.world.NewEntity());
            a.As.Add(es.back());
            a.Bs.Add(es.back());
        }
        std::vector<ecs::Entity> visited;
        for (ecs::Entity e : a.ABIt) {
            visited.push_back(e);
            // Checked before the action runs, because some actions take a component from the
            // entity being visited.
            EXPECT_TRUE(a.As.Has(e) && a.Bs.Has(e)) << c.name << ": visited entity " << e << " must match";
            if (e == es[2]) c.action(f.world, a, es);
        }
        // Called after the pass, when `es` also holds what the action appended.
        auto pick = [&](const std::vector<int>& indices) {
            std::vector<ecs::Entity> out;
            for (int i : indices) out.push_back(es[static_cast<std::size_t>(i)]);
            return out;
        };
        EXPECT_EQ(visited, pick(c.visited)) << c.name;
        EXPECT_EQ(Visit(a.ABIt), pick(c.after)) << c.name << " (next pass)";
        EXPECT_EQ(a.ABIt.Count(), c.after.size()) << c.name;
    }
}

// In both cases `later` exists before the pass but does not match: it lacks B, or it holds the
// excluded C. The change happens on the first visit, so a pass that took new matches at once would
// make two visits.
TEST(Iterator, EntitiesThatStartMatchingDuringAPassWaitForTheNext) {
    struct Case {
        const char* name;
        std::function<void(TestAspect&, ecs::Entity)> setUp;
        std::function<void(TestAspect&, ecs::Entity)> change;
    };
    const Case cases[] = {
        {"gains the missing include", [](auto& a, auto e) { a.As.Add(e); }, [](auto& a, auto e) { a.Bs.Add(e); }},
        {"loses the exclude",
         [](auto& a, auto e) {
             a.As.Add(e);
             a.Bs.Add(e);
             a.Cs.Add(e);
         },
         [](auto& a, auto e) { a.Cs.Remove(e); }},
    };
    for (const Case& c : cases) {
        Fixture f;
        auto& a = *f.aspect;
        const ecs::Entity first = f.world.NewEntity();
        a.As.Add(first);
        a.Bs.Add(first);
        const ecs::Entity later = f.world.NewEntity();
        c.setUp(a, later);
        int visits = 0;
        for (ecs::Entity e : a.ABNotCDIt) {
            ++visits;
            if (e == first) c.change(a, later);
            // The count also stays at 1 after the change, since the waiting entity is not in the
            // list yet.
            EXPECT_EQ(a.ABNotCDIt.Count(), 1u) << c.name << ": counted once the pass ends";
        }
        EXPECT_EQ(visits, 1) << c.name;
        EXPECT_EQ(Visit(a.ABNotCDIt), (std::vector<ecs::Entity>{first, later})) << c.name;
    }
}

TEST(Iterator, ConsumingOneFrameRequestsEmptiesTheIteratorAndTheWorld) {
    Fixture f;
    auto& a = *f.aspect;
    for (float v : {2.0f, 3.0f, 0.5f}) {
        ecs::Entity request;
        a.Healths.NewEntity(request).Current = v;
    }
    // Made after the requests exist, so it must pick up entities that are already in the pool.
    ecs::It<ecs::Inc<ecs_test::Health>> requests(f.world);
    float total = 0;
    for (ecs::Entity e : requests) {
        // Read before Remove, which takes the component away and, as it is the entity's last one,
        // deletes the entity as well.
        total += a.Healths.Get(e).Current;
        a.Healths.Remove(e);
    }
    // The sum 2 + 3 + 0.5 is exact in binary floating point, so a plain comparison is enough.
    EXPECT_EQ(total, 5.5f);
    EXPECT_TRUE(requests.Empty());
    EXPECT_EQ(Visit(requests), std::vector<ecs::Entity>{});
    EXPECT_EQ(f.world.AliveCount(), 0u);
}

TEST(Iterator, NestedPassesOverTheSameFilter) {
    Fixture f;
    auto& a = *f.aspect;
    std::vector<ecs::Entity> es;
    for (int i = 0; i < 4; ++i) {
        es.push_back(f.world.NewEntity());
        a.As.Add(es.back());
    }
    // Same include set as AIt: the two share one filter.
    ecs::It<ecs::Inc<ecs_test::A>> same(f.world);
    std::vector<std::pair<ecs::Entity, ecs::Entity>> pairs;
    for (ecs::Entity outer : a.AIt) {
        for (ecs::Entity inner : same) {
            pairs.emplace_back(outer, inner);
            // Happens in the first outer round before either pass has reached es[3], so both must
            // skip it. That leaves three outer times three inner visits, nine pairs.
            if (outer == es[0] && inner == es[1]) f.world.DelEntity(es[3]);
        }
    }
    const std::vector<std::pair<ecs::Entity, ecs::Entity>> expected = {
        {es[0], es[0]}, {es[0], es[1]}, {es[0], es[2]}, {es[1], es[0]}, {es[1], es[1]},
        {es[1], es[2]}, {es[2], es[0]}, {es[2], es[1]}, {es[2], es[2]},
    };
    EXPECT_EQ(pairs, expected);
    EXPECT_EQ(Visit(a.AIt), (std::vector<ecs::Entity>{es[0], es[1], es[2]}));
}

// A pass has to end however its loop is left. The first loop deletes es[0] and breaks, the second
// removes A from es[1] and throws, which leaves es[2].
TEST(Iterator, BreakingOutOrThrowingEndsThePass) {
    Fixture f;
    auto& a = *f.aspect;
    std::vector<ecs::Entity> es;
    for (int i = 0; i < 3; ++i) {
        es.push_back(f.world.NewEntity());
        a.As.Add(es.back());
    }
    for (ecs::Entity e : a.AIt) {
        f.world.DelEntity(e);
        break;
    }
    EXPECT_THROW(
        {
            for (ecs::Entity e : a.AIt) {
                a.As.Remove(e);
                throw std::runtime_error("system failed");
            }
        },
        std::runtime_error);
    // Had a pass stayed locked, this entity would be queued instead of listed.
    const ecs::Entity added = f.world.NewEntity();
    a.As.Add(added);
    EXPECT_EQ(Visit(a.AIt), (std::vector<ecs::Entity>{es[2], added}));
}

TEST(Iterator, AnIteratorMadeLaterSeesExistingEntitiesInItsSmallestPoolOrder) {
    Fixture f;
    auto& a = *f.aspect;
    std::vector<ecs::Entity> es;
    for (int i = 0; i < 6; ++i) {
        es.push_back(f.world.NewEntity());
        a.Positions.Add(es.back());
    }
    // Velocities (the smaller pool) added in reverse order.
    for (int i = 5; i >= 0; i -= 2) a.Velocities.Add(es[static_cast<std::size_t>(i)]);
    ecs::It<ecs::Inc<ecs_test::Position, ecs_test::Velocity>, ecs::Exc<ecs_test::PlayerTag>> late(f.world);
    EXPECT_EQ(Visit(late), (std::vector<ecs::Entity>{es[5], es[3], es[1]}));
    // The excluded tag arrives after the iterator was made, so the iterator must follow later
    // changes and not just the first fill.
    a.Players.Add(es[3]);
    EXPECT_EQ(Visit(late), (std::vector<ecs::Entity>{es[5], es[1]}));
}

TEST(Iterator, RejectsOverlappingIncludeAndExclude) {
    Fixture f;
    using Bad = ecs::It<ecs::Inc<ecs_test::A>, ecs::Exc<ecs_test::A>>;
    // The clash is found when the iterator is constructed, so `Bad` compiles as a type and the
    // error comes at run time.
    EXPECT_THROW(Bad{f.world}, std::logic_error);
}

}  // namespace
