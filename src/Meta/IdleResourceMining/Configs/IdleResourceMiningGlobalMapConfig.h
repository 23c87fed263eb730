#pragma once

#include <memory>

namespace engine {
class Prefab;
}

namespace Meta::IdleResourceMining::Configs {

/// Tuning of the mining notifications on the global map.
struct IdleResourceMiningGlobalMapConfig {
    /// The template the notification pool copies.
    std::shared_ptr<engine::Prefab> notificationViewPrefab;
    /// The least time between two notifications of one planet.
    double delayInSecondsShowNotificationsToOnePlanet = 0.3;

    /// The built-in notification template and the default delay.
    static IdleResourceMiningGlobalMapConfig Default();
};

}  // namespace Meta::IdleResourceMining::Configs
