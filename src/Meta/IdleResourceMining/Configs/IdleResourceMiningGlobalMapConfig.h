#pragma once

namespace Meta::IdleResourceMining::Configs {

/// Tuning of the mining notifications on the global map.
struct IdleResourceMiningGlobalMapConfig {
    /// The least time between two notifications of one planet.
    double delayInSecondsShowNotificationsToOnePlanet = 0.3;
};

}  // namespace Meta::IdleResourceMining::Configs
