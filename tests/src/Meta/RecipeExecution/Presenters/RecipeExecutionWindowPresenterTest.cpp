/*
 * Drives the recipe window through its presenter, calling the listeners that clicks would reach,
 * and checks the view, the profile, the wallet and the services behind it. Open builds the window
 * from the databases, joins model, view and presenter, and waits for construction to end; a test
 * then calls a listener or ticks a service and reads labels, active flags and recorded calls.
 * Whatever the first display has to reflect, such as a bought talent or a changed recipe, is set
 * before Open.
 */
#include "Meta/RecipeExecution/Presenters/RecipeExecutionWindowPresenter.h"

#include "Game/Items/Configs/ItemsDatabase.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Quests/QuestType.h"
#include "Meta/Shop/Commands/ShowShopWindowForcedCommand.h"
#include "Meta/RecipeExecution/View/RecipeExecutionWindowTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/src/Meta/RecipeExecution/RecipeWorld.h"
#include "tests/src/Meta/RecipeExecution/WindowTestDoubles.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace RecipeTests;
using Meta::RecipeExecution::RecipeExecutionType;
using Meta::RecipeExecution::Models::RecipeExecutionWindowModel;
using Meta::RecipeExecution::Presenters::RecipeExecutionWindowPresenter;
using Meta::RecipeExecution::View::RecipeExecutionSlotView;
using Meta::RecipeExecution::View::RecipeExecutionWindowView;

// The crafting window over the melting and crafting services of RecipeWorld, on a view
// built from the test's databases, with stand-ins for the window service, commands,
// haptics and videos.
class RecipeWindowTest : public RecipeWorld {
protected:
    // The base has already built and initialised the services when the lines below change the
    // databases. That works because the same database objects are edited in place, and because the
    // new price list keeps the two leading free slots of the base's list, so the opened count
    // still fits.
    void SetUp() override {
        RecipeWorld::SetUp();
        // Two slots open from the start; prices from the third on.
        melting->newRecipeSlotCosts = {0, 0, 300, 600};
        // Six slots against four prices leave room past the end of the list, where the last price
        // is asked.
        melting->maxExecutionSlotsCount = 6;
        melting->getAllButtonWithRewardedPlacementName = "skip_melt";
        melting->minSecondsToSkipRemainingRecipeWithRv = 30;
        melting->maxSecondsToSkipRemainingRecipeWithRv = 60;
        melting->durationInSecondsToSkipWithOneHard = 60;
        crafting->maxExecutionSlotsCount = 2;
        // These are the results and ingredients of all recipes in RecipeWorld. A recipe added
        // there with a new id needs its item here too.
        for (const char* id :
             {"iron_ore", "iron_ingot", "silicon", "glass", "alloy", "gold_ore", "gold_ingot", "iron_plate"}) {
            auto item = std::make_shared<Game::Items::Configs::ResourceConfig>();
            item->id = id;
            item->name = id;
            items->items.push_back(item);
        }
    }
    // The window goes first, because its presenter works with the services that the base then
    // disposes.
    void TearDown() override {
        Close();
        RecipeWorld::TearDown();
    }

    void Open(RecipeExecutionType type) {
        root = engine::GameObject::Create("RecipeExecutionWindow");
        Meta::RecipeExecution::View::RecipeExecutionWindowTemplate::Build(*root, items, crafting, melting);
        view = root->GetComponent<RecipeExecutionWindowView>();
        model = std::make_shared<RecipeExecutionWindowModel>(RecipeExecutionWindowModel::Collaborators{
            recipeTalents, Profile(), talents->wallet, talents->resources, items, melting, crafting});
        // Set before the presenter is created and the window constructed, which makes it the tab
        // shown first.
        model->CurrentType = type;
        presenter = std::make_shared<RecipeExecutionWindowPresenter>(model, view, windows, commands, ads,
                                                                     meltingService, craftingService, talents->quests,
                                                                     haptics, nullptr, nullptr);
        // Construction is a task that may take several frames, so the frame loop is stepped until
        // it ends.
        auto construct = presenter->ConstructWindow();
        loop.StepUntil([&] { return construct.IsCompleted(); });
        // Completed also covers a task that failed, hence the separate check for success. A failed
        // ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(construct.IsCompletedSuccessfully());
    }
    // Does nothing when no window was opened or it is closed already, so TearDown can call it in
    // any case. The presenter is deconstructed, disposed and released before the object is
    // destroyed, since it works on a view that belongs to that object.
    void Close() {
        if (!presenter) return;
        presenter->DeconstructWindow().Forget();
        presenter->Dispose();
        presenter.reset();
        if (root) engine::Object::DestroyImmediate(root);
        root = nullptr;
    }

    // The index is the position in slotViews, which stays the same when sorting changes the
    // sibling order on screen. A bad index throws from at instead of reading past the list.
    RecipeExecutionSlotView& Slot(std::size_t i) const {
        return *view->MeltingView()->SlotsHandler->slotViews.at(i).Get();
    }
    // A null part counts as inactive, so a negative check also passes for a part that was not
    // built.
    static bool Active(const engine::Component* part) { return part && part->GetGameObject()->ActiveSelf(); }
    // A null label reads as empty text, so a comparison fails with a message instead of crashing.
    static std::string TextOf(const engine::ui::Text* text) { return text ? text->GetText() : std::string(); }
    // Starts a recipe and moves its start date back, which lets `elapsed` seconds pass without
    // touching the clock. The ten iron_ore pay for one iron_ingot, so the helper fits that recipe.
    // The closing tick makes the service act on the new date: with 61 s elapsed of 60 the
    // execution finishes right here.
    void StartedAgo(const std::string& id, double elapsed) {
        Resources().AddResource("iron_ore", 10);
        meltingService->TryStartExecution(id);
        auto entry = meltingService->GetInProgressSlotData(id);
        ASSERT_NE(entry, nullptr);
        entry->SetStartDateInSeconds(Now() - elapsed);
        meltingService->Tick();
    }

    Tests::FrameLoop loop;
    std::shared_ptr<Game::Items::Configs::ItemsDatabase> items =
        std::make_shared<Game::Items::Configs::ItemsDatabase>();
    WindowTests::StubWindowService windows;
    std::shared_ptr<WindowTests::RecordingCommands> commands = std::make_shared<WindowTests::RecordingCommands>();
    std::shared_ptr<WindowTests::HeldAds> ads = std::make_shared<WindowTests::HeldAds>();
    std::shared_ptr<WindowTests::RecordingHaptics> haptics = std::make_shared<WindowTests::RecordingHaptics>();
    engine::GameObject* root = nullptr;
    // A component of root, so it is usable from Open until Close and not after.
    RecipeExecutionWindowView* view = nullptr;
    std::shared_ptr<RecipeExecutionWindowModel> model;
    std::shared_ptr<RecipeExecutionWindowPresenter> presenter;
};

// Prices 0, 0, 300, 600 with a 25 % slot discount: the third slot offers 225, then the
// fourth 450; past the list the last price is asked without discount.
TEST_F(RecipeWindowTest, SlotPricesTakeTheDiscountUntilTheListEnds) {
    Buy("workshop");
    Open(RecipeExecutionType::Melting);
    EXPECT_TRUE(Active(Slot(0).freeView.Get()));
    EXPECT_TRUE(Active(Slot(1).freeView.Get()));
    auto* add = Slot(2).lockedView->addSlotButton.Get();
    EXPECT_TRUE(Active(Slot(2).lockedView.Get()));
    EXPECT_TRUE(Active(add));
    EXPECT_EQ(TextOf(add->costLabel.Get()), "ADD225");
    EXPECT_FALSE(Active(Slot(3).lockedView->addSlotButton.Get())) << "only the first locked slot offers itself";

    // Covers the next three purchases and 600 more. What is left at the end proves the prices: a
    // discount on the third purchase would charge 450 and leave 750 instead of 600.
    talents->wallet->AddCoins(225 + 450 + 600 + 600);
    presenter->AddSlotButtonListener();
    EXPECT_EQ(Profile()->GetRecipeExecutionOpenedSlotsCount(RecipeExecutionType::Melting), 3);
    EXPECT_TRUE(Active(Slot(2).freeView.Get()));
    EXPECT_EQ(TextOf(Slot(3).lockedView->addSlotButton->costLabel.Get()), "ADD450");

    presenter->AddSlotButtonListener();
    EXPECT_EQ(TextOf(Slot(4).lockedView->addSlotButton->costLabel.Get()), "ADD600") << "the last price, no discount";
    presenter->AddSlotButtonListener();
    EXPECT_EQ(talents->wallet->GetCoinsCount(), 600);
    // Two free slots and three bought ones make 5 of the maximum of 6.
    EXPECT_EQ(TextOf(view->MeltingView()->SlotsHandler->statesWidget->statesLabel.Get()), "PLACEMENTS 5/6");
}

TEST_F(RecipeWindowTest, AnAddSlotClickWithoutTheCoinsOrWithoutPricesOpensNothing) {
    Open(RecipeExecutionType::Melting);
    // No discount talent is bought here, so the third slot costs the full 300 and 299 is one coin
    // short.
    talents->wallet->AddCoins(299);
    presenter->AddSlotButtonListener();
    EXPECT_EQ(Profile()->GetRecipeExecutionOpenedSlotsCount(RecipeExecutionType::Melting), 2);
    EXPECT_EQ(talents->wallet->GetCoinsCount(), 299);

    // No prices at all: there is no slot to sell, not a free one.
    melting->newRecipeSlotCosts.clear();
    presenter->AddSlotButtonListener();
    EXPECT_EQ(Profile()->GetRecipeExecutionOpenedSlotsCount(RecipeExecutionType::Melting), 2);
}

// 45 s left inside the 30–60 s video range: the video skips for nothing once watched.
TEST_F(RecipeWindowTest, ASkipInsideTheVideoRangeShowsTheVideoAndSkipsWhenWatched) {
    Open(RecipeExecutionType::Melting);
    StartedAgo("iron_ingot", 15);
    auto* busy = Slot(0).inProgressView.Get();
    ASSERT_EQ(Slot(0).CurrentRecipeId(), std::optional<std::string>("iron_ingot"));
    EXPECT_TRUE(Active(busy->getAllButtonWithRewarded.Get()));
    EXPECT_FALSE(Active(busy->getAllButtonHardLabel.Get()));

    presenter->GetRecipeFromProgressButtonListener("iron_ingot");
    ASSERT_EQ(ads->placements, std::vector<std::string>{"skip_melt"});
    ads->Answer(false);
    EXPECT_NE(meltingService->GetInProgressSlotData("iron_ingot"), nullptr) << "not watched: nothing changes";
    presenter->GetRecipeFromProgressButtonListener("iron_ingot");
    ads->Answer(true);
    // A skip finishes the execution and does not cancel it: the entry goes and its ingot arrives.
    // It is one ingot because no double-chance talent is bought.
    EXPECT_EQ(meltingService->GetInProgressSlotData("iron_ingot"), nullptr);
    EXPECT_EQ(Count("iron_ingot"), 1);
}

// 200 s left at 60 s per unit: the label asks 4 and a click takes 4; without them the
// shop opens and nothing is taken.
TEST_F(RecipeWindowTest, AHardSkipChargesTheRoundedUpCostOrOpensTheShop) {
    // The 60 s recipe gives way to one of 300 s, so that 100 s elapsed leave 200 s, far above the
    // 60 s where the video range ends. It keeps the first place in the list and its ten iron_ore,
    // which StartedAgo supplies.
    melting->recipes[0] = Recipe("iron_ingot", {{"iron_ore", 10}}, 300);
    Open(RecipeExecutionType::Melting);
    StartedAgo("iron_ingot", 100);
    auto* busy = Slot(0).inProgressView.Get();
    EXPECT_EQ(TextOf(busy->getAllButtonHardLabel.Get()), "SKIP4");
    EXPECT_TRUE(Active(busy->getAllButtonHardLabel.Get()));
    EXPECT_FALSE(Active(busy->getAllButtonWithRewarded.Get()));

    presenter->GetRecipeFromProgressButtonListener("iron_ingot");
    EXPECT_TRUE(commands->WasAskedFor<Meta::Shop::Commands::ShowShopWindowForcedCommand>());
    EXPECT_NE(meltingService->GetInProgressSlotData("iron_ingot"), nullptr);

    // With 5 in hand a charge of 4 leaves 1; rounding 200 / 60 down would charge 3 and leave 2.
    talents->wallet->AddHard(5);
    presenter->GetRecipeFromProgressButtonListener("iron_ingot");
    EXPECT_EQ(talents->wallet->GetHardCount(), 1);
    EXPECT_EQ(meltingService->GetInProgressSlotData("iron_ingot"), nullptr);
    EXPECT_TRUE(ads->placements.empty());
}

// A skip click for a slot whose entry already went (finished in between) does nothing.
TEST_F(RecipeWindowTest, SkippingASlotWhoseEntryIsGoneDoesNothing) {
    Open(RecipeExecutionType::Melting);
    // Enough hard is at hand, so an unchanged balance means that no charge was made, not that one
    // failed for lack of funds.
    talents->wallet->AddHard(10);
    presenter->GetRecipeFromProgressButtonListener("iron_ingot");
    presenter->GetRecipeFromProgressButtonListener("");
    EXPECT_EQ(talents->wallet->GetHardCount(), 10);
    EXPECT_TRUE(ads->placements.empty());
    EXPECT_TRUE(commands->asked.empty());
}

// The last execution ending while the window is open frees its slot with one success
// haptic and lights the tab's indicator, also for the tab shown.
TEST_F(RecipeWindowTest, TheLastExecutionEndingFreesTheSlotOnceAndLightsTheIndicator) {
    Open(RecipeExecutionType::Melting);
    StartedAgo("iron_ingot", 0);
    EXPECT_FALSE(view->featureTabs->meltingIndicator->ActiveSelf());
    // 61 s against a 60 s recipe puts the end one second in the past, so the next tick finishes
    // it.
    meltingService->GetInProgressSlotData("iron_ingot")->SetStartDateInSeconds(Now() - 61);
    meltingService->Tick();
    // Nothing is left to finish on the second melting tick or on the crafting one. A repeated
    // notification would show as a second Success in the recorded presets.
    meltingService->Tick();
    craftingService->Tick();
    EXPECT_FALSE(Slot(0).CurrentRecipeId());
    EXPECT_TRUE(Active(Slot(0).freeView.Get()));
    EXPECT_EQ(haptics->presets, std::vector<sdk::HapticPreset>{sdk::HapticPreset::Success});
    EXPECT_TRUE(view->featureTabs->meltingIndicator->ActiveSelf());
}

// Opened on the crafting tab (as the inventory's crafting tab does): crafting shows, its
// indicator is cleared, melting's pending one stays lit.
TEST_F(RecipeWindowTest, OpeningOnTheCraftingTabClearsOnlyItsIndicator) {
    // The execution ends before the window exists, so its indicator is already pending when the
    // window opens.
    StartedAgo("iron_ingot", 61);
    ASSERT_TRUE(meltingService->NeedShowIndicator());
    Open(RecipeExecutionType::Crafting);
    EXPECT_TRUE(view->CraftingView()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(view->MeltingView()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(craftingService->NeedShowIndicator());
    EXPECT_TRUE(meltingService->NeedShowIndicator());
    EXPECT_TRUE(view->featureTabs->meltingIndicator->ActiveSelf());
    EXPECT_FALSE(view->featureTabs->craftingIndicator->ActiveSelf());

    // Showing a tab clears the pending flag in its service and the light on the tab together.
    presenter->OnTabClick(RecipeExecutionType::Melting);
    EXPECT_FALSE(meltingService->NeedShowIndicator());
    EXPECT_FALSE(view->featureTabs->meltingIndicator->ActiveSelf());
    EXPECT_TRUE(view->MeltingView()->GetGameObject()->ActiveSelf());
}

// Each card shows the ingredient layout of its number of lines, with discounted amounts;
// a locked card shows its price; opening it pays, reports and shows it open.
TEST_F(RecipeWindowTest, RecipeCardsShowTheirLayoutPriceAndOpenForCoins) {
    Buy("thrift");
    Open(RecipeExecutionType::Melting);
    const auto& cards = view->MeltingView()->RecipesHandlerView->recipeViews;
    ASSERT_EQ(cards.size(), 4u);
    // A card holds several layouts, of which the unused ones are inactive. The result lists the
    // sizes of the active ones, so {3} means that a single layout is shown and that it has three
    // places.
    const auto layoutsShown = [](const Meta::RecipeExecution::View::RecipeView& card) {
        std::vector<std::size_t> shown;
        for (const auto& layout : card.OpenedView()->recipeItems)
            if (layout->GetGameObject()->ActiveSelf()) shown.push_back(layout->ViewsCount());
        return shown;
    };
    EXPECT_EQ(layoutsShown(*cards[0].Get()), std::vector<std::size_t>{1});
    // The alloy names iron_ore on two of its lines, and these are not merged: 5, 1 and 5 need
    // three places, not two.
    EXPECT_EQ(layoutsShown(*cards[2].Get()), std::vector<std::size_t>{3}) << "alloy has three lines";
    EXPECT_EQ(TextOf(cards[0]->OpenedView()->recipeItems[0]->views[0]->ingredientCountLabel.Get()), "9")
        << "10 less floor(1.5)";
    auto* gold = cards[3].Get();
    EXPECT_EQ(gold->Id(), "gold_ingot");
    EXPECT_TRUE(Active(gold->LockedView()));
    EXPECT_FALSE(Active(gold->OpenedView()));
    // 3000 coins are shown shortened as 3K and 120 seconds as 02:00. The duration label is filled
    // in even while the opened part of the card is hidden.
    EXPECT_EQ(TextOf(gold->LockedView()->CoinsLabel()), "ADD3K");
    EXPECT_EQ(TextOf(gold->OpenedView()->durationLabel.Get()), "02:00");

    presenter->OpenRecipeButtonListener("gold_ingot");
    EXPECT_TRUE(Active(gold->LockedView())) << "no coins: nothing opens";
    // Exactly the price, so a balance of 0 shows that the recipe was charged once and in full.
    talents->wallet->AddCoins(3000);
    presenter->OpenRecipeButtonListener("gold_ingot");
    EXPECT_EQ(talents->wallet->GetCoinsCount(), 0);
    EXPECT_TRUE(Active(gold->OpenedView()));
    ASSERT_FALSE(talents->questReports.empty());
    EXPECT_EQ(talents->questReports.back(),
              std::make_tuple(Meta::Quests::QuestType::OpenRecipe, 1.f, std::string("gold_ingot")));
}

// A start click queues through the service; the busy slots are sorted shortest first,
// views following their entries.
TEST_F(RecipeWindowTest, StartsFillFreeSlotsAndTabSwitchesSortThemByTimeLeft) {
    Open(RecipeExecutionType::Melting);
    // Ten of each pay for exactly one iron_ingot (10 iron_ore) and one glass (10 silicon).
    Resources().AddResource("iron_ore", 10);
    Resources().AddResource("silicon", 10);
    presenter->StartRecipeExecutionButtonListener("iron_ingot");
    presenter->StartRecipeExecutionButtonListener("glass");
    EXPECT_EQ(Slot(0).CurrentRecipeId(), std::optional<std::string>("iron_ingot"));
    EXPECT_EQ(Slot(1).CurrentRecipeId(), std::optional<std::string>("glass"));
    presenter->StartRecipeExecutionButtonListener("alloy");
    EXPECT_FALSE(Slot(2).CurrentRecipeId()) << "the third slot is locked";

    // A click on the tab already shown sorts too. The entries change places in the profile and the
    // slot views follow on screen: glass stays in Slot(1), but that view moves to sibling index 0.
    presenter->OnTabClick(RecipeExecutionType::Melting);
    const auto& entries = Profile()->GetRecipeExecutionRecipesInProgress(RecipeExecutionType::Melting);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->RecipeId(), "glass") << "30 s before 60 s";
    EXPECT_EQ(Slot(1).GetGameObject()->GetTransform()->GetSiblingIndex(), 0);
    EXPECT_EQ(Slot(0).GetGameObject()->GetTransform()->GetSiblingIndex(), 1);
}

}  // namespace
