/*
 * Checks the texts shown for debugging: type names lose their namespaces, also inside template
 * arguments, and entity names join a six-digit index with the names of the held components.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ecs/DebugView.h"
#include "platform/ecs/TypeName.h"
#include "platform/ecs/World.h"
#include "TestAspect.h"

namespace outer::inner {
struct Deep {};
template <class T>
struct Box {};
}  // namespace outer::inner

namespace {

// The unnamed namespace counts as one too and must not show up in the name.
struct Local {};

TEST(TypeName, DropsNamespaces) {
    EXPECT_EQ(ecs::TypeName<outer::inner::Deep>(), "Deep");
    EXPECT_EQ(ecs::TypeName<Local>(), "Local");
    EXPECT_EQ((ecs::TypeName<outer::inner::Box<outer::inner::Deep>>()), "Box<Deep>");
    EXPECT_EQ(ecs::TypeName<int>(), "int");
}

TEST(DebugView, ListsLiveEntitiesWithNumberedNamesAndComponents) {
    auto aspect = std::make_shared<ecs_test::TestAspect>();
    ecs::World world(aspect);
    std::vector<ecs::Entity> es;
    for (int i = 0; i < 12; ++i) es.push_back(world.NewEntity());
    aspect->Players.Add(es[11]);
    aspect->Healths.Add(es[11]);
    aspect->Names.Add(es[3]);
    // Leaves 11 of the 12. Entities behind the deleted one move up a place in the list, so es[11]
    // is found at position 10 but keeps number 11 in its name.
    world.DelEntity(es[5]);

    const ecs::DebugView view(world);
    const auto entities = view.Entities();
    ASSERT_EQ(entities.size(), 11u);
    EXPECT_EQ(entities[3].Name, "000003 Name");
    EXPECT_EQ(entities[4].Id, es[4]);
    EXPECT_EQ(entities[4].Name, "000004") << "no components, no names";
    EXPECT_EQ(entities[10].Name, "000011 Health,PlayerTag") << "pool declaration order";
    EXPECT_EQ(entities[10].Components, (std::vector<std::string>{"Health", "PlayerTag"}));
    EXPECT_EQ(view.EntityName(es[11]), "000011 Health,PlayerTag");
    // A deleted entity gives an empty name, not an error.
    EXPECT_EQ(view.EntityName(es[5]), "");
    EXPECT_EQ(ecs::DebugView(world, false).EntityName(es[11]), "000011");
}

}  // namespace
