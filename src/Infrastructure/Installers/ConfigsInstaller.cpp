#include "Infrastructure/Installers/ConfigsInstaller.h"

#include "Analytics/Configs/SessionsConfig.h"
#include "Game/Blocks/Configs/PlanetBlocksConfigReader.h"
#include "Game/Fuel/Configs/FuelConfigReader.h"
#include "Game/Items/Configs/ItemsDatabaseReader.h"
#include "Game/Knockback/Configs/KnockBackPlayerConfig.h"
#include "Game/MotherShip/Configs/MotherShipConfigReader.h"
#include "Game/Player/Configs/PlayerCreationConfig.h"
#include "platform/di/Container.h"

#include <memory>

namespace Infrastructure::Installers {

// Each data asset is bound as an instance, in this order. A commented line is a config
// whose class is not written yet; it becomes code at its place when the class lands.
void ConfigsInstaller::InstallBindings(di::Container& container) {
    container.Bind<Analytics::Configs::SessionsConfig>().FromInstance(
        std::make_shared<Analytics::Configs::SessionsConfig>(Analytics::Configs::SessionsConfig::Load()));
    container.Bind<Game::Knockback::Configs::KnockBackPlayerConfig>().FromInstance(
        std::make_shared<Game::Knockback::Configs::KnockBackPlayerConfig>(
            Game::Knockback::Configs::KnockBackPlayerConfig::Load()));
    container.Bind<Game::Player::Configs::PlayerCreationConfig>().FromInstance(
        std::make_shared<Game::Player::Configs::PlayerCreationConfig>(Game::Player::Configs::PlayerCreationConfig::Load()));
    // CameraConfig
    // InputConfig
    // VfxServiceConfig
    container.Bind<Game::MotherShip::Configs::MotherShipConfig>().FromInstance(
        std::make_shared<Game::MotherShip::Configs::MotherShipConfig>(Game::MotherShip::Configs::MotherShipConfigReader::Load()));
    container.Bind<Game::Fuel::Configs::FuelConfig>().FromInstance(
        std::make_shared<Game::Fuel::Configs::FuelConfig>(Game::Fuel::Configs::FuelConfigReader::Load()));
    container.Bind<Game::Blocks::Configs::PlanetBlocksConfig>().FromInstance(
        std::make_shared<Game::Blocks::Configs::PlanetBlocksConfig>(
            Game::Blocks::Configs::PlanetBlocksConfigReader::Load()));
    container.Bind<Game::Items::Configs::ItemsDatabase>().FromInstance(
        std::make_shared<Game::Items::Configs::ItemsDatabase>(Game::Items::Configs::ItemsDatabaseReader::Load()));
    // CreateJoystickConfig
}

}  // namespace Infrastructure::Installers
