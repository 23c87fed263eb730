/*
 * Opens the reward claim window over a real model, presenter, view and card pool, and checks the
 * cards it draws. Claimed modules go into the provider, and those the database knows become cards
 * in the view while the presenter constructs the window. Closing empties the provider and gives
 * the cards back. The show command and the provider are also tested without a window.
 */
#include "Meta/Modules/Configs/ModulesUiConfig.h"
#include "Meta/RewardsClaim/Commands/ShowRewardClaimWindowCommand.h"
#include "Meta/RewardsClaim/Models/RewardClaimWindowModel.h"
#include "Meta/RewardsClaim/Presenters/RewardClaimWindowPresenter.h"
#include "Meta/RewardsClaim/Services/RewardsClaimProvider.h"
#include "Meta/RewardsClaim/View/RewardClaimWindowTemplate.h"
#include "Meta/RewardsClaim/View/RewardClaimWindowView.h"
#include "UI/Components/Events/CloseWindowButtonEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/WindowTestDoubles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Meta;
using Modules::Data::ModuleData;

// The provider has to be filled before Open, because the cards are built while Open runs.
struct ClaimWorld {
    Tests::FrameLoop loop;
    std::shared_ptr<Tests::RecordingWindowService> windows = std::make_shared<Tests::RecordingWindowService>();
    std::shared_ptr<RewardsClaim::Services::RewardsClaimProvider> provider =
        std::make_shared<RewardsClaim::Services::RewardsClaimProvider>();
    std::shared_ptr<Modules::Configs::ModulesDatabase> database = std::make_shared<Modules::Configs::ModulesDatabase>();
    std::shared_ptr<Modules::Pools::DraggableModulesViewPool> pool =
        std::make_shared<Modules::Pools::DraggableModulesViewPool>(
            Modules::Configs::ModulesUiConfig::Default().draggableModuleView);
    std::shared_ptr<Modules::Factories::DraggableModulesViewFactory> factory =
        std::make_shared<Modules::Factories::DraggableModulesViewFactory>(pool);
    std::shared_ptr<RewardsClaim::Presenters::RewardClaimWindowPresenter> presenter;
    RewardsClaim::View::RewardClaimWindowView* view = nullptr;

    ClaimWorld() {
        // The database knows one module, drill, so a record with another id has no config to draw
        // from.
        auto drill = std::make_shared<Modules::Configs::ModuleDataConfig>();
        drill->ID = "drill";
        database->items.push_back(drill);
        RewardsClaim::View::RewardClaimWindowTemplate::Register();
    }

    static RewardsClaim::Services::RewardsClaimProvider::ModuleList Drills(int count) {
        RewardsClaim::Services::RewardsClaimProvider::ModuleList list;
        // The second argument runs 0, 1, 2, 0 and so on, so a longer list mixes three variants of
        // the same module.
        for (int i = 0; i < count; ++i) list.push_back(std::make_shared<ModuleData>("drill", i % 3, 0));
        return list;
    }

    // Builds the window by hand from its registered template, without going through the window
    // service, and returns once ConstructWindow has finished.
    void Open() {
        auto model = std::make_shared<RewardsClaim::Models::RewardClaimWindowModel>(provider, database, factory);
        auto* object = engine::Object::Instantiate(
            *engine::Resources::Load<engine::Prefab>(RewardsClaim::View::RewardClaimWindowTemplate::Path));
        view = object->GetComponent<RewardsClaim::View::RewardClaimWindowView>();
        presenter =
            std::make_shared<RewardsClaim::Presenters::RewardClaimWindowPresenter>(model, view, *windows, nullptr);
        auto opening = presenter->ConstructWindow();
        // Opening can span frames, so the loop is stepped until the task is done, with 60 as the
        // limit.
        loop.StepUntil([&] { return opening.IsCompleted(); }, 60);
        opening.GetResult();
    }
};

TEST(RewardClaimWindowTest, CardCountTitleAndScale) {
    struct Case {
        int cards;
        const char* title;
        float scale;
    };
    // One card gets the singular title and the large scale; 2 and 10 share the plural title and
    // the same smaller scale, so between these counts the size depends on one or many, not on the
    // number.
    for (const Case c : {Case{1, "NEW CARD", 2.14f}, Case{10, "NEW CARDS", 1.11f}, Case{2, "NEW CARDS", 1.11f}}) {
        SCOPED_TRACE(c.cards);
        ClaimWorld world;
        world.provider->SetModulesClaimIds(ClaimWorld::Drills(c.cards));
        world.Open();
        EXPECT_EQ(world.view->cardsText->GetText(), c.title);
        // Stops here if the count is wrong, because the first card is indexed below.
        ASSERT_EQ(world.view->ModulesViews().size(), static_cast<size_t>(c.cards));
        for (const auto& card : world.view->ModulesViews()) {
            EXPECT_FLOAT_EQ(card->GetTransform()->LocalScale().x, c.scale);
            EXPECT_TRUE(card->GetGameObject()->ActiveSelf());
            EXPECT_TRUE(card->BaseView()->outlineImage->GetGameObject()->ActiveSelf());
            EXPECT_EQ(card->GetTransform()->Parent(), world.view->root.Get());
        }
        EXPECT_EQ(world.view->ModulesViews()[0]->BaseView()->Data(), world.provider->ModuleIds()[0]);
    }
}

TEST(RewardClaimWindowTest, RecordsUnknownToTheDatabaseGetNoCard) {
    ClaimWorld world;
    // Two records go in; the database has no gone, so that one is skipped and drill still gets its
    // card.
    world.provider->SetModulesClaimIds(
        {std::make_shared<ModuleData>("drill", 0, 0), std::make_shared<ModuleData>("gone", 0, 0)});
    world.Open();
    EXPECT_EQ(world.view->ModulesViews().size(), 1u);
}

TEST(RewardClaimWindowTest, ClosingFromTheBackgroundEmptiesTheProviderAndReturnsTheCards) {
    ClaimWorld world;
    world.provider->SetModulesClaimIds(ClaimWorld::Drills(3));
    world.Open();
    // Copied before closing, since the view's own list is emptied and the cards must still be
    // reachable afterwards.
    auto cards = world.view->ModulesViews();
    world.view->closeBgWindowButton->OnClick().Invoke();
    auto closing = world.presenter->DeconstructWindow();
    world.loop.StepUntil([&] { return closing.IsCompleted(); }, 60);
    EXPECT_TRUE(world.provider->ModuleIds().empty());
    EXPECT_TRUE(world.view->ModulesViews().empty());
    for (const auto& card : cards) {
        // The cards still exist after closing: they are switched off and their scale is set back
        // to 1, so a later user of the pool does not inherit this window's scale.
        ASSERT_TRUE(card.Get());
        EXPECT_FALSE(card->GetGameObject()->ActiveSelf());
        EXPECT_FLOAT_EQ(card->GetTransform()->LocalScale().x, 1.f);
    }
}

TEST(RewardClaimWindowTest, ShowCommandOpensAPopupOnlyWithSomethingToShow) {
    ClaimWorld world;
    RewardsClaim::Commands::ShowRewardClaimWindowCommand show(world.windows, world.provider);
    show.AsyncExecute().GetResult();
    EXPECT_TRUE(world.windows->shown.empty());

    world.provider->SetModulesClaimIds(ClaimWorld::Drills(1));
    show.AsyncExecute().GetResult();
    ASSERT_EQ(world.windows->shown.size(), 1u);
    EXPECT_EQ(world.windows->shown[0], Windows::WindowMode::Popup);

    world.provider->ClearAllData();
    show.AsyncExecute().GetResult();
    // The record keeps earlier openings, so an unchanged size of 1 means this call opened nothing.
    EXPECT_EQ(world.windows->shown.size(), 1u);

    // The window draws modules only: shuttles alone would open it empty.
    world.provider->SetShuttlesClaimIds({"shuttle_1"});
    show.AsyncExecute().GetResult();
    EXPECT_EQ(world.windows->shown.size(), 1u);
}

TEST(RewardsClaimProviderTest, SetAddAndClear) {
    RewardsClaim::Services::RewardsClaimProvider provider;
    EXPECT_TRUE(provider.IsEmpty());
    provider.SetModulesClaimIds(ClaimWorld::Drills(2));
    provider.AddModulesClaimIds(ClaimWorld::Drills(1));
    // Adding appends to the list already set: 2 + 1 = 3.
    EXPECT_EQ(provider.ModuleIds().size(), 3u);
    // Gives the clear a second list to empty besides the modules.
    provider.SetShuttlesClaimIds({"s1"});
    provider.ClearAllData();
    EXPECT_TRUE(provider.IsEmpty());
}

}  // namespace
