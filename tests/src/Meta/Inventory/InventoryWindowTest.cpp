/*
 * Drives the inventory window from model to view without the whole application. SetUp() fills a
 * small item database and the tab configuration, and Open() builds the window from its template
 * and lets a presenter connect model and view. Tests act through the presenter's callbacks or the
 * buttons, then look at the profile, the wallet, the recorded quests and analytics, and the
 * widgets. Listing and pricing belong to the model, so they can be checked without a window.
 */
#include "Analytics/Services/GameAnalytics.h"
#include "Game/Items/Configs/ItemsDatabase.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Inventory/Models/InventoryWindowModel.h"
#include "Meta/Inventory/Presenters/InventoryWindowPresenter.h"
#include "Meta/Inventory/Services/InventoryActionTransmitter.h"
#include "Meta/Inventory/View/InventoryWindowTemplate.h"
#include "Meta/Quests/QuestType.h"
#include "Meta/RecipeExecution/Commands/ShowRecipeExecutionWindowCommand.h"
#include "platform/engine/GameObject.h"
#include "tests/src/Meta/RecipeExecution/RecipeWorld.h"
#include "tests/src/Meta/RecipeExecution/WindowTestDoubles.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Meta::Inventory::InventoryCategory;
using Meta::Inventory::Models::InventoryWindowModel;
using Meta::Inventory::Presenters::InventoryWindowPresenter;
using Meta::Inventory::View::InventoryWindowView;

// The inventory over RecipeWorld's profile and craft talents: iron_plate (10 coins) is
// listed on the default and the crafting tab, stone (1 coin) only by default.
class InventoryWindowTest : public RecipeTests::RecipeWorld {
protected:
    void SetUp() override {
        // The base goes first: the profile, the talents and the wallet used below come from it.
        RecipeWorld::SetUp();
        for (auto [id, cost] : std::vector<std::pair<std::string, double>>{
                 {"stone", 1}, {"iron_ore", 2}, {"iron_plate", 10}, {"iron_ingot", 25}}) {
            auto item = std::make_shared<Game::Items::Configs::ResourceConfig>();
            item->id = id;
            item->name = id;
            item->cost = cost;
            items->items.push_back(item);
        }
        // The position in this list matters as well: the tests use 0, 1 and 2 for the default,
        // crafting and melting tab when they index panels, tabs and category data.
        config->categoryViewConfigs = {{InventoryCategory::Default, {"stone", "iron_ore", "iron_plate"}},
                                       {InventoryCategory::Crafting, {"iron_plate"}},
                                       {InventoryCategory::Melting, {"iron_ingot"}}};
        // The model shares the configuration and the item database with the fixture, so a test can
        // still change them afterwards.
        model = std::make_shared<InventoryWindowModel>(config, talents->resources, items, recipeTalents,
                                                       talents->wallet, Profile());
    }
    void TearDown() override {
        // Tests that check just the model never open a window, so both pointers may be null. Where
        // there is one, the presenter is taken down before the object that holds its view, and the
        // base comes last.
        if (presenter) {
            presenter->DeconstructWindow().Forget();
            presenter->Dispose();
            presenter.reset();
        }
        if (root) engine::Object::DestroyImmediate(root);
        RecipeWorld::TearDown();
    }

    // A failed ASSERT in here ends this helper but not the calling test, which then goes on with a
    // window that is not ready.
    void Open() {
        root = engine::GameObject::Create("InventoryWindow");
        // Adds the view component and its children to the empty object, so it has to run before
        // the view is fetched.
        Meta::Inventory::View::InventoryWindowTemplate::Build(*root);
        view = root->GetComponent<InventoryWindowView>();
        presenter = std::make_shared<InventoryWindowPresenter>(
            model, view, windows, commands, talents->quests, nullptr,
            std::make_shared<Analytics::Services::GameAnalytics>(Profile(), talents->analytics), nullptr,
            meltingService, craftingService, transmitter);
        auto construct = presenter->ConstructWindow();
        loop.StepUntil([&] { return construct.IsCompleted(); });
        ASSERT_TRUE(construct.IsCompletedSuccessfully());
    }
    // Asks the model and not the view, so it works without Open() and is not limited by the number
    // of slots in a panel.
    std::vector<std::string> Listed(InventoryCategory category) const {
        std::vector<std::string> ids;
        for (const auto& data : model->BuildCategoryDatas())
            if (data.InventoryCategory == category)
                for (const auto& entry : data.ResourceIdWithValueDatas) ids.push_back(entry.ID);
        return ids;
    }
    // Needs a widget that has been given an item, so call it after Open() with something listed on
    // the tab. Tests call it again after every action instead of keeping the reference.
    const Meta::Inventory::Data::ResourceSaleWidgetInfo& Widget() const { return *view->saleWidget->Info(); }

    Tests::FrameLoop loop;
    std::shared_ptr<Game::Items::Configs::ItemsDatabase> items =
        std::make_shared<Game::Items::Configs::ItemsDatabase>();
    std::shared_ptr<Meta::Inventory::Configs::InventoryViewConfig> config =
        std::make_shared<Meta::Inventory::Configs::InventoryViewConfig>();
    std::shared_ptr<InventoryWindowModel> model;
    WindowTests::StubWindowService windows;
    std::shared_ptr<WindowTests::RecordingCommands> commands = std::make_shared<WindowTests::RecordingCommands>();
    std::shared_ptr<Meta::Inventory::Services::InventoryActionTransmitter> transmitter =
        std::make_shared<Meta::Inventory::Services::InventoryActionTransmitter>();
    engine::GameObject* root = nullptr;
    InventoryWindowView* view = nullptr;
    std::shared_ptr<InventoryWindowPresenter> presenter;
};

// Never received: not listed. Received once: listed for good, also at a count of 0.
TEST_F(InventoryWindowTest, OnlyItemsEverReceivedAreListedAndStayListedAtZero) {
    EXPECT_TRUE(Listed(InventoryCategory::Default).empty());
    Resources().AddResource("iron_ore", 5);
    EXPECT_EQ(Listed(InventoryCategory::Default), std::vector<std::string>{"iron_ore"});
    ASSERT_TRUE(Resources().TryRemoveResource("iron_ore", 5));
    EXPECT_EQ(Listed(InventoryCategory::Default), std::vector<std::string>{"iron_ore"});
    EXPECT_EQ(model->BuildCategoryDatas()[0].ResourceIdWithValueDatas[0].Value, 0);

    Open();
    // iron_ore is second in the configured list but fills the first slot: stone was never received
    // and leaves no gap. Slots without an item are switched off.
    auto* panel = view->panels[0].Get();
    EXPECT_EQ(panel->views[0]->ItemId(), "iron_ore");
    EXPECT_TRUE(panel->views[0]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(panel->views[1]->GetGameObject()->ActiveSelf());
}

// 7 held at a slider of 0.5 sells 3; with a 25 % crafting boost that is floor(3 × 10 × 1.25)
// = 37 on the crafting tab, while the default tab prices one at 10.
TEST_F(InventoryWindowTest, TheSliderShareAndTheTabsBoostSetTheSale) {
    Buy("trade");
    Resources().AddResource("iron_plate", 7);
    const auto crafting = model->GetResourceSaleWidgetInfo("iron_plate", 0.5f, InventoryCategory::Crafting);
    ASSERT_TRUE(crafting);
    EXPECT_EQ(crafting->CountToSale, 3);
    // The price is rounded down once, at the end: 3 × 12.5 = 37.5 becomes 37. Rounding the unit
    // price first would give 3 × 12 = 36.
    EXPECT_EQ(crafting->CostForSaleCount, 37);
    // The same items without the crafting boost: 3 × 10. The boost belongs to the tab on which the
    // sale is made, not to the item.
    EXPECT_EQ(model->GetResourceSaleWidgetInfo("iron_plate", 0.5f, InventoryCategory::Default)->CostForSaleCount, 30);
    EXPECT_FALSE(model->GetResourceSaleWidgetInfo("", 1, InventoryCategory::Default));
    // 7 × 0.1 = 0.7 is rounded down to 0 items. The requested 0.1 is not kept as the slider's
    // value, since it would suggest that something is being sold.
    const auto nothing = model->GetResourceSaleWidgetInfo("iron_plate", 0.1f, InventoryCategory::Default);
    EXPECT_EQ(nothing->CountToSale, 0);
    EXPECT_EQ(nothing->SliderValue, 0) << "nothing to sell puts the slider at 0";

    const auto datas = model->BuildCategoryDatas();
    EXPECT_EQ(datas[0].ResourceIdWithValueDatas[0].Cost, 10);
    // The listed price of one item is rounded on its own, so multiplying it by a count can fall
    // below what the sale pays.
    EXPECT_EQ(datas[1].ResourceIdWithValueDatas[0].Cost, 12) << "floor(10 × 1.25)";
}

// The sale removes the items, reports the quest, pays the coins, sends "resource_sell" and
// selects the first resource again; a sale of more than is held does nothing at all.
TEST_F(InventoryWindowTest, SellingPaysReportsAndResetsTheSelection) {
    Buy("trade");
    Resources().AddResource("iron_plate", 7);
    Open();
    presenter->OnCategoryClick(InventoryCategory::Crafting);
    // Changing the tab selects its first resource with the whole stock, so the slider starts at 7
    // of 7.
    EXPECT_EQ(Widget().CountToSale, 7);
    presenter->OnSliderValueChange("iron_plate", 0.5f);
    ASSERT_EQ(Widget().CountToSale, 3);
    // The balance is compared as a difference, which keeps the check independent of what the
    // talent cost and what the wallet started with.
    const double coins = talents->wallet->GetCoinsCount();
    // Cleared so that the report of the sale is the only one counted below.
    talents->questReports.clear();

    // Passes on what the widget shows, as a click on its button would: 3 items for 37 coins.
    presenter->OnSaleClick(Widget().ItemId, Widget().CountToSale, Widget().CostForSaleCount);
    EXPECT_EQ(Count("iron_plate"), 4);
    EXPECT_EQ(talents->wallet->GetCoinsCount(), coins + 37);
    ASSERT_EQ(talents->questReports.size(), 1u);
    EXPECT_EQ(talents->questReports[0],
              std::make_tuple(Meta::Quests::QuestType::SellResource, 3.f, std::string("iron_plate")));
    ASSERT_FALSE(talents->analytics->Events().empty());
    const auto& event = talents->analytics->Events().back();
    EXPECT_EQ(event.Name, "resource_sell");
    // The parameters are compared as text, so the order of the keys and the count being written as
    // 3.0 are part of the check.
    EXPECT_EQ(event.Parameters.dump(), R"({"id":"iron_plate","count":3.0})");
    EXPECT_EQ(Widget().CountToSale, 4) << "back to the first resource, the whole stock";
    EXPECT_EQ(view->panels[1]->views[0]->IsSelected(), true);

    const auto events = talents->analytics->Events().size();
    // 4 are left, so removing 100 must fail before any coin is paid. The stock, the wallet, the
    // quests and the events are checked to be unchanged.
    presenter->OnSaleClick("iron_plate", 100, 1250);
    EXPECT_EQ(Count("iron_plate"), 4);
    EXPECT_EQ(talents->wallet->GetCoinsCount(), coins + 37);
    EXPECT_EQ(talents->questReports.size(), 1u);
    EXPECT_EQ(talents->analytics->Events().size(), events);
}

// A share that sells nothing disables the button, greys the labels and moves the slider
// and its handle to 0; a tab without items hides the widget.
TEST_F(InventoryWindowTest, NothingToSellDisablesTheSaleAndAnEmptyTabHidesTheWidget) {
    Resources().AddResource("stone", 1);
    Open();
    auto* widget = view->saleWidget.Get();
    ASSERT_TRUE(widget->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(widget->saleButton->Interactable());
    // A fresh selection offers the whole stock, which is the slider's right end.
    EXPECT_EQ(widget->slider->Value(), 1.f);

    // With one stone held, 0.4 of it is rounded down to 0 items.
    presenter->OnSliderValueChange("stone", 0.4f);
    EXPECT_EQ(Widget().CountToSale, 0);
    EXPECT_FALSE(widget->saleButton->Interactable());
    EXPECT_EQ(widget->slider->resourceCountLabel->GetColor(), widget->slider->nullColor);
    EXPECT_EQ(widget->slider->resourceCostLabel->GetColor(), widget->slider->nullColor);
    EXPECT_EQ(widget->slider->Value(), 0.f);
    // The handle is made invisible through its alpha.
    EXPECT_EQ(widget->slider->handleImage->GetColor().a, 0.f);

    // The melting tab lists just iron_ingot, which was never received, so there is nothing to
    // select.
    presenter->OnCategoryClick(InventoryCategory::Melting);
    EXPECT_FALSE(widget->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(view->tabs[2]->IsInteractive()) << "the active tab";
    EXPECT_TRUE(view->tabs[0]->IsInteractive());
}

TEST_F(InventoryWindowTest, TheFeatureTabsLeaveForTheCraftingWindowAndTellTheTutorial) {
    Open();
    int melt = 0;
    auto subscription = transmitter->OnMeltTabClick().Subscribe([&] { ++melt; });
    // Switched on by hand, so the click does not depend on the state the window gave the button.
    view->featureTabs->meltButton->GetGameObject()->SetActive(true);
    view->featureTabs->meltButton->OnClick().Invoke();
    // One click has three effects: the transmitter tells its subscribers, the inventory popup is
    // hidden, and the command for the other window is requested.
    EXPECT_EQ(melt, 1);
    EXPECT_EQ(windows.hiddenPopups, 1);
    EXPECT_TRUE(commands->WasAskedFor<Meta::RecipeExecution::Commands::ShowRecipeExecutionWindowCommand>());
}

// A panel shows at most its own number of slots; the tutorial can lock single tabs but
// knows no fourth one.
TEST_F(InventoryWindowTest, APanelShowsNoMoreThanItsSlotsAndTheTutorialKnowsThreeTabs) {
    // A reference into the shared configuration: ids added here reach the model without rebuilding
    // it.
    auto& listed = config->categoryViewConfigs[0].ItemIds;
    for (int i = 0; i < 12; ++i) {
        const std::string id = "extra_" + std::to_string(i);
        listed.push_back(id);
        // Being received is enough to be listed, even for ids like these that have no entry in the
        // item database.
        Resources().AddResource(id, 1);
    }
    Open();
    const auto* panel = view->panels[0].Get();
    ASSERT_EQ(panel->views.size(), 9u);
    for (const auto& slot : panel->views) EXPECT_TRUE(slot->GetGameObject()->ActiveSelf());
    // The three regular items come earlier in the list but were never received. The nine slots
    // therefore hold extra_0 to extra_8, and the last three of the twelve are not shown.
    EXPECT_EQ(panel->views[8]->ItemId(), "extra_8");

    auto* tutorial = presenter->Tutorial();
    tutorial->MakeTabInteractable(InventoryCategory::Crafting, false);
    EXPECT_FALSE(view->tutorial->CraftingTab->Interactable());
    // The cast makes a category that has no tab. It must be refused with an exception and not
    // silently ignored.
    EXPECT_THROW(tutorial->MakeTabInteractable(static_cast<InventoryCategory>(3), true), std::out_of_range);
}

}  // namespace
