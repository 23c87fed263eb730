#pragma once

#include "Meta/Currency/Data/GameResourceType.h"

namespace Game::Planet::Configs {

/// One currency grant of a planet's core destruction.
struct WalletUpdateData {
    Meta::Currency::Data::GameResourceType resourceType = Meta::Currency::Data::GameResourceType::Coins;
    double value = 0.0;
};

}  // namespace Game::Planet::Configs
