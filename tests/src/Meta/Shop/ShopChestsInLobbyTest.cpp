/*
 * Runs one chest through the whole composed game, from the save data to the lobby badge, the shop
 * window and the chest window. It first puts every chest video on cooldown, so that holding a
 * chest is the only thing that can light the badge. It then creates a chest, opens the shop by
 * command, presses that chest's card and steps frames until the chest window exists. The lobby,
 * chest and profile objects all come from the lobby scene's container, so they share one state.
 */
#include "GameTime/Services/TimeService.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/Scenes.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Chests/Services/ChestService.h"
#include "Meta/Chests/View/ChestWindowView.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Shop/Commands/ShowShopWindowCommand.h"
#include "Meta/Shop/View/ChestCard.h"
#include "Meta/Shop/View/ChestSection.h"
#include "Meta/Shop/View/ShopWindowView.h"
#include "packages/windows/IWindowService.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Infrastructure::Scenes;
using Meta::LockButton::FeatureType;

// The composed lobby, as a player meets it: a held chest lights the shop button's badge and
// opening it in the shop's chest section plays it in the chest window.
TEST(ShopChestsInLobby, AHeldChestLightsTheShopBadgeAndOpensFromTheShopIntoTheChestWindow) {
    Tests::FrameLoop loop;
    Tests::TempDir dir;
    const std::string previous = engine::Application::PersistentDataPath();
    // This has to happen before the project is composed, so that the game works on the temporary
    // folder. The inner block then destroys the project before the old path is put back and before
    // dir goes away.
    engine::Application::SetPersistentDataPath(dir.Path().string());
    {
        Infrastructure::Composition::ProjectContext project{
            [](di::Container& c) { Infrastructure::Composition::InstallApplication(c); },
            Infrastructure::Composition::GameScenes()};
        project.Compose();
        ASSERT_TRUE(project.LoadScene(Scenes::Lobby));
        auto* lobby = project.SceneContainer(Scenes::Lobby);
        auto lobbyService = lobby->Resolve<Meta::Lobby::Services::LobbyService>();
        auto chests = lobby->Resolve<Meta::Chests::Services::ChestService>();
        auto profile = lobby->Resolve<Infrastructure::UserProfile::ExtendedUserProfile>();
        // Every video cooling: only a held chest is free.
        const double now = lobby->Resolve<GameTime::Services::TimeService>()->GetUtcNowTimeInSeconds();
        // An hour of cooldown does not run out during the test, so from here on the badge depends
        // only on held chests.
        for (const auto& chest : chests->GetAllChests())
            profile->MetaData().ChestData().AddRVCooldown(chest->Id, now, 3600);
        EXPECT_FALSE(lobbyService->IsFeatureBadgeShown(FeatureType::Shop));
        const std::string id = chests->GetAllChests().front()->Id;
        chests->Create(id);
        // No frame is stepped after Create, so the badge state has to follow the held chest at
        // once.
        EXPECT_TRUE(lobbyService->IsFeatureBadgeShown(FeatureType::Shop));

        auto open = lobby->Resolve<Infrastructure::Commands::ICommandsService>()
                        ->GetAsyncCommand<Meta::Shop::Commands::ShowShopWindowCommand>()
                        ->AsyncExecute();
        loop.StepUntil([&] { return open.IsCompleted(); });
        auto* shop = engine::GameObject::FindObjectOfType<Meta::Shop::View::ShopWindowView>();
        ASSERT_NE(shop, nullptr);
        ASSERT_NE(shop->ChestSection(), nullptr);
        Meta::Shop::View::ChestCard* card = nullptr;
        for (const auto& handle : shop->ChestSection()->Chests)
            if (handle->Id() == id) card = handle.Get();
        ASSERT_NE(card, nullptr);

        // Subscribed only after the shop is open, so the list holds just the badge changes from
        // the press onwards.
        std::vector<FeatureType> refreshed;
        auto heard = lobbyService->OnFeatureBadgeChanged().Subscribe([&](FeatureType t) { refreshed.push_back(t); });
        card->openButton->button->Press();
        Meta::Chests::View::ChestWindowView* window = nullptr;
        // The predicate stores what it finds, so once stepping ends `window` is either the open
        // view or null, and the assert below tells the two apart.
        loop.StepUntil([&] {
            window = engine::GameObject::FindObjectOfType<Meta::Chests::View::ChestWindowView>();
            return window != nullptr;
        });
        ASSERT_NE(window, nullptr) << "the chest window shows the drop";
        // Opening uses up the one chest created above, and since the videos are still cooling, the
        // badge has to go out again.
        EXPECT_EQ(profile->MetaData().ChestData().GetChests(id), 0);
        EXPECT_FALSE(lobbyService->IsFeatureBadgeShown(FeatureType::Shop));
        EXPECT_FALSE(refreshed.empty()) << "the lobby redrew its badge";
        project.UnloadScene(Scenes::Lobby);
        project.Dispose();
    }
    engine::Application::SetPersistentDataPath(previous);
}

}  // namespace
