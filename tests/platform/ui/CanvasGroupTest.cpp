/*
 * Checks how canvas groups combine from a root object down to a leaf, and that the combined alpha
 * reaches the vertices. The first test runs a table over a three-level hierarchy and asks the
 * static CanvasGroup queries about the leaf, which has no group itself. The second calls
 * UiRenderer::BuildPasses directly, without stepping the loop.
 */
#include "UiFixture.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiRenderer.h"

using engine::GameObject;
using engine::ui::CanvasGroup;

namespace {

// The defaults describe a group that changes nothing, so a case names only what differs from that.
struct GroupSettings {
    float alpha = 1;
    bool interactable = true;
    bool blocks = true;
    bool ignoreParents = false;
    // False means no CanvasGroup is added at all, which must give the same result as a neutral
    // one.
    bool present = true;
};

}  // namespace

TEST_F(UiTest, CanvasGroupsInheritDownTheHierarchy) {
    struct Case {
        const char* name;
        GroupSettings top, middle;
        float alpha;
        bool interactable, raycasts;
    };
    const Case cases[] = {
        {"no groups", {.present = false}, {.present = false}, 1, true, true},
        {"alphas multiply", {.alpha = 0.5f}, {.alpha = 0.5f}, 0.25f, true, true},
        {"top forbids interaction", {.interactable = false}, {}, 1, false, true},
        {"top stops raycasts", {.blocks = false}, {}, 1, true, false},
        {"middle ignores the top",
         {.alpha = 0.2f, .interactable = false, .blocks = false},
         {.alpha = 0.5f, .ignoreParents = true},
         0.5f,
         true,
         true},
        {"middle forbids, top allows", {}, {.interactable = false}, 1, false, true},
    };
    for (const auto& c : cases) {
        auto* top = GameObject::Create("Top");
        auto* middle = GameObject::Create("Middle");
        auto* leaf = GameObject::Create("Leaf");
        middle->GetTransform()->SetParent(top->GetTransform());
        leaf->GetTransform()->SetParent(middle->GetTransform());
        for (auto [go, settings] : {std::pair{top, c.top}, std::pair{middle, c.middle}}) {
            if (!settings.present) continue;
            auto* g = go->AddComponent<CanvasGroup>();
            g->SetAlpha(settings.alpha);
            g->SetInteractable(settings.interactable);
            g->SetBlocksRaycasts(settings.blocks);
            g->SetIgnoreParentGroups(settings.ignoreParents);
        }
        EXPECT_NEAR(CanvasGroup::InheritedAlpha(leaf), c.alpha, 1e-5f) << c.name;
        EXPECT_EQ(CanvasGroup::AllowsInteraction(leaf), c.interactable) << c.name;
        EXPECT_EQ(CanvasGroup::AllowsRaycasts(leaf), c.raycasts) << c.name;
        // Takes the parented middle and leaf along, so the next case starts without leftovers.
        engine::Object::DestroyImmediate(top);
    }
}

TEST_F(UiTest, GroupAlphaReachesTheDrawnVerticesAndZeroAlphaDrawsNothing) {
    auto* canvas = MakeCanvas("Canvas");
    auto* panel = MakeImage("Panel", canvas->GetGameObject(), {0, 0}, {100, 100});
    panel->SetColor({1, 1, 1, 0.8f});
    auto* group = canvas->GetGameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    auto passes = engine::ui::UiRenderer::BuildPasses(1080, 1920);
    ASSERT_EQ(passes.size(), 1u);
    ASSERT_EQ(passes[0].vertices.size(), 4u);
    // Colour alpha times group alpha: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(passes[0].vertices[0].a, 0.4f, 1e-5f);
    group->SetAlpha(0);
    // A fully transparent group leaves no pass behind, rather than a pass with invisible quads.
    EXPECT_TRUE(engine::ui::UiRenderer::BuildPasses(1080, 1920).empty());
}
