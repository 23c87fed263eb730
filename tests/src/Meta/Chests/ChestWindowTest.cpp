/*
 * Opens the chest window over a queue of drops and checks what it plays, what it shows and what it
 * leaves behind on closing. Drops go into the shared context before Open, because the window takes
 * the queue while it is being constructed. From then on the presenter's process opens the chest
 * frame by frame, and the view shows the current drop. Closing stops the process and hands the
 * received modules to the claim provider, from which the reward window is filled. The remaining
 * tests cover the show command and the view's texts and sprites.
 */
#include "Meta/Chests/Commands/ShowChestWindowCommand.h"
#include "Meta/Chests/Models/ChestWindowModel.h"
#include "Meta/Chests/Presenters/ChestWindowPresenter.h"
#include "Meta/Chests/Services/ChestWindowContext.h"
#include "Meta/Chests/View/ChestWindowTemplate.h"
#include "Meta/Chests/View/ChestWindowView.h"
#include "Meta/Modules/Configs/ModuleDataConfig.h"
#include "Meta/RewardsClaim/Commands/ShowRewardClaimWindowCommand.h"
#include "Meta/RewardsClaim/Services/RewardsClaimProvider.h"
#include "UI/Components/Events/CloseWindowButtonEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "tests/src/Meta/RecipeExecution/WindowTestDoubles.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/WindowTestDoubles.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Meta::Chests;
using Data::DropResult;

struct ChestWindowWorld {
    Tests::FrameLoop loop;
    // Passed to the presenter by name, not through a pointer; declared before it, so it is
    // destroyed after it.
    WindowTests::StubWindowService windows;
    std::shared_ptr<WindowTests::RecordingCommands> commands = std::make_shared<WindowTests::RecordingCommands>();
    std::shared_ptr<Services::ChestWindowContext> context = std::make_shared<Services::ChestWindowContext>();
    std::shared_ptr<Meta::RewardsClaim::Services::RewardsClaimProvider> claim =
        std::make_shared<Meta::RewardsClaim::Services::RewardsClaimProvider>();
    // Module drops point to this one config, so its name and category turn up in the window text
    // and on the reward card.
    std::shared_ptr<Meta::Modules::Configs::ModuleDataConfig> drill =
        std::make_shared<Meta::Modules::Configs::ModuleDataConfig>();
    std::shared_ptr<Presenters::ChestWindowPresenter> presenter;
    View::ChestWindowView* view = nullptr;

    ChestWindowWorld() {
        View::ChestWindowTemplate::Register();
        drill->ID = "drill";
        drill->ModuleName = "DRILL";
        drill->category = Meta::Modules::Data::ModuleCategory::Speed;
    }
    static DropResult Soft(int32_t amount) {
        DropResult drop;
        drop.ChestId = "rare_chest";
        drop.contentType = ContentType::Soft;
        drop.SoftCurrency = amount;
        return drop;
    }
    // The level counts from 0, so Module(2) is shown to the player as level 3.
    DropResult Module(int32_t level) const {
        DropResult drop = Soft(0);
        drop.contentType = ContentType::Module;
        drop.ModuleRollData = {drill, level};
        return drop;
    }
    // Builds the window anew and steps frames until construction is done. `view` and `presenter`
    // are null before this call.
    void Open() {
        auto model = std::make_shared<Models::ChestWindowModel>(context, claim);
        auto* object =
            engine::Object::Instantiate(*engine::Resources::Load<engine::Prefab>(View::ChestWindowTemplate::Path));
        view = object->GetComponent<View::ChestWindowView>();
        presenter = std::make_shared<Presenters::ChestWindowPresenter>(model, view, windows, commands);
        auto opening = presenter->ConstructWindow();
        loop.StepUntil([&] { return opening.IsCompleted(); }, 60);
        opening.GetResult();
    }
    void Close() { view->closeWindowButton->closeButton->OnClick().Invoke(); }
};

TEST(ChestWindow, PlaysTheQueueInTurnAndClosingShowsTheModulesReceived) {
    ChestWindowWorld world;
    world.context->Enqueue(ChestWindowWorld::Soft(250));
    world.context->Enqueue(world.Module(2));
    world.context->Enqueue(ChestWindowWorld::Soft(40));
    world.Open();
    EXPECT_TRUE(world.context->Drops().empty()) << "the window takes the queue";
    ASSERT_NE(world.presenter->Process(), nullptr);
    EXPECT_TRUE(world.view->closedChest->ActiveSelf());
    EXPECT_FALSE(world.view->openedChest->ActiveSelf());

    // Stops at the second of three drops, so the sequence is cut off with one drop still unshown.
    world.loop.StepUntil([&] { return world.view->Chest()->Openings() == 2; });
    EXPECT_TRUE(world.view->openedChest->ActiveSelf());
    EXPECT_EQ(world.view->dropText->GetText(), "DRILL LEVEL 3");
    EXPECT_EQ(world.view->openingsText->GetText(), "2/3");

    world.Close();
    // Pressed again at once, with no frame in between, as a quick double click would be.
    world.Close();
    EXPECT_EQ(world.windows.hiddenPopups, 1) << "a second click before the popup is gone closes nothing more";
    EXPECT_EQ(world.presenter->Process(), nullptr);
    world.loop.Step(120);
    EXPECT_EQ(world.view->Chest()->Openings(), 2) << "closing stops the sequence";
    EXPECT_TRUE(world.commands->WasAskedFor<Meta::RewardsClaim::Commands::ShowRewardClaimWindowCommand>());
    // Three drops were queued and two were shown. The single card is the drill; the two soft drops
    // add none.
    ASSERT_EQ(world.claim->ModuleIds().size(), 1u) << "every drop was granted, shown or not; only modules get a card";
    const auto& card = *world.claim->ModuleIds()[0];
    EXPECT_EQ(card.ID, "drill");
    // The card carries the raw level 2, while the window text above reads 3.
    EXPECT_EQ(card.level, 2);
    EXPECT_EQ(card.category, static_cast<int32_t>(Meta::Modules::Data::ModuleCategory::Speed));
}

TEST(ChestWindow, OneDropOpensOnceWithoutACounterAndAnEmptyQueuePlaysNothing) {
    {
        // The inner scope destroys this world before the second one is built, so the two windows
        // do not overlap.
        ChestWindowWorld world;
        world.context->Enqueue(ChestWindowWorld::Soft(250));
        world.Open();
        world.loop.Step(120);
        EXPECT_EQ(world.view->Chest()->Openings(), 1);
        EXPECT_EQ(world.view->dropText->GetText(), "+250");
        // With a single drop the counter stays empty; "1/1" would tell the player nothing.
        EXPECT_EQ(world.view->openingsText->GetText(), "");
        world.Close();
        EXPECT_TRUE(world.claim->ModuleIds().empty()) << "coins show no card";
    }
    ChestWindowWorld world;
    world.Open();
    EXPECT_EQ(world.presenter->Process(), nullptr);
    world.loop.Step(120);
    EXPECT_FALSE(world.view->Chest()->IsOpen());
}

TEST(ChestWindow, ShowCommandOpensAPopupOnlyOverQueuedDrops) {
    ChestWindowWorld world;
    // A recording service replaces the world's stub here, as the test needs the mode of each
    // window shown.
    auto windows = std::make_shared<Tests::RecordingWindowService>();
    Commands::ShowChestWindowCommand show(windows, world.context);
    // No frame is stepped: with an empty queue the command finishes at once and shows nothing.
    show.AsyncExecute().GetResult();
    EXPECT_TRUE(windows->shown.empty());
    world.context->Enqueue(ChestWindowWorld::Soft(1));
    show.AsyncExecute().GetResult();
    ASSERT_EQ(windows->shown.size(), 1u);
    EXPECT_EQ(windows->shown[0], Windows::WindowMode::Popup);
}

// Both functions are static and depend only on the drop, so no window is opened.
TEST(ChestWindowView, DescribesEachContent) {
    ChestWindowWorld world;
    DropResult hard = ChestWindowWorld::Soft(0);
    hard.contentType = ContentType::Hard;
    hard.HardCurrency = 15;
    DropResult shuttle = ChestWindowWorld::Soft(0);
    shuttle.contentType = ContentType::Shuttle;
    shuttle.ShuttleStars = 9;
    DropResult unknown = ChestWindowWorld::Soft(3);
    unknown.contentType = ContentType::Unknown;
    EXPECT_EQ(View::ChestWindowView::DropDescription(hard), "+15");
    EXPECT_EQ(View::ChestWindowView::DropSprite(hard), "ui/hard");
    EXPECT_EQ(View::ChestWindowView::DropDescription(shuttle), "SHUTTLE 9*");
    // The text keeps the true count of 9, while the picture stops at 5.
    EXPECT_EQ(View::ChestWindowView::DropSprite(shuttle), "shuttles/shuttle_5") << "no picture past five stars";
    // The drop holds 3 soft, but an unknown type yields neither text nor sprite: the type decides,
    // not the amounts.
    EXPECT_EQ(View::ChestWindowView::DropDescription(unknown), "");
    EXPECT_EQ(View::ChestWindowView::DropSprite(unknown), "");
}

}  // namespace
