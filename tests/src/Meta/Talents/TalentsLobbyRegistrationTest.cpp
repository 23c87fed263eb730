/*
 * Runs the lobby registration against a lobby service and a small talents world. Registering gives
 * the lobby a window and a badge for the talents feature; afterwards a resource change travels
 * through the talents service and the registration to the lobby's badge report. The badge
 * subscription is made before the registration is initialized, because that step already sends the
 * first report.
 */
#include "Meta/Talents/Services/TalentsLobbyRegistration.h"

#include "Meta/Lobby/Services/LobbyService.h"
#include "tests/src/Meta/Lobby/LobbyTestWindowService.h"
#include "tests/src/Meta/Talents/TalentsWorld.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace TalentsTests;
using Meta::LockButton::FeatureType;

TEST(TalentsLobbyRegistration, TheWindowAndTheBadgeJoinTheLobby) {
    Tests::FrameLoop loop;
    auto tree = std::make_shared<TalentTreeData>();
    tree->startNode = Node("base_talent", {Level(0)});
    tree->droneTalents = {Node("fuel", {Level(0, {{"gear", 5}})}, {"base_talent"})};
    tree->SetupAllTalentsList();
    TalentsWorld talents(tree);
    talents.world.profile->TryAddTalent("base_talent");
    talents.talents->Initialize();
    auto windows = std::make_shared<LobbyTests::LobbyTestWindowService>();
    auto lobby = std::make_shared<Meta::Lobby::Services::LobbyService>(windows);
    Meta::Talents::Services::TalentsLobbyRegistration registration(lobby, talents.commands, talents.talents);
    std::vector<FeatureType> refreshed;
    auto heard = lobby->OnFeatureBadgeChanged().Subscribe([&](FeatureType type) { refreshed.push_back(type); });
    registration.Initialize();
    EXPECT_EQ(refreshed, std::vector<FeatureType>{FeatureType::Talents}) << "drawn once it has a source";
    refreshed.clear();

    EXPECT_TRUE(lobby->HasFeatureWindow(FeatureType::Talents));
    auto opening = lobby->ShowFeatureWindow(FeatureType::Talents);
    EXPECT_TRUE(opening.IsCompleted()) << "a scene without the window's command opens nothing";
    EXPECT_FALSE(lobby->IsFeatureBadgeShown(FeatureType::Talents));

    // The fuel level costs 5 gears and no coins, and its prerequisite is in the profile, so this
    // single change makes it purchasable and turns the badge on.
    talents.resources->AddResource("gear", 5);
    EXPECT_TRUE(lobby->IsFeatureBadgeShown(FeatureType::Talents));
    ASSERT_FALSE(refreshed.empty());
    EXPECT_EQ(refreshed.back(), FeatureType::Talents);

    registration.Dispose();
    refreshed.clear();
    // The talents service is still running here, so the silence comes from the registration's own
    // Dispose.
    talents.resources->AddResource("gear", 1);
    EXPECT_TRUE(refreshed.empty()) << "no reports after the scene ends";
    talents.talents->Dispose();
}

}  // namespace
