#pragma once

#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "packages/ads/ILevelAnalyticsDataProvider.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace Analytics::Services {

/// The level the statistics events report: the profile's planet to load, by its index
/// in the planets database. Levels are never random.
class LevelAnalyticsDataProvider final : public Ads::ILevelAnalyticsDataProvider {
public:
    using Interfaces = di::Interfaces<Ads::ILevelAnalyticsDataProvider>;
    using Inject = di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                            std::shared_ptr<Game::Planet::Configs::PlanetsDataBase>>;

    LevelAnalyticsDataProvider(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                               std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> planets);

    /// 0 while no planet is set to load.
    int LoadedLevelNumber() override;
    bool RandomLevel() override { return false; }

private:
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> _planets;
};

}  // namespace Analytics::Services
