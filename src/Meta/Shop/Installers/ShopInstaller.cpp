/*
 * Binds the shop window's configuration and services and its registration with the lobby. The
 * configuration is the one passed to the constructor or, without one, the asset read while
 * InstallBindings runs. The presenter factory is built with the container itself.
 */
#include "Meta/Shop/Installers/ShopInstaller.h"

#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Shop/Configs/ShopConfigReader.h"
#include "Meta/Shop/Presenters/SectionPresenterFactory.h"
#include "Meta/Shop/Services/ShopActionTransmitter.h"
#include "Meta/Shop/Services/ShopLobbyRegistration.h"
#include "platform/di/Container.h"

#include <utility>

namespace Meta::Shop::Installers {

// Null is a valid argument: it puts off reading the asset until InstallBindings, so constructing
// the installer touches no files.
ShopInstaller::ShopInstaller(std::shared_ptr<Configs::ShopConfig> config) : _config(std::move(config)) {}

// In this order. A commented line is a binding whose class is not written yet.
void ShopInstaller::InstallBindings(di::Container& container) {
    // container.BindInterfacesAndSelfTo<Services::TransactionHistory>();
    // container.BindInterfacesAndSelfTo<Services::CurrencyPackProvider>();
    // container.BindInterfacesAndSelfTo<Services::FreeChestsAvailableProvider>();
    // container.BindInterfacesAndSelfTo<Services::CurrencyExchangeProvider>();
    container.Bind<Presenters::SectionPresenterFactory>().FromFactory(
        [](di::Container& owner) { return std::make_shared<Presenters::SectionPresenterFactory>(owner); });
    container.BindInterfacesAndSelfTo<Services::ShopActionTransmitter>();
    // container.BindInterfacesAndSelfTo<Services::ShopTimeManager>();
    container.Bind<Configs::ShopConfig>().FromInstance(
        _config ? _config : std::make_shared<Configs::ShopConfig>(Configs::ShopConfigReader::Load()));
    // NonLazy has the registration created without waiting for someone to ask for it. It is bound
    // by its interfaces only, unlike the transmitter above.
    container.BindInterfacesTo<Services::ShopLobbyRegistration>().NonLazy();
}

}  // namespace Meta::Shop::Installers
