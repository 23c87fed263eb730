/*
 * Passes quest rewards on to the lobby services that can grant them. Initialize registers this
 * object with QuestRewardService, which from then on calls the four grant methods, and Dispose
 * withdraws it. Nothing is stored or counted here; each grant is a single forwarded call.
 */
#include "Meta/Quests/Services/LobbyQuestRewardReceiver.h"

#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Meta/Chests/Services/ChestService.h"
#include "Meta/Quests/Services/QuestRewardService.h"
#include "Meta/Shuttles/Providers/ShuttlesProvider.h"
#include "Meta/Trophies/Services/TrophyService.h"

#include <stdexcept>
#include <utility>

namespace Meta::Quests::Services {

LobbyQuestRewardReceiver::LobbyQuestRewardReceiver(
    std::shared_ptr<QuestRewardService> rewards, std::shared_ptr<Chests::Services::ChestService> chests,
    std::shared_ptr<Shuttles::Providers::ShuttlesProvider> shuttles,
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources,
    std::shared_ptr<Trophies::Services::TrophyService> trophies)
    : _rewards(std::move(rewards)), _chests(std::move(chests)), _shuttles(std::move(shuttles)),
      _resources(std::move(resources)), _trophies(std::move(trophies)) {
    // All five are required, so the grant methods can use them without checking.
    if (!_rewards || !_chests || !_shuttles || !_resources || !_trophies)
        throw std::invalid_argument(
            "LobbyQuestRewardReceiver needs the rewards, chests, shuttles, resources and trophies");
}

// Registers a weak pointer, so the reward service does not keep the lobby's receiver alive. The
// object must already be owned by a shared_ptr; otherwise weak_from_this gives an empty pointer
// and the service sees no receiver.
void LobbyQuestRewardReceiver::Initialize() { _rewards->SetReceiver(weak_from_this()); }

// Passes itself so that only its own registration is dropped; if another receiver has registered
// since, that one stays.
void LobbyQuestRewardReceiver::Dispose() { _rewards->ResetReceiver(this); }

void LobbyQuestRewardReceiver::CreateChest(const std::string& chestId) { _chests->Create(chestId); }

void LobbyQuestRewardReceiver::AddShuttle(int32_t stars) { _shuttles->AddShuttle(stars); }

void LobbyQuestRewardReceiver::AddResource(const std::string& itemId, double amount) {
    _resources->AddResource(itemId, amount);
}

void LobbyQuestRewardReceiver::AddTrophyExperience(int32_t experience) { _trophies->AddExperience(experience); }

}  // namespace Meta::Quests::Services
