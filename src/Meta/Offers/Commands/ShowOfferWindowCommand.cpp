/*
 * Opens the offer popup through the window service, naming the view, model and presenter it
 * consists of. The service is held weakly, so this command does not keep it alive.
 */
#include "Meta/Offers/Commands/ShowOfferWindowCommand.h"

// The popup's model and presenter are built from these.
#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Offers/Models/OfferWindowModel.h"
#include "Meta/Offers/Presenters/OfferWindowPresenter.h"
#include "Meta/Offers/Services/IOfferService.h"
#include "Meta/Offers/Services/OfferProvider.h"
#include "Meta/Offers/Services/TemporaryProductService.h"
#include "Meta/Offers/View/OfferWindowView.h"
#include "Meta/Shop/Configs/PackCatalog.h"

#include <stdexcept>

namespace Meta::Offers::Commands {

ShowOfferWindowCommand::ShowOfferWindowCommand(std::shared_ptr<Windows::IWindowService> windowService)
    : _windowService(windowService) {
    // A null service at construction is an error, unlike one that goes away later, which
    // AsyncExecute accepts quietly.
    if (!windowService) throw std::invalid_argument("ShowOfferWindowCommand needs the window service");
}

tasks::Task<> ShowOfferWindowCommand::AsyncExecute() {
    // Locking keeps the service alive through the Show call, even if its other owners let go
    // meanwhile.
    auto windows = _windowService.lock();
    if (!windows) return tasks::Task<>::Completed();
    // Hands the window's task straight to the caller, without waiting for it here.
    return windows->Show<View::OfferWindowView, Models::OfferWindowModel, Presenters::OfferWindowPresenter>(
        Windows::WindowMode::Popup);
}

}  // namespace Meta::Offers::Commands
