#pragma once

#include "Meta/Asteroids/Services/IAsteroidYieldSource.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace Meta::IdleResourceMining::Configs {
class IdleResourceMiningDatabase;
}

namespace Meta::Asteroids::Services {

/// A planet's asteroid yield from its idle mining: the trip length, the yield per trip at
/// the planet's saved mining level (0 when it never mined) and its resource shares.
class IdleMiningAsteroidYieldSource final : public IAsteroidYieldSource {
public:
    using Interfaces = di::Interfaces<IAsteroidYieldSource>;
    using Inject = di::Args<std::shared_ptr<IdleResourceMining::Configs::IdleResourceMiningDatabase>,
                            std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>>;
    IdleMiningAsteroidYieldSource(std::shared_ptr<IdleResourceMining::Configs::IdleResourceMiningDatabase> database,
                                  std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile);

    std::optional<PlanetAsteroidYield> GetYield(const std::string& planetId) const override;

private:
    int32_t SavedMiningLevel(const std::string& planetId) const;

    std::shared_ptr<IdleResourceMining::Configs::IdleResourceMiningDatabase> _database;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
};

}  // namespace Meta::Asteroids::Services
