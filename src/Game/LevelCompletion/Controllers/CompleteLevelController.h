#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Ecs/IEcsInjectable.h"
#include "Game/LevelCompletion/LevelResult.h"
#include "platform/di/All.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Interfaces.h"
#include "platform/tasks/CancellationSource.h"
#include "platform/tasks/Task.h"

namespace Analytics::Services {
class IGameAnalytics;
}  // namespace Analytics::Services
namespace Game::Planet::Configs {
class PlanetsDataBase;
}  // namespace Game::Planet::Configs
namespace Infrastructure::Commands {
class ICommandsService;
}  // namespace Infrastructure::Commands
namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}  // namespace Infrastructure::UserProfile
namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}  // namespace Meta::Data::Providers
namespace Meta::Modules::Services {
class IModulesService;
}  // namespace Meta::Modules::Services
namespace Meta::Trophies::Services {
class TrophyService;
}  // namespace Meta::Trophies::Services
namespace SaveSystem {
class DataIntegration;
}  // namespace SaveSystem

namespace Game::LevelCompletion::Controllers {

/// The run scene's end-of-run operations on the player's profile, and the flag that
/// the core's explosion has begun. Its cancellation ends with the scene, so the waits
/// it and the core's destruction run never outlive the run.
class CompleteLevelController final : public ::Ecs::IEcsInjectable, public di::IDisposable {
public:
    using Interfaces = di::Interfaces<::Ecs::IEcsInjectable>;
    using Inject =
        di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                 di::All<Meta::Modules::Services::IModulesService>, std::shared_ptr<Planet::Configs::PlanetsDataBase>,
                 std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider>,
                 std::shared_ptr<Meta::Trophies::Services::TrophyService>,
                 std::shared_ptr<Infrastructure::Commands::ICommandsService>,
                 std::shared_ptr<Analytics::Services::IGameAnalytics>, std::shared_ptr<SaveSystem::DataIntegration>>;

    CompleteLevelController(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> userProfile,
                            std::vector<std::shared_ptr<Meta::Modules::Services::IModulesService>> modulesService,
                            std::shared_ptr<const Planet::Configs::PlanetsDataBase> dataBase,
                            std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> playerCurrencyProvider,
                            std::shared_ptr<Meta::Trophies::Services::TrophyService> trophyService,
                            std::shared_ptr<Infrastructure::Commands::ICommandsService> commandsService,
                            std::shared_ptr<Analytics::Services::IGameAnalytics> gameAnalytics,
                            std::shared_ptr<SaveSystem::DataIntegration> saves = nullptr);

    void UpdateCompleteLevelResult(LevelResult result);
    /// Reports the planet, adds the buffered and the planet's experience, marks the
    /// planet completed and grants its rewards (at every destruction).
    void CompleteCurrentPlanet();
    void IncreaseOutOfFuelCount();
    void IncreaseReachMaxCapacityCount();
    void IncreasePlanetSessionCount();
    /// "planet_complete" the first time a planet is destroyed, "planet_destroyed" after.
    void SendAnalytics(const std::string& planetId);
    /// Writes the whole profile (off the frame) once the run's result and rewards are in
    /// it, so a crash afterwards loses nothing of the run. Without saves (tests) nothing.
    void SaveProgress();
    /// Waits `delay` seconds of scaled time, then opens the result screen without
    /// waiting for it. Ends cancelled when the scene goes first.
    tasks::Task<> ShowResultScreenWindow(float delay);

    void SetCoreStartExplosion() { _isCoreStartExplosion = true; }
    bool IsCoreStartExplosion() const { return _isCoreStartExplosion; }

    /// Cancelled when the run scene ends.
    tasks::CancellationToken SceneToken() const { return _sceneCancellation.Token(); }
    void Dispose() override { _sceneCancellation.Cancel(); }

private:
    std::string PlanetIdToLoad() const;

    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _userProfile;
    std::vector<std::shared_ptr<Meta::Modules::Services::IModulesService>> _modulesService;
    std::shared_ptr<const Planet::Configs::PlanetsDataBase> _dataBase;
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> _playerCurrencyProvider;
    std::shared_ptr<Meta::Trophies::Services::TrophyService> _trophyService;
    std::shared_ptr<Infrastructure::Commands::ICommandsService> _commandsService;
    std::shared_ptr<Analytics::Services::IGameAnalytics> _gameAnalytics;
    // Weak: a run's waits may keep this controller past the end of the application.
    std::weak_ptr<SaveSystem::DataIntegration> _saves;
    bool _isCoreStartExplosion = false;
    tasks::CancellationSource _sceneCancellation;
};

}  // namespace Game::LevelCompletion::Controllers
