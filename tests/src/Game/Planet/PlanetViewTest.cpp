/*
 * Builds small planets and kills their blocks directly to follow how destruction is counted from
 * block to layer to planet. A layer counts distinct blocks and raises its event once, the view
 * combines the layers, and the core is tracked apart from them. The last test covers a layer that
 * has no parts at all.
 */
#include <gtest/gtest.h>

#include "Game/Blocks/View/BlockPart.h"
#include "Game/Blocks/View/CorePart.h"
#include "Game/Planet/View/PlanetLayer.h"
#include "Game/PlanetView/Ecs/Components/PlanetViewComponent.h"
#include "PlanetTestWorld.h"

namespace {

using Game::Planet::View::PlanetLayer;
using PlanetTests::PlanetTestWorld;

TEST(PlanetLayer, ReportsItselfDestroyedOnceWhenItsLastDistinctBlockGoes) {
    PlanetTestWorld run;
    auto config = PlanetTests::Config(1, "Stone");
    // Two rings of three and two blocks. The build lists them in sorted order, which puts the ring
    // of two first.
    auto* view = run.Planet(PlanetTests::Layout({3, 2}, {config}));
    EXPECT_TRUE(view->IsAllLayersDestroyed()) << "no layers are listed before the build";
    auto build = run.Build(*view);
    ASSERT_TRUE(build.IsCompletedSuccessfully());
    EXPECT_FALSE(view->IsAllLayersDestroyed());

    PlanetLayer& layer = *view->Creator()->Layers()[1];  // stored layer 0, three blocks
    ASSERT_EQ(layer.parts.size(), 3u);
    int reports = 0;
    auto counted = layer.LayerDestroyed.Subscribe([&](PlanetLayer& destroyed) {
        EXPECT_EQ(&destroyed, &layer);
        EXPECT_FALSE(destroyed.IsLayerDestroyed()) << "raised before the flag is set";
        ++reports;
    });
    layer.parts[0]->Kill(*config);
    layer.parts[0]->Kill(*config);  // a block destroyed twice counts once
    layer.parts[1]->Kill(*config);
    // Three kills have hit two distinct blocks, so one of the three blocks remains and the event
    // has not been raised.
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(layer.BlocksRemaining(), 1);
    layer.parts[2]->Kill(*config);
    // Killing the last block again must not raise the event a second time.
    layer.parts[2]->Kill(*config);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(layer.IsLayerDestroyed());
    EXPECT_EQ(view->LayersToDestroy().size(), 1u);
    EXPECT_FALSE(view->IsAllLayersDestroyed());

    // Clearing the remaining ring completes the layers but leaves the core intact, so the two
    // conditions are checked separately.
    for (const auto& part : view->Creator()->Layers()[0]->parts) part->Kill(*config);
    EXPECT_TRUE(view->IsAllLayersDestroyed());
    EXPECT_FALSE(view->CoreDestroyed());
    view->CorePart()->Kill(*run.coreConfig);
    EXPECT_TRUE(view->CoreDestroyed());
}

TEST(PlanetLayer, WithoutPartsNeverReportsItselfDestroyed) {
    PlanetTestWorld run;
    engine::GameObject* object = engine::GameObject::Create("Empty LAYER [0]");
    auto* layer = object->AddComponent<PlanetLayer>();
    int reports = 0;
    auto counted = layer->LayerDestroyed.Subscribe([&](PlanetLayer&) { ++reports; });
    // Without parts the remaining count is 0 from the start, yet this must not pass for
    // destruction: no block was lost, so neither the flag nor the event may appear.
    layer->Initialize(nullptr);
    EXPECT_EQ(layer->BlocksRemaining(), 0);
    EXPECT_FALSE(layer->IsLayerDestroyed());
    EXPECT_EQ(reports, 0);
}

}  // namespace
