/*
 * Checks overlap and ray queries against a fixed row of boxes whose user ids equal their place in
 * the row, so expected results are plain lists of small numbers. QueryWorld builds the row, and
 * its Ids helper turns found colliders into a sorted list of those ids. Layer masks, the trigger
 * setting and the enabled state then narrow what is found. No query test needs a Step: scenery can
 * be found as soon as it is created.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/physics2d/Physics2D.h"

namespace engine {
namespace {

// Four scenery boxes in a row along x at 2, 4, 6, 8 on layers 0, 8, 8 and 13, the one at 6 a trigger.
struct QueryWorld {
    Physics2D world{{0.f, 0.f}};
    std::vector<Collider2D> boxes;
    QueryWorld() {
        const int layers[] = {0, 8, 8, 13};
        for (int i = 0; i < 4; ++i) {
            // Boxes are one unit wide, so box i spans x from 1.5 + 2i to 2.5 + 2i, with gaps of
            // one unit between them. The distances in the tests below rest on this layout.
            Collider2DDef def = Collider2DDef::Box({1.f, 1.f}, {2.f + 2.f * i, 0.f});
            def.layer = layers[i];
            def.isTrigger = i == 2;
            def.userId = static_cast<uint64_t>(i);
            boxes.push_back(world.CreateSceneryCollider(def));
        }
    }
    // Sorting lets tests compare overlap results as sets, without relying on the order in which
    // they are found.
    static std::vector<uint64_t> Ids(const std::vector<Collider2D>& cs) {
        std::vector<uint64_t> ids;
        for (const auto& c : cs) ids.push_back(c.UserId());
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

// The bit for layer 8, which selects boxes 1 and 2, the second of them a trigger.
constexpr uint32_t kPlanet = 1u << 8;

TEST(Physics2DQueries, OverlapCircleAndRaycastFilterByLayerMask) {
    struct Case {
        uint32_t mask;
        std::vector<uint64_t> overlap;  // circle at x=5 of radius 3.2 touches all four
        std::vector<uint64_t> rayAll;   // ray from x=0 to the right, in order
    };
    const Case cases[] = {
        {kAllLayers, {0, 1, 2, 3}, {0, 1, 2, 3}}, {kPlanet, {1, 2}, {1, 2}}, {1u, {0}, {0}}, {1u << 13, {3}, {3}},
        {kPlanet | 1u, {0, 1, 2}, {0, 1, 2}},     {1u << 5, {}, {}},         {0u, {}, {}},
    };
    QueryWorld q;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(QueryWorld::Ids(q.world.OverlapCircleAll({5.f, 0.f}, 3.2f, c.mask)), c.overlap);
        std::vector<uint64_t> ray;
        // Ray hits are compared unsorted on purpose: RaycastAll has to return them nearest first.
        for (const auto& hit : q.world.RaycastAll({0.f, 0.f}, {1.f, 0.f}, 20.f, c.mask))
            ray.push_back(hit.collider.UserId());
        EXPECT_EQ(ray, c.rayAll);
        auto first = q.world.Raycast({0.f, 0.f}, {1.f, 0.f}, 20.f, c.mask);
        // The single-hit query must agree with the full list, both on whether there is a hit and
        // on which one is nearest.
        ASSERT_EQ(first.has_value(), !c.rayAll.empty());
        if (first) {
            EXPECT_EQ(first->collider.UserId(), c.rayAll.front());
        }
    }
}

TEST(Physics2DQueries, RaycastReportsPointNormalAndDistance) {
    QueryWorld q;
    // The mask skips the box on layer 0, so the first hit is the left face of box 1 at 4 - 0.5 =
    // 3.5. The direction's length of 2 does not scale the reach: fraction is 3.5 / 20 = 0.175.
    auto hit = q.world.Raycast({0.f, 0.f}, {2.f, 0.f}, 20.f, kPlanet);  // direction need not be unit
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->point.x, 3.5f, 0.02f);
    EXPECT_NEAR(hit->distance, 3.5f, 0.02f);
    EXPECT_NEAR(hit->fraction, 3.5f / 20.f, 1e-3f);
    EXPECT_NEAR(hit->normal.x, -1.f, 1e-4f);
    // Too short to reach, zero length and zero direction hit nothing.
    EXPECT_FALSE(q.world.Raycast({0.f, 0.f}, {1.f, 0.f}, 1.f).has_value());
    // The shorter ray above ends at x = 1, before the first face at 1.5. Zero length and zero
    // direction must give an empty result as well.
    EXPECT_FALSE(q.world.Raycast({0.f, 0.f}, {1.f, 0.f}, 0.f).has_value());
    EXPECT_FALSE(q.world.Raycast({0.f, 0.f}, {0.f, 0.f}, 10.f).has_value());
}

TEST(Physics2DQueries, TriggersCanBeLeftOutOfQueries) {
    QueryWorld q;
    // Triggers are included by default; leaving them out drops box 2 and keeps box 1.
    q.world.SetQueriesHitTriggers(false);
    EXPECT_EQ(QueryWorld::Ids(q.world.OverlapCircleAll({5.f, 0.f}, 3.2f, kPlanet)), (std::vector<uint64_t>{1}));
    EXPECT_EQ(q.world.RaycastAll({0.f, 0.f}, {1.f, 0.f}, 20.f, kPlanet).size(), 1u);
}

TEST(Physics2DQueries, OverlapCircleIsExactNotJustBounds) {
    QueryWorld q;
    // Near the box's corner (2.5, 0.5): the bounds overlap, the shapes do not.
    EXPECT_TRUE(q.world.OverlapCircleAll({2.9f, 0.9f}, 0.5f).empty());
    // From (2.8, 0.8) the corner is about 0.42 away, within the radius of 0.5. From (2.9, 0.9) it
    // is about 0.57 away, which is out of reach.
    EXPECT_EQ(q.world.OverlapCircleAll({2.8f, 0.8f}, 0.5f).size(), 1u);
    // Radius zero acts as a point test.
    EXPECT_EQ(q.world.OverlapCircleAll({4.f, 0.f}, 0.f).size(), 1u);
}

TEST(Physics2DQueries, NonAllocFillsAtMostTheBuffer) {
    QueryWorld q;
    std::array<Collider2D, 2> buffer;
    // Four boxes match but the buffer holds two, so the return value is the number written, not
    // the number found.
    EXPECT_EQ(q.world.OverlapCircleNonAlloc({5.f, 0.f}, 3.2f, buffer), 2);
    EXPECT_TRUE(buffer[0].IsAlive() && buffer[1].IsAlive());
    EXPECT_FALSE(buffer[0] == buffer[1]);
    std::array<Collider2D, 8> big;
    EXPECT_EQ(q.world.OverlapCircleNonAlloc({5.f, 0.f}, 3.2f, big, kPlanet), 2);
    // An empty span is valid and gives 0.
    EXPECT_EQ(q.world.OverlapCircleNonAlloc({5.f, 0.f}, 3.2f, std::span<Collider2D>{}), 0);
}

TEST(Physics2DQueries, OverlapPointAndBox) {
    QueryWorld q;
    EXPECT_EQ(q.world.OverlapPoint({4.2f, 0.3f}).UserId(), 1u);
    // The point lies inside box 1, but the mask allows only layer 0, so the result is a dead
    // handle. The next point falls in the gap between 2.5 and 3.5.
    EXPECT_FALSE(q.world.OverlapPoint({4.2f, 0.3f}, 1u).IsAlive());
    EXPECT_FALSE(q.world.OverlapPoint({3.f, 0.f}).IsAlive());
    // The size is the full extent: 3.2 wide around x = 5 spans 3.4 to 6.6 and reaches boxes 1 and
    // 2. Upright it spans only 4.9 to 5.1, inside the gap from 4.5 to 5.5.
    EXPECT_EQ(QueryWorld::Ids(q.world.OverlapBoxAll({5.f, 0.f}, {3.2f, 0.2f}, 0.f)), (std::vector<uint64_t>{1, 2}));
    // Turned upright the same box reaches neither.
    EXPECT_TRUE(q.world.OverlapBoxAll({5.f, 0.f}, {3.2f, 0.2f}, 90.f).empty());
}

TEST(Physics2DQueries, DisabledAndDestroyedCollidersAreNotFound) {
    QueryWorld q;
    // Disabling is reversible and destroying is not, so only box 1 comes back once it is enabled
    // again.
    q.boxes[1].SetEnabled(false);
    q.world.DestroyCollider(q.boxes[2]);
    EXPECT_TRUE(q.world.OverlapCircleAll({5.f, 0.f}, 3.2f, kPlanet).empty());
    EXPECT_FALSE(q.world.Raycast({0.f, 0.f}, {1.f, 0.f}, 20.f, kPlanet).has_value());
    q.boxes[1].SetEnabled(true);
    EXPECT_EQ(QueryWorld::Ids(q.world.OverlapCircleAll({5.f, 0.f}, 3.2f, kPlanet)), (std::vector<uint64_t>{1}));
}

TEST(Physics2DQueries, ChainIsReportedOnce) {
    Physics2D world({0.f, 0.f});
    Rigidbody2DDef def;
    def.type = BodyType2D::Static;
    Rigidbody2D body = world.CreateBody(def);
    // Five points make four segments, which Box2D handles as separate children of one shape. The
    // circle touches all four and the ray meets the joint at x = 0, yet the collider must be
    // listed once.
    Collider2D chain = world.CreateCollider(
        body, Collider2DDef::Chain({{-2.f, 0.f}, {-1.f, 0.f}, {0.f, 0.f}, {1.f, 0.f}, {2.f, 0.f}}));
    auto found = world.OverlapCircleAll({0.f, 0.f}, 1.5f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0] == chain);
    EXPECT_EQ(world.RaycastAll({0.f, 1.f}, {0.f, -1.f}, 5.f).size(), 1u);
}

}  // namespace
}  // namespace engine
