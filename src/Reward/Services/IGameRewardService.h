#pragma once

#include "Meta/Currency/Data/GameResourceType.h"

#include <cstdint>

namespace Reward::Services {

/// Pays currency rewards into the player's wallet.
class IGameRewardService {
public:
    virtual ~IGameRewardService() = default;
    /// Throws std::runtime_error for a type that has no wallet key.
    virtual void GiveReward(Meta::Currency::Data::GameResourceType type, std::int32_t amount) = 0;
    virtual bool CanGive(Meta::Currency::Data::GameResourceType type) const = 0;
};

}  // namespace Reward::Services
