/*
 * Checks that the missions registration gives the lobby a window and a badge for the feature, and
 * that the badge is on just while some reward waits to be claimed. The popup world supplies real
 * services, while a stub commands service lets the window request end without opening anything.
 * Events from the missions services lead to badge reports, which the test collects until the
 * registration is disposed.
 */
#include "Meta/Missions/Services/MissionsLobbyRegistration.h"

#include "Infrastructure/Commands/ICommandsService.h"
#include "tests/src/Meta/Missions/MissionsPopupWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace MissionsPopupTests;
using Meta::LockButton::FeatureType;

// A scene without commands: the registration only needs to hold it.
class NoCommands final : public Infrastructure::Commands::ICommandsService {
public:
    using ICommandsService::GetAsyncCommand;
    using ICommandsService::GetCommand;
    // Overriding one overload hides the others of that name in the base class, so the using
    // declarations above bring them back into reach. The null result stands for a scene that has
    // no command to offer.
    std::shared_ptr<Infrastructure::Commands::ICommand> GetCommand(
        const Infrastructure::Commands::CommandType<Infrastructure::Commands::ICommand>&) override {
        return nullptr;
    }
    std::shared_ptr<Infrastructure::Commands::IAsyncCommand> GetAsyncCommand(
        const Infrastructure::Commands::CommandType<Infrastructure::Commands::IAsyncCommand>&) override {
        return nullptr;
    }
};

TEST(MissionsLobbyRegistration, TheBadgeShowsWhileARewardCanBeTaken) {
    MissionsPopupWorld world;
    auto commands = std::make_shared<NoCommands>();
    Meta::Missions::Services::MissionsLobbyRegistration registration(world.lobby, commands, world.profile,
                                                                     world.baseMissions, world.temporaryMissions);
    std::vector<FeatureType> refreshed;
    // Listening starts before Initialize, so reports made during setup are collected too and must
    // be cleared before each later check.
    auto heard = world.lobby->OnFeatureBadgeChanged().Subscribe([&](FeatureType type) { refreshed.push_back(type); });
    registration.Initialize();
    EXPECT_TRUE(world.lobby->HasFeatureWindow(FeatureType::Missions));
    EXPECT_TRUE(world.lobby->ShowFeatureWindow(FeatureType::Missions).IsCompleted())
        << "a scene without the popup's command opens nothing";
    EXPECT_FALSE(world.lobby->IsFeatureBadgeShown(FeatureType::Missions));

    refreshed.clear();
    // One report per kind is the least expected, and more are allowed, since starting the missions
    // may raise further updates.
    world.EnableBoth();
    EXPECT_GE(refreshed.size(), 2u) << "enabling each kind redraws the badge";
    for (auto type : refreshed) EXPECT_EQ(type, FeatureType::Missions);
    EXPECT_FALSE(world.lobby->IsFeatureBadgeShown(FeatureType::Missions)) << "nothing reached yet";

    // A base mission at its goal, until it is claimed.
    world.Running(world.profile->BaseMissions(), "b_chest")->SetDoneGoalAmount(2);
    // The amount was written straight into the quest data with no event raised, so the badge state
    // must be worked out when asked for. The target of b_chest is 2.
    EXPECT_TRUE(world.lobby->IsFeatureBadgeShown(FeatureType::Missions));
    refreshed.clear();
    ASSERT_TRUE(world.baseMissions->TryGetReward("b_chest"));
    EXPECT_FALSE(refreshed.empty());
    // The claim frees a place for b_sell, which starts at 0 of 3, so no base reward is waiting.
    EXPECT_FALSE(world.lobby->IsFeatureBadgeShown(FeatureType::Missions));

    // A temporary one at its goal, until its reward is received.
    world.Running(world.profile->TemporaryMissions(), "t_flight")->SetDoneGoalAmount(500);
    EXPECT_TRUE(world.lobby->IsFeatureBadgeShown(FeatureType::Missions));
    refreshed.clear();
    ASSERT_TRUE(world.temporaryMissions->TryGetReward("t_flight"));
    EXPECT_FALSE(refreshed.empty());
    EXPECT_FALSE(world.lobby->IsFeatureBadgeShown(FeatureType::Missions)) << "received stays off";

    registration.Dispose();
    refreshed.clear();
    // Both services are still alive, so raising their events by hand shows that Dispose ended the
    // registration's subscriptions.
    world.baseMissions->OnUpdateQuests().Raise();
    world.temporaryMissions->OnEnableMissions().Raise();
    EXPECT_TRUE(refreshed.empty()) << "no reports after the scene ends";
}

}  // namespace
