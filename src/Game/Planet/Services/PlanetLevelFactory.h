#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Ecs/IEcsInjectable.h"
#include "Game/Planet/Data/LevelLayout.h"
#include "Game/Planet/Data/PlanetSpawnCheck.h"
#include "Game/Planet/Services/PlanetUnavailableError.h"
#include "platform/core/Event.h"
#include "platform/di/All.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Interfaces.h"
#include "platform/tasks/CancellationSource.h"

namespace engine {
class Physics2D;
}  // namespace engine

namespace Game::Blocks::Pools {
class BlockPool;
class BlockPoolsInitializer;
}  // namespace Game::Blocks::Pools

namespace Game::Blocks::Providers {
class BlocksConfigsProvider;
}  // namespace Game::Blocks::Providers

namespace Game::Player::Providers {
class PlayerParametersProvider;
}  // namespace Game::Player::Providers

namespace Game::Player::Configs {
class PlayerCreationConfig;
}  // namespace Game::Player::Configs

namespace Game::MotherShip::Configs {
struct MotherShipConfig;
}  // namespace Game::MotherShip::Configs

namespace Game::Planet::View {
class PlanetView;
}  // namespace Game::Planet::View

namespace Game::Planet::Services {

/// Makes the planet object of a level ("levels/<planet id>") in the run scene: reads
/// and checks the baked layout, looks its blocks up, and injects the view before
/// anything can build it. Also owns the token that ends the planet's async work when
/// the scene goes.
class PlanetLevelFactory final : public ::Ecs::IEcsInjectable, public di::IDisposable {
public:
    using Interfaces = di::Interfaces<::Ecs::IEcsInjectable>;
    using Inject = di::Args<
        std::shared_ptr<Blocks::Pools::BlockPool>, std::shared_ptr<Player::Providers::PlayerParametersProvider>,
        std::shared_ptr<Blocks::Providers::BlocksConfigsProvider>,
        std::shared_ptr<Player::Configs::PlayerCreationConfig>, std::shared_ptr<MotherShip::Configs::MotherShipConfig>,
        di::All<Blocks::Pools::BlockPoolsInitializer>, di::All<engine::Physics2D>>;

    PlanetLevelFactory(std::shared_ptr<Blocks::Pools::BlockPool> blockPool,
                       std::shared_ptr<Player::Providers::PlayerParametersProvider> parameters,
                       std::shared_ptr<Blocks::Providers::BlocksConfigsProvider> blocks,
                       std::shared_ptr<Player::Configs::PlayerCreationConfig> playerConfig,
                       std::shared_ptr<MotherShip::Configs::MotherShipConfig> motherShipConfig,
                       std::vector<std::shared_ptr<Blocks::Pools::BlockPoolsInitializer>> poolFill = {},
                       std::vector<std::shared_ptr<engine::Physics2D>> physics = {});

    /// The layout of `planetId`, checked: neighbours, and the ship's start inside the
    /// border. Throws std::runtime_error naming the planet.
    Data::LevelLayout LoadLayout(const std::string& planetId) const;
    /// A new planet object built from `layout`, injected, not built yet. A run started
    /// without the loading scene (development) starts the pool's launch fill here.
    View::PlanetView* Instantiate(const Data::LevelLayout& layout) const;

    Data::SpawnHeights Heights() const;
    /// Cancelled when the scene's container goes.
    tasks::CancellationToken SceneToken() const { return _sceneCts.Token(); }
    /// For a build that failed once under way: the run has no planet to play.
    void ReportPlanetUnavailable(const PlanetUnavailableError& error) { _planetUnavailable.Raise(error); }
    core::Event<const PlanetUnavailableError&>& OnPlanetUnavailable() { return _planetUnavailable; }
    void Dispose() override;

    /// Where baked levels are read from (tests point it elsewhere).
    std::string levelsFolder;

private:
    std::shared_ptr<Blocks::Pools::BlockPool> _blockPool;
    std::shared_ptr<Player::Providers::PlayerParametersProvider> _parameters;
    std::shared_ptr<Blocks::Providers::BlocksConfigsProvider> _blocks;
    std::shared_ptr<Player::Configs::PlayerCreationConfig> _playerConfig;
    std::shared_ptr<MotherShip::Configs::MotherShipConfig> _motherShipConfig;
    std::vector<std::shared_ptr<Blocks::Pools::BlockPoolsInitializer>> _poolFill;
    std::shared_ptr<engine::Physics2D> _physics;
    tasks::CancellationSource _sceneCts;
    core::Event<const PlanetUnavailableError&> _planetUnavailable;
};

}  // namespace Game::Planet::Services
