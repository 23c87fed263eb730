/*
 * Registers the offers with the container: the signals on the bus first, then the configs as a
 * ready instance, then the services that work with them. Installing does real work, since it
 * resolves the bus and may read the config asset.
 */
#include "Meta/Offers/Installers/OfferInstaller.h"

#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "GameTime/Services/TimeService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Offers/Configs/OfferConfigsReader.h"
#include "Meta/Offers/Services/OfferFactory.h"
#include "Meta/Offers/Services/OfferPopupForcingService.h"
#include "Meta/Offers/Services/OfferProvider.h"
#include "Meta/Offers/Services/OfferService.h"
#include "Meta/Offers/Services/TemporaryProductService.h"
#include "Meta/Offers/Signals/OfferObtainedSignal.h"
#include "Meta/Offers/Signals/ShowOfferButtonSignal.h"
#include "packages/ads/IAdsService.h"
#include "packages/windows/IWindowService.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"

#include <utility>

namespace Meta::Offers::Installers {

OfferInstaller::OfferInstaller(std::shared_ptr<Configs::OfferConfigs> configs) : _configs(std::move(configs)) {}

void OfferInstaller::InstallBindings(di::Container& container) {
    // The bus is resolved right here, so it has to be bound before this installer runs.
    auto signals = container.Resolve<di::SignalBus>();
    signals->DeclareSignal<Signals::OfferObtainedSignal>();
    signals->DeclareSignal<Signals::ShowOfferButtonSignal>();
    // A given config object is shared as it is; without one the asset is read now, during
    // installation, and not at the first use of an offer.
    container.Bind<Configs::OfferConfigs>().FromInstance(
        _configs ? _configs : std::make_shared<Configs::OfferConfigs>(Configs::OfferConfigsReader::Load()));
    // Bound under its own type as well, because the bundle offer and the popup presenter ask for
    // the concrete class.
    container.BindInterfacesAndSelfTo<Services::TemporaryProductService>();
    container.BindInterfacesTo<Services::OfferPopupForcingService>();
    container.BindInterfacesAndSelfTo<Services::OfferService>();
    container.Bind<Services::OfferFactory>().FromFactory(
        [](di::Container& owner) { return std::make_shared<Services::OfferFactory>(owner); });
    container.Bind<Services::OfferProvider>().AsSingle();
}

}  // namespace Meta::Offers::Installers
