#pragma once

#include "Ecs/IEcsInjectable.h"
#include "Game/Planet/Configs/PlanetConfig.h"
#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <memory>
#include <string>

namespace Game::Planet::Providers {

/// The configuration of the planet of this run: the profile's planet to load, looked up
/// once when the "Game" scene starts. Later changes of the profile do not move it.
class PlanetConfigProvider : public di::IInitializable, public ::Ecs::IEcsInjectable {
public:
    using Interfaces = di::Interfaces<::Ecs::IEcsInjectable>;
    using Inject = di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                            std::shared_ptr<Configs::PlanetsDataBase>>;

    PlanetConfigProvider(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> userProfile,
                         std::shared_ptr<Configs::PlanetsDataBase> planetsDatabase);

    void Initialize() override { InitializeData(); }
    /// Looks the profile's planet to load up; null (after the database's error log) when
    /// the database lacks it or no planet is chosen yet.
    void InitializeData();

    const std::shared_ptr<const Configs::PlanetConfig>& CurrentConfig() const { return _currentConfig; }
    /// The id the profile asks for, known to the database or not ("" when none).
    std::string RequestedPlanetId() const;

private:
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _userProfile;
    std::shared_ptr<Configs::PlanetsDataBase> _planetsDatabase;
    std::shared_ptr<const Configs::PlanetConfig> _currentConfig;
};

}  // namespace Game::Planet::Providers
