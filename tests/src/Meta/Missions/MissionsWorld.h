/*
 * Builds the quest and missions services by hand over one shared profile, so a test can drive them
 * without the application. The constructor wires the object graph from the bottom up, and each
 * service receives shared pointers to the ones built before it. Nothing is initialized at that
 * point: a test that needs progress reports to travel between services calls Start, while one that
 * calls a service directly can leave it out. The profile, the wallet and the recorders are public
 * members, so tests read results straight from them.
 */
#pragma once

#include "Analytics/Services/GameAnalytics.h"
#include "Analytics/Services/RecordingAnalyticsService.h"
#include "GameTime/Services/TimeService.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/IdleResourceMining/Configs/IdleResourceMiningDatabase.h"
#include "Meta/Missions/Services/BaseMissionsService.h"
#include "Meta/Missions/Services/TemporaryMissionsLauncher.h"
#include "Meta/Missions/Services/TemporaryMissionsService.h"
#include "Meta/Quests/Configs/MissionsConfig.h"
#include "Meta/Quests/Services/IQuestRewardReceiver.h"
#include "Meta/Quests/Services/QuestBlockerComparer.h"
#include "Meta/Quests/Services/QuestDataFactory.h"
#include "Meta/Quests/Services/QuestProgressService.h"
#include "Meta/Quests/Services/QuestRewardService.h"
#include "Meta/Quests/Services/QuestTypeToGoalComparer.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "Meta/Quests/Validators/QuestTargetValidatorFactory.h"
#include "tests/src/Infrastructure/UserProfile/ProfileWorld.h"

#include <memory>
#include <string>
#include <vector>

namespace MissionsTests {

/// A scene's side of the rewards, writing down what it is asked to grant.
class RecordingRewardReceiver final : public Meta::Quests::Services::IQuestRewardReceiver {
public:
    void CreateChest(const std::string& chestId) override { grants.push_back("chest " + chestId); }
    void AddShuttle(int32_t stars) override { grants.push_back("shuttle " + std::to_string(stars)); }
    void AddResource(const std::string& itemId, double amount) override {
        // The cast drops the fraction, so an amount of 2.9 is written as 2; a test that cares
        // about fractions can't see them here.
        grants.push_back("resource " + itemId + " " + std::to_string(static_cast<int>(amount)));
    }
    void AddTrophyExperience(int32_t experience) override {
        grants.push_back("experience " + std::to_string(experience));
    }
    std::vector<std::string> grants;
};

/// Every quest and missions service over a fresh profile, composed as the quests installer
/// does; the statistics events are recorded and draws come from a fixed sequence.
struct MissionsWorld {
    // Members with default initializers, such as the profile, the receiver and the statistics,
    // already exist when this body runs. The order of the lines below matters, because a shared
    // pointer passed on before its own line would be copied while still null.
    explicit MissionsWorld(std::shared_ptr<Meta::Quests::Configs::MissionsConfig> config)
        : missions(std::move(config)) {
        using namespace Meta::Quests::Services;
        idleMining = std::make_shared<Meta::IdleResourceMining::Configs::IdleResourceMiningDatabase>();
        wallet = std::make_shared<Meta::Data::Providers::PlayerCurrencyProvider>(profile);
        quests = std::make_shared<QuestsWrapper>(profile, wallet);
        goals = std::make_shared<QuestTypeToGoalComparer>();
        blockers = std::make_shared<QuestBlockerComparer>(profile, idleMining);
        factory = std::make_shared<QuestDataFactory>(missions, profile, idleMining);
        // A constant draw makes the amounts that the factory picks repeatable between runs. It
        // covers the factory only; the temporary missions service has a random source of its own.
        factory->SetRandomSource([] { return 0.5; });
        progress = std::make_shared<QuestProgressService>(
            std::make_shared<Meta::Quests::Validators::QuestTargetValidatorFactory>());
        rewards = std::make_shared<QuestRewardService>(wallet);
        // The same receiver stays reachable as a member, so a test can read its grants after a
        // claim.
        rewards->SetReceiver(receiver);
        analytics = std::make_shared<Analytics::Services::GameAnalytics>(profile, statistics);
        baseMissions = std::make_shared<Meta::Missions::Services::BaseMissionsService>(
            profile, missions, rewards, goals, blockers, factory, progress, quests, analytics);
        // The time service is handed over without being kept in a member. A test that wants to
        // control time replaces the clock on the missions service instead.
        temporaryMissions = std::make_shared<Meta::Missions::Services::TemporaryMissionsService>(
            profile, missions, rewards, goals, std::make_shared<GameTime::Services::TimeService>(), blockers, factory,
            progress, quests, analytics);
        // Comes last because it takes both missions services as well as the quests wrapper.
        launcher = std::make_shared<Meta::Missions::Services::TemporaryMissionsLauncher>(missions, quests, baseMissions,
                                                                                         temporaryMissions, profile);
    }
    /// Listening starts, in the installer's order.
    void Start() {
        wallet->Initialize();
        temporaryMissions->Initialize();
        launcher->Initialize();
        baseMissions->Initialize();
        quests->Initialize();
    }
    // Undoes Start in exactly the reverse order. It also runs for worlds whose Start was never
    // called, so each Dispose here has to cope with a service that was not initialized.
    ~MissionsWorld() {
        quests->Dispose();
        baseMissions->Dispose();
        launcher->Dispose();
        temporaryMissions->Dispose();
        wallet->Dispose();
    }

    // Must stay above the profile: members are initialized in declaration order, and the next line
    // reads from this one.
    ProfileTests::ProfileWorld world;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile = world.profile;
    std::shared_ptr<Meta::Quests::Configs::MissionsConfig> missions;
    std::shared_ptr<Meta::IdleResourceMining::Configs::IdleResourceMiningDatabase> idleMining;
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet;
    std::shared_ptr<Meta::Quests::Services::QuestsWrapper> quests;
    std::shared_ptr<Meta::Quests::Services::QuestTypeToGoalComparer> goals;
    std::shared_ptr<Meta::Quests::Services::QuestBlockerComparer> blockers;
    std::shared_ptr<Meta::Quests::Services::QuestDataFactory> factory;
    std::shared_ptr<Meta::Quests::Services::QuestProgressService> progress;
    std::shared_ptr<RecordingRewardReceiver> receiver = std::make_shared<RecordingRewardReceiver>();
    std::shared_ptr<Meta::Quests::Services::QuestRewardService> rewards;
    std::shared_ptr<Analytics::Services::RecordingAnalyticsService> statistics =
        std::make_shared<Analytics::Services::RecordingAnalyticsService>();
    std::shared_ptr<Analytics::Services::GameAnalytics> analytics;
    std::shared_ptr<Meta::Missions::Services::BaseMissionsService> baseMissions;
    std::shared_ptr<Meta::Missions::Services::TemporaryMissionsService> temporaryMissions;
    std::shared_ptr<Meta::Missions::Services::TemporaryMissionsLauncher> launcher;
};

}  // namespace MissionsTests
