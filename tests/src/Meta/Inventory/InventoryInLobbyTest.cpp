/*
 * Runs the composed application on a temporary data folder, loads the lobby scene and opens two
 * windows in it: the inventory through the craft feature, and the crafting window through its
 * command. Opening and hiding are asynchronous, so the test starts an operation and steps the
 * frame loop until it completes. After each opening the lobby's last presenter shows which window
 * is current.
 */
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/Scenes.h"
#include "Meta/Inventory/Presenters/InventoryWindowPresenter.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/LockButton/FeatureType.h"
#include "Meta/RecipeExecution/Commands/ShowRecipeExecutionWindowCommand.h"
#include "Meta/RecipeExecution/Presenters/RecipeExecutionWindowPresenter.h"
#include "packages/windows/IWindowService.h"
#include "platform/engine/Application.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/TempDir.h"

// The crafting window's command is built from these.
#include "Game/Items/Configs/ItemsDatabase.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/RecipeExecution/Configs/CraftingRecipesDatabase.h"
#include "Meta/RecipeExecution/Configs/MeltingRecipesDatabase.h"
#include "Meta/Talents/Services/RecipeTalentsService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Infrastructure::Scenes;

class InventoryInLobby : public ::testing::Test {
protected:
    // The old path is read in the initializer list, before the body replaces it. Compose() comes
    // after the switch, so that files the application reads or writes through this path belong to
    // the temporary folder.
    InventoryInLobby() : _previous(engine::Application::PersistentDataPath()) {
        engine::Application::SetPersistentDataPath(_dir.Path().string());
        project.Compose();
    }
    // The application is shut down before the path is restored; otherwise anything saved during
    // Dispose() would land in the previous folder.
    ~InventoryInLobby() override {
        project.Dispose();
        engine::Application::SetPersistentDataPath(_previous);
    }

    // Members are destroyed in reverse order, so the project goes first, while the temporary
    // folder and the frame loop still exist.
    Tests::FrameLoop loop;
    Tests::TempDir _dir;
    std::string _previous;
    Infrastructure::Composition::ProjectContext project{
        [](di::Container& c) { Infrastructure::Composition::InstallApplication(c); },
        Infrastructure::Composition::GameScenes()};
};

// The craft button's feature opens the inventory from its template with every collaborator
// the container has; the crafting window opens the same way, and the lobby tracks both.
TEST_F(InventoryInLobby, TheCraftFeatureOpensTheInventoryAndTheCraftingWindowOpensToo) {
    ASSERT_TRUE(project.LoadScene(Scenes::Lobby));
    di::Container* lobby = project.SceneContainer(Scenes::Lobby);
    auto lobbyService = lobby->Resolve<Meta::Lobby::Services::LobbyService>();
    ASSERT_TRUE(lobbyService->HasFeatureWindow(Meta::LockButton::FeatureType::Craft));

    auto windows = lobby->Resolve<Windows::IWindowService>();
    // Taken as a baseline, so the check below does not depend on popups the lobby may have opened
    // by itself.
    const auto popups = windows->OpenedPopupsCount();
    auto open = lobbyService->ShowFeatureWindow(Meta::LockButton::FeatureType::Craft);
    loop.StepUntil([&] { return open.IsCompleted(); });
    ASSERT_TRUE(open.IsCompleted());
    try {
        // Rethrows the exception of a failed opening, so its message ends up in the test output
        // instead of a bare failure.
        open.GetResult();
    } catch (const std::exception& e) {
        FAIL() << e.what();
    }
    EXPECT_EQ(windows->OpenedPopupsCount(), popups + 1);
    EXPECT_NE(dynamic_cast<Meta::Inventory::Presenters::InventoryWindowPresenter*>(lobbyService->LastPresenter()),
              nullptr);

    // The inventory is hidden first, so the crafting window does not open on top of it.
    auto hide = lobbyService->TryHidePreviousWindow();
    loop.StepUntil([&] { return hide.IsCompleted(); });
    auto command = lobby->Resolve<Infrastructure::Commands::ICommandsService>()
                       ->GetAsyncCommand<Meta::RecipeExecution::Commands::ShowRecipeExecutionWindowCommand>();
    ASSERT_NE(command, nullptr);
    auto crafting = command->AsyncExecute(Meta::RecipeExecution::RecipeExecutionType::Crafting);
    loop.StepUntil([&] { return crafting.IsCompleted(); });
    ASSERT_TRUE(crafting.IsCompletedSuccessfully());
    // The cast yields null for a presenter of another type. A match shows that a window opened by
    // the command is tracked by the lobby too, not just one opened as a feature.
    auto* presenter =
        dynamic_cast<Meta::RecipeExecution::Presenters::RecipeExecutionWindowPresenter*>(lobbyService->LastPresenter());
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(presenter->CurrentType(), Meta::RecipeExecution::RecipeExecutionType::Crafting);
    project.UnloadScene(Scenes::Lobby);
}

}  // namespace
