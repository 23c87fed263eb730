#pragma once

#include "Meta/Currency/Data/GameResourceType.h"

#include <cstdint>
#include <memory>

namespace engine {
class Prefab;
class Sprite;
}  // namespace engine

namespace Reward::Configs {

/// A currency reward and how it looks when it flies: its icon and the template of one
/// flying icon.
struct RewardConfig {
    Meta::Currency::Data::GameResourceType resourceType = Meta::Currency::Data::GameResourceType::Coins;
    std::int32_t amount = 0;
    std::shared_ptr<engine::Sprite> icon;
    std::shared_ptr<engine::Prefab> flyResourcePrefab;
};

}  // namespace Reward::Configs
