/*
 * Drives the offer popup from opening to closing. ConstructWindow ties each bundle view to a
 * product key and a countdown, then connects the close button, the countdown end and the bundle
 * buttons. A press goes through ObtainBundle to the offer and, like the other triggers, ends in
 * OnCloseButtonClickHandler, which does its work once. DeconstructWindow takes the countdowns,
 * listeners and subscriptions back.
 */
#include "Meta/Offers/Presenters/OfferWindowPresenter.h"

#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Offers/Commands/HideOfferWindowCommand.h"
#include "Meta/Offers/Services/IOffer.h"
#include "Meta/Offers/Services/TemporaryProductService.h"
#include "UI/Components/Events/CloseWindowButtonEvent.h"
#include "packages/windows/IWindowService.h"

#include <stdexcept>
#include <utility>

namespace Meta::Offers::Presenters {

OfferWindowPresenter::OfferWindowPresenter(std::shared_ptr<Models::OfferWindowModel> model,
                                           View::OfferWindowView* window, Windows::IWindowService& windowService,
                                           std::shared_ptr<Services::TemporaryProductService> temporaryProductService,
                                           std::shared_ptr<Infrastructure::Commands::ICommandsService> commandsService,
                                           std::shared_ptr<Lobby::Services::LobbyService> lobbyService)
    : BasePresenter(std::move(model), window, windowService),
      _temporaryProductService(std::move(temporaryProductService)), _commandsService(std::move(commandsService)),
      _lobbyService(std::move(lobbyService)) {
    if (!Model || !_temporaryProductService || !_commandsService || !_lobbyService)
        throw std::invalid_argument("OfferWindowPresenter is missing a collaborator");
}

tasks::Task<Windows::Common::IPresenter*> OfferWindowPresenter::ConstructWindow() {
    View::OfferWindowView* view = WindowInstance.Get();
    if (!view) throw std::runtime_error("The offer popup has been destroyed");
    // Entries of an earlier construction are dropped, so a press is matched only against the views
    // set up below.
    _bundleViews.clear();
    SetupBundle(view->FirstBundle(), OfferId::StartBundle);
    SetupBundle(view->MegaBundle(), OfferId::StartBundle1);

    if (auto* root = view->RootUIElement())
        root->AddEventListener<UI::Components::Events::CloseWindowButtonEvent>(
            [this](auto&) { OnCloseButtonClickHandler(); });
    // The end of any countdown closes the popup, the gift's and the shop cards' as well.
    _subscriptions.push_back(_temporaryProductService->OnProductTimeEnd().Subscribe(
        [this](const std::string&) { OnCloseButtonClickHandler(); }));
    // A layout may lack either bundle view: SetupBundle and these subscriptions pass over a null
    // one, and the other bundle still works.
    if (auto* first = view->FirstBundle())
        _subscriptions.push_back(
            first->OnButtonClick().Subscribe([this](View::OfferBaseView* pressed) { FirstBundleClick(pressed); }));
    if (auto* mega = view->MegaBundle())
        _subscriptions.push_back(
            mega->OnButtonClick().Subscribe([this](View::OfferBaseView* pressed) { MegaBundleClick(pressed); }));
    return BasePresenter::ConstructWindow();
}

void OfferWindowPresenter::SetupBundle(View::BundleView* view, OfferId id) {
    if (!view) return;
    const std::string key = Model->GetProductId(id);
    // The same key names the countdown and is kept per view, so a press obtains exactly the key
    // that was counted down on it.
    _bundleViews[view] = key;
    _temporaryProductService->AddTemporaryProduct(view, key, Model->GetDurationTime(id));
    // A pack without hard currency shows no gem count rather than a -1.
    if (const int32_t gems = Model->GetGemsCount(id); gems >= 0)
        view->SetGemsCount(gems);
    else
        view->ClearGemsCount();
    view->SetBundleName(Model->GetBundleName(id));
}

tasks::Task<void> OfferWindowPresenter::DeconstructWindow() {
    // The countdown service was given plain view pointers, so they are withdrawn while the views
    // can still be reached. If the window is already gone, this part is skipped.
    if (auto* view = WindowInstance.Get()) {
        if (auto* first = view->FirstBundle()) _temporaryProductService->RemoveTemporaryProduct(first);
        if (auto* mega = view->MegaBundle()) _temporaryProductService->RemoveTemporaryProduct(mega);
        if (auto* root = view->RootUIElement()) root->RemoveAllListeners();
    }
    // The handlers capture this, so they are dropped whether or not the view still exists.
    _subscriptions.clear();
    return BasePresenter::DeconstructWindow();
}

void OfferWindowPresenter::FirstBundleClick(View::OfferBaseView* view) { ObtainBundle(view, OfferId::StartBundle); }

void OfferWindowPresenter::MegaBundleClick(View::OfferBaseView* view) { ObtainBundle(view, OfferId::StartBundle1); }

void OfferWindowPresenter::ObtainBundle(View::OfferBaseView* view, OfferId id) {
    const auto entry = _bundleViews.find(view);
    // SetupBundle never stores a null view, so null and views foreign to this popup both end here
    // without a purchase.
    if (entry == _bundleViews.end()) return;
    const std::string key = entry->second;
    // Both buttons go off before the purchase starts, not just the pressed one, because obtaining
    // either bundle withdraws the two of them.
    if (auto* window = WindowInstance.Get()) {
        if (auto* first = window->FirstBundle()) first->SetInteractable(false);
        if (auto* mega = window->MegaBundle()) mega->SetInteractable(false);
    }
    // The popup closes without waiting for the purchase result; the offer finishes the grant in
    // its own callback.
    if (auto offer = Model->GetBundleOffer(id)) offer->Obtain(key);
    OnCloseButtonClickHandler();
}

void OfferWindowPresenter::OnCloseButtonClickHandler() {
    // Obtaining a bundle ends its countdown, which would close the popup a second time.
    if (_closing) return;
    // Set before the calls below, so a close request raised while they run returns at the guard
    // above.
    _closing = true;
    // Neither the hide nor the command is awaited, so the lobby is told of the closing without
    // waiting for them to finish.
    WindowService.HidePopupWindow(*this).Forget();
    if (auto command = _commandsService->GetAsyncCommand<Commands::HideOfferWindowCommand>())
        command->AsyncExecute().Forget();
    _lobbyService->ManualClosingWindow(*this);
}

}  // namespace Meta::Offers::Presenters
