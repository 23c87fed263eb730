#include "Meta/Talents/View/TalentsWindowView.h"

#include "Meta/Talents/Services/TalentsActionTransmitter.h"
#include "Meta/Talents/View/LineBetweenObjects.h"
#include "Meta/Talents/View/TalentInfoPanel.h"
#include "Meta/Talents/View/TalentNode.h"
#include "Meta/Talents/View/TalentsWindowTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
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
    auto fuel = Node("fuel", {Level(0), Level(10), Level(10), Level(10)}, {"base_talent"});
    fuel->Name = "Fuel";
    fuel->position = {0, 300};
    auto drill = Node("drill", {Level(0)}, {"fuel"});
    drill->position = {300, 300};
    tree->droneTalents = {fuel, drill};
    tree->SetupAllTalentsList();
    return tree;
}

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
    ~WindowWorld() { engine::Object::DestroyImmediate(root); }

    Meta::Talents::View::TalentNode& NodeOf(const std::string& id) { return *view->Nodes().at(id); }

    Tests::FrameLoop loop;
    TalentsWorld talents;
    engine::GameObject* root = nullptr;
    TalentsWindowView* view = nullptr;
};

TEST(TalentsWindowView, BadgesClicksAndTheInfoPanel) {
    WindowWorld world;
    ASSERT_EQ(world.view->Nodes().size(), 3u);
    EXPECT_FALSE(world.NodeOf("base_talent").levelText->GetGameObject()->ActiveSelf());
    EXPECT_EQ(world.NodeOf("fuel").levelText->GetText(), "1/4");
    EXPECT_EQ(world.NodeOf("drill").levelText->GetText(), "0/1");

    Meta::Talents::Services::TalentsActionTransmitter transmitter;
    transmitter.Configure(*world.view);
    std::vector<std::string> clicks;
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
    EXPECT_TRUE(world.NodeOf("fuel").selectedImage->GetGameObject()->ActiveSelf());

    world.view->MakeInteractive(false);
    world.NodeOf("drill").button->Press();
    EXPECT_EQ(clicks.size(), 1u) << "a node that is not interactive ignores clicks";
}

TEST(TalentsWindowView, LinesKeepTheirOrderWhenRecolouredAlike) {
    WindowWorld world;
    auto* line = world.NodeOf("drill").InputLine();
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->Bars().size(), 1u) << "drill's prerequisite is straight to its left";
    auto* bar = line->Bars().front().Get();
    auto* parent = bar->GetTransform()->Parent();
    const auto* fuelBar = world.NodeOf("fuel").InputLine()->Bars().front().Get();
    // The last child is drawn on top; recolouring with the same colour must not move it.
    fuelBar->GetTransform()->SetAsLastSibling();
    line->SetColor(bar->GetColor(), true);
    EXPECT_EQ(parent->Children().back(), fuelBar->GetTransform());
    line->SetColor({1, 0, 0, 1}, true);
    EXPECT_EQ(parent->Children().back(), bar->GetTransform());
}

}  // namespace
