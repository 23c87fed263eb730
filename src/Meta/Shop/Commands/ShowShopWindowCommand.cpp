/*
 * Opens the shop popup through the window service, with a model and presenter built on demand. The
 * command holds its three services weakly and takes them up only for the duration of a show, so it
 * does not keep a closed scene's services alive.
 */
#include "Meta/Shop/Commands/ShowShopWindowCommand.h"

// The popup's models and presenters are built from these.
#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Offers/Services/IOfferService.h"
#include "Meta/Shop/Models/ShopWindowModel.h"
#include "Meta/Shop/Presenters/SectionPresenterFactory.h"
#include "Meta/Shop/Presenters/ShopWindowPresenter.h"
#include "Meta/Shop/Services/ShopActionTransmitter.h"
#include "Meta/Shop/View/ShopWindowView.h"
#include "packages/windows/Common/ModelsFactory.h"
#include "packages/windows/IWindowService.h"
#include "platform/di/SignalBus.h"

#include <utility>

namespace Meta::Shop::Commands {

// Null arguments are accepted and become empty weak pointers, which Show treats the same as
// services that have gone.
ShowShopWindowCommand::ShowShopWindowCommand(std::shared_ptr<Windows::IWindowService> windowService,
                                             std::shared_ptr<Windows::Common::ModelsFactory> modelsFactory,
                                             std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet)
    : _windowService(windowService), _modelsFactory(modelsFactory), _wallet(wallet) {}

tasks::Task<> ShowShopWindowCommand::Show(bool isForcedOpening) {
    auto windows = _windowService.lock();
    auto models = _modelsFactory.lock();
    auto wallet = _wallet.lock();
    // One missing service is enough to stop; the caller gets a completed task, not an error.
    if (!windows || !models || !wallet) return tasks::Task<>::Completed();
    // The model is made inside the show, so a failure to build it faults the returned task.
    return windows->ShowBuilt(
        [isForcedOpening, models,
         wallet](Windows::Common::PresentersFactory& factory) -> Windows::IWindowService::PresenterPtr {
            // The lambda holds the factory and the wallet as shared pointers, so both are still
            // there if it runs after Show has returned.
            auto model = std::make_shared<Models::ShopWindowModel>(isForcedOpening, *models, wallet);
            return factory.Create<Presenters::ShopWindowPresenter, View::ShopWindowView, Models::ShopWindowModel>(
                model);
        },
        Windows::WindowMode::Popup);
}

}  // namespace Meta::Shop::Commands
