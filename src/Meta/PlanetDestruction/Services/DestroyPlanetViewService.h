#pragma once

#include "Meta/PlanetDestruction/Configs/PlanetDestroyConfig.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Interfaces.h"
#include "platform/tween/Sequence.h"

#include <memory>
#include <optional>
#include <string>

namespace Meta::GlobalMap::Services {
class IGlobalMapService;
}
namespace Infrastructure::Commands {
class ICommandsService;
}
namespace Vibration {
class IVibrationController;
}
namespace Meta::Trophies::Services {
class TrophyService;
}
namespace Meta::Planets::Providers {
class PlayerPlanetsProvider;
}

namespace Meta::PlanetDestruction::Services {

/// Takes a destroyed planet out of the profile and, once the popup closes, fades its view
/// off the map. One destruction at a time: the planet is kept from the start to the fade's end.
class DestroyPlanetViewService final : public di::IDisposable {
public:
    using Interfaces = di::Interfaces<>;
    using Inject =
        di::Args<std::shared_ptr<GlobalMap::Services::IGlobalMapService>, std::shared_ptr<Configs::PlanetDestroyConfig>,
                 std::shared_ptr<Infrastructure::Commands::ICommandsService>,
                 std::shared_ptr<Vibration::IVibrationController>, std::shared_ptr<Trophies::Services::TrophyService>,
                 std::shared_ptr<Planets::Providers::PlayerPlanetsProvider>>;
    DestroyPlanetViewService(std::shared_ptr<GlobalMap::Services::IGlobalMapService> globalMap,
                             std::shared_ptr<Configs::PlanetDestroyConfig> config,
                             std::shared_ptr<Infrastructure::Commands::ICommandsService> commands,
                             std::shared_ptr<Vibration::IVibrationController> vibration,
                             std::shared_ptr<Trophies::Services::TrophyService> trophies,
                             std::shared_ptr<Planets::Providers::PlayerPlanetsProvider> planets);
    ~DestroyPlanetViewService() override;

    /// Trophy experience, then the planet leaves the profile with its idle mining. An empty
    /// id does nothing.
    void TryStartPlanetDestroy(const std::string& planetId);
    /// Fades the remembered planet's map view and removes it at the end.
    void StartPlanetViewDestroy();
    /// Kills a running fade without its end: the view then stays on the map.
    void Dispose() override;

    const std::optional<std::string>& PlanetId() const { return _planetId; }

private:
    std::shared_ptr<GlobalMap::Services::IGlobalMapService> _globalMap;
    std::shared_ptr<Configs::PlanetDestroyConfig> _config;
    std::shared_ptr<Infrastructure::Commands::ICommandsService> _commands;
    std::shared_ptr<Vibration::IVibrationController> _vibration;
    std::shared_ptr<Trophies::Services::TrophyService> _trophies;
    std::shared_ptr<Planets::Providers::PlayerPlanetsProvider> _planets;
    std::optional<std::string> _planetId;
    tween::Sequence _tween;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Meta::PlanetDestruction::Services
