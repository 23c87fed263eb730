/*
 * Composes the whole application with its real installers and checks the lobby's craft badge
 * against the two recipe services behind it. The lobby scene is loaded, the services are resolved
 * from that scene's container, and resetting the indicators must both raise badge events and clear
 * the badge.
 */
#include "Infrastructure/Composition/GameScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "Infrastructure/Scenes.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/RecipeExecution/Services/CraftingService.h"
#include "Meta/RecipeExecution/Services/MeltingService.h"
#include "platform/engine/Application.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Infrastructure::Scenes;
using Infrastructure::Composition::ProjectContext;
using Meta::LockButton::FeatureType;

// The composed lobby: the craft button's badge is the recipe services' indicator.
TEST(CraftBadgeInLobby, TheCraftBadgeAsksBothRecipeServicesAndHearsTheirChanges) {
    Tests::FrameLoop loop;
    Tests::TempDir dir;
    const std::string previous = engine::Application::PersistentDataPath();
    // The path is static state shared by the whole process. It is put back only after the inner
    // block has destroyed the project, so the project spends its whole life on the temporary
    // directory.
    engine::Application::SetPersistentDataPath(dir.Path().string());
    {
        ProjectContext project{[](di::Container& c) { Infrastructure::Composition::InstallApplication(c); },
                               Infrastructure::Composition::GameScenes()};
        project.Compose();
        ASSERT_TRUE(project.LoadScene(Scenes::Lobby));
        auto* lobby = project.SceneContainer(Scenes::Lobby);
        auto service = lobby->Resolve<Meta::Lobby::Services::LobbyService>();
        auto melting = lobby->Resolve<Meta::RecipeExecution::Services::MeltingService>();
        auto crafting = lobby->Resolve<Meta::RecipeExecution::Services::CraftingService>();
        // Compared with the services' own answers rather than a fixed value, so the check holds
        // whichever indicators a new profile starts with.
        EXPECT_EQ(service->IsFeatureBadgeShown(FeatureType::Craft),
                  melting->NeedShowIndicator() || crafting->NeedShowIndicator());

        // Declared before the subscription because the handler writes to it by reference.
        std::vector<FeatureType> changed;
        auto heard = service->OnFeatureBadgeChanged().Subscribe([&](FeatureType t) { changed.push_back(t); });
        melting->ResetShowIndicators();
        crafting->ResetShowIndicators();
        // One entry for each service's reset, so a lobby that listened to only one of them would
        // leave a single entry.
        EXPECT_EQ(changed, (std::vector<FeatureType>{FeatureType::Craft, FeatureType::Craft}));
        EXPECT_FALSE(service->IsFeatureBadgeShown(FeatureType::Craft));
        project.UnloadScene(Scenes::Lobby);
        project.Dispose();
    }
    engine::Application::SetPersistentDataPath(previous);
}

}  // namespace
