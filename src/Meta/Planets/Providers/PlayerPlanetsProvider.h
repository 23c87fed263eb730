#pragma once

#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}

namespace Meta::Planets::Providers {

/// The meta game's one entry to which planets the player sees, owns and has completed.
/// Every read goes to the profile, so changes made elsewhere are seen at once.
class PlayerPlanetsProvider {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                            std::shared_ptr<Game::Planet::Configs::PlanetsDataBase>>;
    PlayerPlanetsProvider(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                          std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> planetsDataBase);

    /// The profile's lists themselves, not copies.
    std::vector<std::string>& OpenedPlanets();
    std::vector<std::string>& LockedPlanets();

    /// Null, after the database's error log, for an unknown id.
    std::shared_ptr<const Game::Planet::Configs::PlanetConfig> GetConfig(const std::string& planetId) const;
    std::string GetLoadedPlanetId() const;

    /// Raises OnAddLockedPlanet even when the planet was already locked or opened.
    void AddLockedPlanet(const std::string& planetId);
    /// Raises OnOpenPlanet even when the planet was already opened.
    void AddOpenedPlanet(const std::string& planetId);
    /// Raises nothing.
    void RemoveOpenedPlanet(const std::string& planetId);
    /// A destroyed planet is never locked again.
    void AddDestroyedPlanet(const std::string& planetId);
    bool IsPlanetDestroyed(const std::string& planetId) const;

    bool IsOpenedPlanet(const std::string& planetId) const;
    bool IsPlanetLocked(const std::string& planetId) const;
    int32_t GetPlanetSessionCount(const std::string& planetId) const;

    core::Event<std::string>& OnOpenPlanet() { return _onOpenPlanet; }
    core::Event<std::string>& OnAddLockedPlanet() { return _onAddLockedPlanet; }

private:
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> _planetsDataBase;
    core::Event<std::string> _onOpenPlanet;
    core::Event<std::string> _onAddLockedPlanet;
};

}  // namespace Meta::Planets::Providers
