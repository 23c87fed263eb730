/*
 * Pays rewards into the profile's wallet under keys from a map filled in the constructor. CanGive
 * and GiveReward consult the same map, so they agree on which types can be paid. An unmapped type
 * or a missing profile throws, while a refusal by the wallet is only logged.
 */
#include "Reward/Services/GameRewardService.h"

#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "Utils/EnumTable.h"
#include "packages/userprofile/UserProfile.h"

#include <stdexcept>

namespace Reward::Services {

using Meta::Currency::Data::GameResourceType;

namespace {

// A type without a table name becomes its number, so error texts can still identify it.
std::string NameOf(GameResourceType type) {
    const auto* name = Utils::EnumTable<GameResourceType>::Get().Find(type);
    return name ? std::string(*name) : std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace

GameRewardService::GameRewardService(std::shared_ptr<userprofile::UserProfile> userProfile)
    : _userProfile(std::move(userProfile)) {
    // Hard currency flies as well as coins: both are wallet currencies under their names.
    _resourceMap[GameResourceType::Coins] = NameOf(GameResourceType::Coins);
    // The key is the name in the enum table, so renaming the entry there changes the wallet key.
    _resourceMap[GameResourceType::Hard] = NameOf(GameResourceType::Hard);
}

bool GameRewardService::CanGive(GameResourceType type) const { return _resourceMap.count(type) != 0; }

void GameRewardService::GiveReward(GameResourceType type, std::int32_t amount) {
    const auto found = _resourceMap.find(type);
    if (found == _resourceMap.end())
        throw std::runtime_error("Please, add string resource description for : " + NameOf(type));
    if (!_userProfile) throw std::runtime_error("GameRewardService: no user profile");
    // A refusal returns normally, so the caller carries on as after a payment.
    if (!_userProfile->TryUpdateWallet(found->second, amount))
        GameLogs::GameDebug::LogError<GameLogs::CoreLogs>("Reward of " + std::to_string(amount) + " " + found->second +
                                                          " was refused by the wallet");
}

}  // namespace Reward::Services
