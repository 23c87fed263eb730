#pragma once

#include "Meta/Offers/Models/OfferWindowModel.h"
#include "Meta/Offers/View/OfferWindowView.h"
#include "packages/windows/Common/BasePresenter.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Infrastructure::Commands {
class ICommandsService;
}
namespace Meta::Lobby::Services {
class LobbyService;
}
namespace Meta::Offers::Services {
class TemporaryProductService;
}

namespace Meta::Offers::Presenters {

/// Runs the offer popup: both start bundles with their countdowns; a bundle's button
/// obtains it, and the popup closes then, on its close button, or when any countdown ends.
class OfferWindowPresenter : public Windows::Common::BasePresenter<Models::OfferWindowModel, View::OfferWindowView> {
public:
    using Inject = di::Args<Windows::IWindowService&, std::shared_ptr<Services::TemporaryProductService>,
                            std::shared_ptr<Infrastructure::Commands::ICommandsService>,
                            std::shared_ptr<Lobby::Services::LobbyService>>;
    OfferWindowPresenter(std::shared_ptr<Models::OfferWindowModel> model, View::OfferWindowView* window,
                         Windows::IWindowService& windowService,
                         std::shared_ptr<Services::TemporaryProductService> temporaryProductService,
                         std::shared_ptr<Infrastructure::Commands::ICommandsService> commandsService,
                         std::shared_ptr<Lobby::Services::LobbyService> lobbyService);

    tasks::Task<Windows::Common::IPresenter*> ConstructWindow() override;
    tasks::Task<void> DeconstructWindow() override;

    /// Obtain the first or the second start bundle, when the view is one of the popup's.
    void FirstBundleClick(View::OfferBaseView* view);
    void MegaBundleClick(View::OfferBaseView* view);
    void OnCloseButtonClickHandler();

private:
    void SetupBundle(View::BundleView* view, OfferId id);
    void ObtainBundle(View::OfferBaseView* view, OfferId id);

    std::shared_ptr<Services::TemporaryProductService> _temporaryProductService;
    std::shared_ptr<Infrastructure::Commands::ICommandsService> _commandsService;
    std::shared_ptr<Lobby::Services::LobbyService> _lobbyService;
    std::map<const View::OfferBaseView*, std::string> _bundleViews;
    std::vector<core::Subscription> _subscriptions;
    bool _closing = false;
};

}  // namespace Meta::Offers::Presenters
