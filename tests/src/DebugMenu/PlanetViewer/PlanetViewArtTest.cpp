/*
 * Builds a small hierarchy of planet layers and checks that Reset on the art component at its top
 * collects them in depth-first order.
 */
#include "DebugMenu/PlanetViewer/PlanetViewArt.h"

#include "platform/engine/GameObject.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

namespace {

TEST(PlanetViewArt, ResetListsThePlanetLayersUnderItInHierarchyOrder) {
    Tests::FrameLoop loop;
    auto* art = engine::GameObject::Create("PlanetViewArt");
    auto* outer = engine::GameObject::Create("Outer");
    outer->GetTransform()->SetParent(art->GetTransform());
    auto* inner = engine::GameObject::Create("Inner");
    inner->GetTransform()->SetParent(outer->GetTransform());
    auto* second = engine::GameObject::Create("Second");
    second->GetTransform()->SetParent(art->GetTransform());
    auto* a = outer->AddComponent<Game::Planet::View::PlanetLayer>();
    auto* b = inner->AddComponent<Game::Planet::View::PlanetLayer>();
    auto* c = second->AddComponent<Game::Planet::View::PlanetLayer>();
    auto* view = art->AddComponent<DebugMenu::PlanetViewer::PlanetViewArt>();
    view->Reset();
    ASSERT_EQ(view->Layers().size(), 3u);
    // Inner lies deeper than Second but comes before it, because a branch is finished before the
    // next sibling is visited. Going level by level would give a, c, b.
    EXPECT_EQ(view->Layers()[0].Get(), a);
    EXPECT_EQ(view->Layers()[1].Get(), b);
    EXPECT_EQ(view->Layers()[2].Get(), c);
}

}  // namespace
