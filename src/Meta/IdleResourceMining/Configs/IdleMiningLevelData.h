#pragma once

namespace Meta::IdleResourceMining::Configs {

/// One mining level of a planet: what a trip yields and what the level costs.
struct IdleMiningLevelData {
    double resourcesPerTime = 0;
    double coinsCostValue = 0;
};

}  // namespace Meta::IdleResourceMining::Configs
