/*
 * Declares the receiver that connects the application-wide QuestRewardService to services living
 * with the lobby. The container builds it from the types in Inject, calls Initialize to register
 * it and Dispose to withdraw it. Between the two, rewards reach it through the
 * IQuestRewardReceiver interface.
 */
#pragma once

#include "Meta/Quests/Services/IQuestRewardReceiver.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace Meta::Chests::Services {
// Forward declarations are enough in this header, because the classes appear only as shared_ptr
// type arguments; the source file includes the full definitions it calls into.
class ChestService;
}
namespace Meta::Shuttles::Providers {
class ShuttlesProvider;
}
namespace Game::Resources::Providers {
class PlayerResourcesProvider;
}
namespace Meta::Trophies::Services {
class TrophyService;
}

namespace Meta::Quests::Services {

class QuestRewardService;

/// The lobby's side of quest rewards: its chests, shuttles, resources and trophy track.
/// Registered with the application's reward service while the lobby lives.
class LobbyQuestRewardReceiver final : public IQuestRewardReceiver,
                                       public di::IInitializable,
                                       public di::IDisposable,
                                       public std::enable_shared_from_this<LobbyQuestRewardReceiver> {
public:
    using Interfaces = di::Interfaces<IQuestRewardReceiver>;
    using Inject = di::Args<std::shared_ptr<QuestRewardService>, std::shared_ptr<Chests::Services::ChestService>,
                            std::shared_ptr<Shuttles::Providers::ShuttlesProvider>,
                            std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider>,
                            std::shared_ptr<Trophies::Services::TrophyService>>;

    // The parameters stand in the same order as the types in Inject; change both together.
    LobbyQuestRewardReceiver(std::shared_ptr<QuestRewardService> rewards,
                             std::shared_ptr<Chests::Services::ChestService> chests,
                             std::shared_ptr<Shuttles::Providers::ShuttlesProvider> shuttles,
                             std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources,
                             std::shared_ptr<Trophies::Services::TrophyService> trophies);

    // Needs a shared_ptr owner, which is why the class derives from enable_shared_from_this.
    void Initialize() override;
    void Dispose() override;

    // Makes one chest per call; a reward of three chests arrives as three calls.
    void CreateChest(const std::string& chestId) override;
    // Adds one shuttle per call; `stars` describes that shuttle and is not a count.
    void AddShuttle(int32_t stars) override;
    // Takes the whole amount in one call, unlike chests and shuttles.
    void AddResource(const std::string& itemId, double amount) override;
    void AddTrophyExperience(int32_t experience) override;

private:
    // A strong reference, while the service holds this object only weakly, so the two do not form
    // an ownership cycle.
    std::shared_ptr<QuestRewardService> _rewards;
    std::shared_ptr<Chests::Services::ChestService> _chests;
    std::shared_ptr<Shuttles::Providers::ShuttlesProvider> _shuttles;
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> _resources;
    std::shared_ptr<Trophies::Services::TrophyService> _trophies;
};

}  // namespace Meta::Quests::Services
