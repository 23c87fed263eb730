/*
 * Loads the tuning configs while the bindings are being installed and binds each as a finished
 * object under its concrete type. Loading time, and any failure to load, therefore falls at
 * installation and not at the first use of a config. No load here reads from the container or from
 * another config.
 */
#include "Infrastructure/Installers/ConfigsInstaller.h"

#include "Analytics/Configs/SessionsConfig.h"
#include "Game/Blocks/Configs/PlanetBlocksConfigReader.h"
#include "Game/Camera/Configs/CameraConfigReader.h"
#include "Game/FX/Configs/VfxServiceConfigReader.h"
#include "Game/FlyCoins/Configs/FlyResourceConfigReader.h"
#include "Game/Fuel/Configs/FuelConfigReader.h"
#include "Game/Input/Configs/InputConfigsReader.h"
#include "Game/Items/Configs/ItemsDatabaseReader.h"
#include "Game/Knockback/Configs/KnockBackPlayerConfig.h"
#include "Game/MotherShip/Configs/MotherShipConfigReader.h"
#include "Game/Player/Configs/PlayerCreationConfig.h"
#include "Game/ResultScreen/Configs/ResultScreenConfigReader.h"
#include "platform/di/Container.h"

#include <memory>

namespace Infrastructure::Installers {

// Each data asset is bound as an instance, in this order. A commented line is a config
// whose class is not written yet; it becomes code at its place when the class lands.
void ConfigsInstaller::InstallBindings(di::Container& container) {
    // The loaded value is put into one shared object, and everything that asks for the type is
    // given that object. Treat it as read-only: a change made through one holder would be seen by
    // the others.
    container.Bind<Analytics::Configs::SessionsConfig>().FromInstance(
        std::make_shared<Analytics::Configs::SessionsConfig>(Analytics::Configs::SessionsConfig::Load()));
    container.Bind<Game::Knockback::Configs::KnockBackPlayerConfig>().FromInstance(
        std::make_shared<Game::Knockback::Configs::KnockBackPlayerConfig>(
            Game::Knockback::Configs::KnockBackPlayerConfig::Load()));
    container.Bind<Game::Player::Configs::PlayerCreationConfig>().FromInstance(
        std::make_shared<Game::Player::Configs::PlayerCreationConfig>(
            Game::Player::Configs::PlayerCreationConfig::Load()));
    // From here on a separate reader class does the loading, and the config type itself has no
    // part in it; the configs above load themselves.
    container.Bind<Game::Camera::Configs::CameraConfig>().FromInstance(
        std::make_shared<Game::Camera::Configs::CameraConfig>(Game::Camera::Configs::CameraConfigReader::Load()));
    // The input reader serves two configs, so its methods are named for what they load. The
    // joystick's creation config comes from the same reader further down and is bound as a type of
    // its own.
    container.Bind<Game::Input::Configs::InputConfig>().FromInstance(
        std::make_shared<Game::Input::Configs::InputConfig>(
            Game::Input::Configs::InputConfigsReader::LoadInputConfig()));
    container.Bind<Game::FX::Configs::VfxServiceConfig>().FromInstance(
        std::make_shared<Game::FX::Configs::VfxServiceConfig>(Game::FX::Configs::VfxServiceConfigReader::Load()));
    container.Bind<Game::MotherShip::Configs::MotherShipConfig>().FromInstance(
        std::make_shared<Game::MotherShip::Configs::MotherShipConfig>(
            Game::MotherShip::Configs::MotherShipConfigReader::Load()));
    container.Bind<Game::Fuel::Configs::FuelConfig>().FromInstance(
        std::make_shared<Game::Fuel::Configs::FuelConfig>(Game::Fuel::Configs::FuelConfigReader::Load()));
    container.Bind<Game::Blocks::Configs::PlanetBlocksConfig>().FromInstance(
        std::make_shared<Game::Blocks::Configs::PlanetBlocksConfig>(
            Game::Blocks::Configs::PlanetBlocksConfigReader::Load()));
    container.Bind<Game::Items::Configs::ItemsDatabase>().FromInstance(
        std::make_shared<Game::Items::Configs::ItemsDatabase>(Game::Items::Configs::ItemsDatabaseReader::Load()));
    container.Bind<Game::Input::Configs::CreateJoystickConfig>().FromInstance(
        std::make_shared<Game::Input::Configs::CreateJoystickConfig>(
            Game::Input::Configs::InputConfigsReader::LoadCreateJoystickConfig()));
    container.Bind<Game::ResultScreen::Configs::ResultScreenConfig>().FromInstance(
        std::make_shared<Game::ResultScreen::Configs::ResultScreenConfig>(
            Game::ResultScreen::Configs::ResultScreenConfigReader::Load()));
    // The lobby's installer resolves this config while it is still installing its own bindings, to
    // hand it to the flying coins. It must therefore be bound before the lobby scene's container
    // is built; binding it later, or only inside a scene's services, would break that call.
    container.Bind<Game::FlyCoins::Configs::FlyResourceConfig>().FromInstance(
        std::make_shared<Game::FlyCoins::Configs::FlyResourceConfig>(
            Game::FlyCoins::Configs::FlyResourceConfigReader::Load()));
}

}  // namespace Infrastructure::Installers
