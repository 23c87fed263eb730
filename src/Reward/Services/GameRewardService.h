/*
 * Declares the reward service that writes to the user's wallet, with one map deciding which types
 * it accepts.
 */
#pragma once

#include "Reward/Services/IGameRewardService.h"
#include "platform/di/Args.h"

#include <map>
#include <memory>
#include <string>

namespace userprofile {
class UserProfile;
}

namespace Reward::Services {

/// Rewards in coins and hard currency, under their wallet keys.
class GameRewardService final : public IGameRewardService {
public:
    using Inject = di::Args<std::shared_ptr<userprofile::UserProfile>>;

    explicit GameRewardService(std::shared_ptr<userprofile::UserProfile> userProfile);

    void GiveReward(Meta::Currency::Data::GameResourceType type, std::int32_t amount) override;
    bool CanGive(Meta::Currency::Data::GameResourceType type) const override;

private:
    // Null is accepted at construction; GiveReward throws on it, while CanGive does not look at
    // it.
    std::shared_ptr<userprofile::UserProfile> _userProfile;
    // A type missing from this map cannot be paid.
    std::map<Meta::Currency::Data::GameResourceType, std::string> _resourceMap;
};

}  // namespace Reward::Services
