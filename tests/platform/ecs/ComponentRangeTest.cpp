#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/ecs/Iterator.h"
#include "platform/ecs/World.h"
#include "TestAspect.h"

namespace {

using ecs_test::TestAspect;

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

}  // namespace
