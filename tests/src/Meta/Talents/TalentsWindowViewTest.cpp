/*
 * Builds the real talents window over a small three-node tree and drives it as a player or the
 * tutorial would. A shared fixture prepares the profile, buys one talent level, creates the window
 * from its template and connects it to the talents service. The tests then press buttons, recolour
 * lines, resize the root or call the tutorial presenter, and read the result back from the view's
 * own components. Effects that take time, such as fitting to a new size, zooming and pulsing, are
 * checked after stepping the frame loop.
 */
#include "Meta/Talents/View/TalentsWindowView.h"

#include "Meta/Talents/Presenters/TalentsTutorialPresenter.h"
#include "Meta/Talents/Services/TalentsActionTransmitter.h"
#include "Meta/Talents/View/ButtonShine.h"
#include "Meta/Talents/View/LineBetweenObjects.h"
#include "Meta/Talents/View/TalentInfoPanel.h"
#include "Meta/Talents/View/TalentLevelInfoView.h"
#include "Meta/Talents/View/TalentNode.h"
#include "Meta/Talents/View/TalentsTutorialElements.h"
#include "Meta/Talents/View/TalentsWindowTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "tests/src/Meta/Talents/TalentsWorld.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace TalentsTests;
using Meta::Talents::View::TalentsWindowView;

// The root, "fuel" (4 levels) below it, "drill" (locked behind fuel) to its right.
std::shared_ptr<TalentTreeData> Tree() {
    auto tree = std::make_shared<TalentTreeData>();
    tree->startNode = Node("base_talent", {Level(0)});
    // The first level is free and the next three cost 10 coins each, so a profile without coins
    // can own exactly one of the four.
    auto fuel = Node("fuel", {Level(0), Level(10), Level(10), Level(10)}, {"base_talent"});
    fuel->Name = "Fuel";
    fuel->position = {0, 300};
    auto drill = Node("drill", {Level(0)}, {"fuel"});
    drill->position = {300, 300};
    tree->droneTalents = {fuel, drill};
    // Called last, once the start node and the drone talents are both in place, so the list is set
    // up from the complete tree.
    tree->SetupAllTalentsList();
    return tree;
}

// A window over a profile that owns the root talent and one level of "fuel". The root talent is
// added to the profile directly, before the purchases, because "fuel" has it as a prerequisite.
// Only the talents service is filled in for the info panel; the other services keep their
// defaults.
struct WindowWorld {
    WindowWorld() : talents(Tree()) {
        talents.world.profile->TryAddTalent("base_talent");
        talents.talents->TryPurchaseTalent("fuel", "default");
        talents.talents->TryPurchaseTalent("fuel", "default");  // refused: no coins
        root = engine::GameObject::Create("TalentsWindow");
        Meta::Talents::View::TalentsWindowTemplate::Build(*root);
        root->SetActive(true);
        view = root->GetComponent<TalentsWindowView>();
        Meta::Talents::View::TalentInfoPanel::Services services;
        services.talents = talents.talents;
        view->talentInfoPanel->Construct(services);
        view->BuildTree(talents.talents);
    }
    // The destructor body runs before the members are destroyed, so the window goes away while the
    // talents service and the frame loop still exist.
    ~WindowWorld() { engine::Object::DestroyImmediate(root); }

    Meta::Talents::View::TalentNode& NodeOf(const std::string& id) { return *view->Nodes().at(id); }

    // Declared first, so it is constructed before the talents world and the window and destroyed
    // after them.
    Tests::FrameLoop loop;
    TalentsWorld talents;
    engine::GameObject* root = nullptr;
    TalentsWindowView* view = nullptr;
};

TEST(TalentsWindowView, BadgesClicksAndTheInfoPanel) {
    WindowWorld world;
    ASSERT_EQ(world.view->Nodes().size(), 3u);
    EXPECT_FALSE(world.NodeOf("base_talent").levelView->IsShown());
    // One free level was bought and the second purchase was refused, which leaves 1 of 4. "drill"
    // has a single level and none bought, hence 0/1.
    EXPECT_EQ(world.NodeOf("fuel").levelView->levelText->GetText(), "1/4");
    EXPECT_EQ(world.NodeOf("drill").levelView->levelText->GetText(), "0/1");

    Meta::Talents::Services::TalentsActionTransmitter transmitter;
    transmitter.Configure(*world.view);
    std::vector<std::string> clicks;
    // The subscription is kept in a named variable so that it lasts through all the presses below,
    // including the one that must not be heard.
    auto heard = transmitter.OnTalentNodeClick().Subscribe([&](const std::string& id) { clicks.push_back(id); });
    world.NodeOf("base_talent").button->Press();
    EXPECT_TRUE(clicks.empty()) << "the root ignores clicks";
    world.NodeOf("fuel").button->Press();
    EXPECT_EQ(clicks, std::vector<std::string>{"fuel"});
    auto& panel = *world.view->talentInfoPanel;
    EXPECT_TRUE(panel.GetGameObject()->ActiveSelf());
    EXPECT_EQ(panel.talentNameText->GetText(), "Fuel");
    EXPECT_EQ(panel.levelText->GetText(), "LEVEL: 1/4");
    EXPECT_EQ(panel.upgradeToLevelText->GetText(), "UPGRADE TO LEVEL 2");
    // A level that raises no drone level shows its full text, no parameter rows.
    auto& effects = *panel.talentLevelInfoView;
    // The levels of "fuel" are created without components, so there is nothing to fill the four
    // parameter rows with and they stay hidden.
    EXPECT_TRUE(effects.levelText->GetGameObject()->ActiveSelf());
    ASSERT_EQ(effects.parametersViews.size(), 4u);
    for (const auto& row : effects.parametersViews) EXPECT_FALSE(row->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(world.NodeOf("fuel").selectedImage->GetGameObject()->ActiveSelf());

    world.view->MakeInteractive(false);
    world.NodeOf("drill").button->Press();
    EXPECT_EQ(clicks.size(), 1u) << "a node that is not interactive ignores clicks";
}

TEST(TalentsWindowView, LinesKeepTheirOrderWhenRecolouredAlike) {
    WindowWorld world;
    auto* line = world.NodeOf("drill").InputLine();
    ASSERT_NE(line, nullptr);
    // "drill" is at (300, 300) and "fuel" at (0, 300), so they share a y and one horizontal bar is
    // enough, without a corner. The front() calls below rely on there being a bar.
    ASSERT_EQ(line->Bars().size(), 1u) << "drill's prerequisite is straight to its left";
    auto* bar = line->Bars().front().Get();
    auto* parent = bar->GetTransform()->Parent();
    const auto* fuelBar = world.NodeOf("fuel").InputLine()->Bars().front().Get();
    // The last child is drawn on top; recolouring with the same colour must not move it.
    fuelBar->GetTransform()->SetAsLastSibling();
    line->SetColor(bar->GetColor(), true);
    EXPECT_EQ(parent->Children().back(), fuelBar->GetTransform());
    // A colour that differs from the current one does bring the bar to the end of the shared
    // parent's children, in front of the bar that was moved there by hand.
    line->SetColor({1, 0, 0, 1}, true);
    EXPECT_EQ(parent->Children().back(), bar->GetTransform());
}

// Board: x from -200 to 620 (820 wide), y from -820 to 200 (1020 high); "fuel" sits at
// (200, -500) in it. Viewport 600 × 400: limits x 0..410, y -510..110.
TEST(TalentsWindowView, TheBoardIsCentredOnceTheViewportHasItsSize) {
    WindowWorld world;
    auto* container = world.view->treeContainer.Get();
    auto* viewport = container->ParentRect();
    // The viewport ends above the info panel's place.
    const float below = viewport->OffsetMin().y;
    // Built before the window has its size, as a popup is on its first frame.
    engine::ui::RectTransform::Of(world.root)->SetSizeDelta({0, below});
    // The root is as high as the viewport's bottom offset, which leaves the viewport a height of
    // 0. The fixture has already built the tree once, so this also builds it a second time on the
    // same view.
    world.view->BuildTree(world.talents.talents);
    ASSERT_EQ(viewport->Size(), (engine::Vector2{0, 0}));
    world.view->CenterOnNode("fuel", {0, 0});
    // The vertical centring gives 60 - 510 + 500 - 0 = 50. With no viewport height the limits are
    // -510..510, so nothing is clamped.
    EXPECT_FLOAT_EQ(container->AnchoredPosition().y, 50) << "centred on a viewport of no height";

    engine::ui::RectTransform::Of(world.root)->SetSizeDelta({600, 400 + below});
    ASSERT_EQ(viewport->Size(), (engine::Vector2{600, 400}));
    // The resize alone is not enough: the view refits its limits and repeats the centring during
    // the next frame. The lower limit becomes 1020 / 2 - 400 = 110.
    world.loop.Step();
    EXPECT_FLOAT_EQ(world.view->Layout().Bottom(), 110);
    // 300 + 410 - 200 - 60 is past the left limit; 60 - 510 + 500 - 200 is centred.
    EXPECT_FLOAT_EQ(container->AnchoredPosition().x, 410);
    EXPECT_FLOAT_EQ(container->AnchoredPosition().y, -150);

    // A drag or fling past the limits is held at them.
    world.view->scroll->SetVelocity({900, 900});
    // Both axes are put outside the limits, x below 0 and y above 110. The next frame must pull
    // them to the nearest limit, not back to the centred (410, -150), and stop the velocity so the
    // fling does not push on.
    container->SetAnchoredPosition({-50, 500});
    world.loop.Step();
    EXPECT_FLOAT_EQ(container->AnchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(container->AnchoredPosition().y, 110);
    EXPECT_EQ(world.view->scroll->Velocity(), (engine::Vector2{0, 0}));

    // Taller than the board: limits -510 (top) and -690 (bottom) cross, and the centring's
    // two clamps give -550 → -510 → -690. The board stays there instead of jumping
    // between the two limits every frame.
    engine::ui::RectTransform::Of(world.root)->SetSizeDelta({600, 1200 + below});
    // The centring starts from 60 - 510 + 500 - 600 = -550. The upper limit raises it to -510,
    // then the lower limit, 510 - 1200 = -690, is applied last and wins.
    world.loop.Step();
    EXPECT_FLOAT_EQ(container->AnchoredPosition().y, -690);
    world.loop.Step();
    EXPECT_FLOAT_EQ(container->AnchoredPosition().y, -690);
    world.loop.Step();
    EXPECT_FLOAT_EQ(container->AnchoredPosition().y, -690);
}

TEST(TalentsWindowView, TutorialHooks) {
    WindowWorld world;
    Meta::Talents::Presenters::TalentsTutorialPresenter tutorial(world.view->tutorial.Get());
    EXPECT_EQ(tutorial.GetNode("fuel"), &world.NodeOf("fuel"));
    EXPECT_EQ(tutorial.GetNode("nothing"), nullptr);
    EXPECT_EQ(tutorial.GetInfoPanel(), world.view->talentInfoPanel.Get());
    ASSERT_NE(tutorial.GetBuyButtonTutorialClickAnchor(), nullptr);
    ASSERT_NE(tutorial.GetExitButtonTutorialClickAnchor(), nullptr);
    ASSERT_NE(tutorial.GetInfoPanelHighlight(), nullptr);

    tutorial.MakeScrollable(false);
    EXPECT_FALSE(world.view->scroll->Horizontal());
    EXPECT_FALSE(world.view->scroll->Vertical());
    tutorial.MakeScrollable(true);
    EXPECT_TRUE(world.view->scroll->Vertical());

    tutorial.ZoomTalentsTree(0.5f, 0.2f);
    // The zoom is given a duration, so the scale is compared after enough frames for it to have
    // reached its end value.
    world.loop.Step(30);
    EXPECT_FLOAT_EQ(world.view->treeContainer->GetTransform()->LocalScale().x, 0.5f);

    auto& shine = *world.view->tutorial->BuyButtonShine;
    tutorial.PlayInfoPanelBuyButtonShine(true);
    EXPECT_TRUE(shine.stripe->GetGameObject()->ActiveSelf());
    tutorial.PlayInfoPanelBuyButtonShine(false);
    EXPECT_FALSE(shine.stripe->GetGameObject()->ActiveSelf());

    auto& panel = *world.view->talentInfoPanel;
    tutorial.MakeInteractable(false);
    EXPECT_FALSE(world.view->exitButton->Interactable());
    EXPECT_FALSE(panel.buyButton->Interactable());
    EXPECT_FALSE(world.NodeOf("fuel").IsInteractive());
    // Everything is enabled again first, so the disabled buy button below can only come from the
    // narrower call, which must leave the close button usable.
    tutorial.MakeInteractable(true);
    tutorial.MakeBuyButtonInteractable(false);
    EXPECT_FALSE(panel.buyButton->Interactable());
    EXPECT_TRUE(panel.closeButton->Interactable());

    auto& node = world.NodeOf("fuel");
    node.Pulsate(true);
    world.loop.Step(10);
    // This is the node's local scale, so the 0.5 zoom of the container above it does not enter the
    // comparison.
    EXPECT_GT(node.GetTransform()->LocalScale().x, 1.f);
    node.Pulsate(false);
    // Stopping restores the scale within the call itself, before any further frame has run.
    EXPECT_FLOAT_EQ(node.GetTransform()->LocalScale().x, 1.f);
    world.loop.Step(10);
    EXPECT_FLOAT_EQ(node.GetTransform()->LocalScale().x, 1.f) << "the pulse is stopped, not only reset";
}

}  // namespace
