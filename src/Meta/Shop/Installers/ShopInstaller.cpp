#include "Meta/Shop/Installers/ShopInstaller.h"

#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Shop/Configs/ShopConfigReader.h"
#include "Meta/Shop/Presenters/SectionPresenterFactory.h"
#include "Meta/Shop/Services/CurrencyExchangeProvider.h"
#include "Meta/Shop/Services/CurrencyPackProvider.h"
#include "Meta/Shop/Services/FreeChestsAvailableProvider.h"
#include "Meta/Shop/Services/FreeChestsBadgeRegistration.h"
#include "Meta/Shop/Services/ShopActionTransmitter.h"
#include "Meta/Shop/Services/ShopLobbyRegistration.h"
#include "Meta/Shop/Services/ShopTimeManager.h"
#include "Meta/Shop/Services/TransactionHistory.h"
#include "platform/di/Container.h"
// What the shop's services are built from.
#include "GameTime/Services/TimeService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Chests/Configs/ChestDatabase.h"
#include "Meta/Chests/Services/ChestConditionProvider.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Shop/Configs/PackCatalog.h"

#include <utility>

namespace Meta::Shop::Installers {

ShopInstaller::ShopInstaller(std::shared_ptr<Configs::ShopConfig> config) : _config(std::move(config)) {}

// In this order.
void ShopInstaller::InstallBindings(di::Container& container) {
    // Counts from the scene's start, not from the first shop opening.
    container.BindInterfacesAndSelfTo<Services::TransactionHistory>().NonLazy();
    container.BindInterfacesAndSelfTo<Services::CurrencyPackProvider>();
    container.BindInterfacesAndSelfTo<Services::FreeChestsAvailableProvider>().NonLazy();
    container.BindInterfacesAndSelfTo<Services::CurrencyExchangeProvider>();
    container.Bind<Presenters::SectionPresenterFactory>().FromFactory(
        [](di::Container& owner) { return std::make_shared<Presenters::SectionPresenterFactory>(owner); });
    container.BindInterfacesAndSelfTo<Services::ShopActionTransmitter>();
    container.BindInterfacesAndSelfTo<Services::ShopTimeManager>().NonLazy();
    container.Bind<Configs::ShopConfig>().FromInstance(
        _config ? _config : std::make_shared<Configs::ShopConfig>(Configs::ShopConfigReader::Load()));
    container.BindInterfacesTo<Services::ShopLobbyRegistration>().NonLazy();
    container.BindInterfacesTo<Services::FreeChestsBadgeRegistration>().NonLazy();
}

}  // namespace Meta::Shop::Installers
