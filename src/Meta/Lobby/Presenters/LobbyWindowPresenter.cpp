/*
 * Connects the lobby window to the model, the profile and the lobby service, and turns clicks into
 * runs, popups and feature windows. ConstructWindow fills the view and subscribes to events, which
 * redraw parts of it until DeconstructWindow drops the subscriptions. Clicks start coroutines that
 * nobody waits for and that may resume after the window is gone, so those that come back to the
 * presenter hold a shared flag and test it first. Two more flags prevent overlap, one for a
 * starting run and one for a feature window being opened.
 */
#include "Meta/Lobby/Presenters/LobbyWindowPresenter.h"

#include "GameLogs/BaseLogs.h"
#include "GameLogs/GameDebug.h"
#include "Infrastructure/Commands/SceneCommands/LoadGameSceneCommand.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/Waits.h"

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Meta::Lobby::Presenters {

using LockButton::FeatureType;

LobbyWindowPresenter::LobbyWindowPresenter(
    std::shared_ptr<Models::LobbyWindowModel> model, View::LobbyWindowView* window,
    Windows::IWindowService& windowService, std::shared_ptr<Infrastructure::Commands::ICommandsService> commandsService,
    std::shared_ptr<Infrastructure::SceneTransition::ISceneTransition> sceneTransition,
    std::shared_ptr<Analytics::Services::IGameAnalytics> analytics,
    std::shared_ptr<Services::LobbyService> lobbyService,
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> currencies,
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
    std::shared_ptr<LockButton::Providers::ILockButtonPresentationProvider> lockButtons,
    std::shared_ptr<LockButton::Services::LockButtonPresentationService> presentations,
    std::shared_ptr<Game::FlyCoins::Providers::CurrenciesTransformProvider> currenciesTransform,
    std::shared_ptr<Services::LobbyActionTransmitter> actionTransmitter,
    std::shared_ptr<LockButton::Configs::LockButtonNotificationConfig> notificationConfig)
    : BasePresenter(std::move(model), window, windowService), _commandsService(std::move(commandsService)),
      _sceneTransition(std::move(sceneTransition)), _analytics(std::move(analytics)),
      _lobbyService(std::move(lobbyService)), _currencies(std::move(currencies)), _profile(std::move(profile)),
      _lockButtons(std::move(lockButtons)), _presentations(std::move(presentations)),
      _currenciesTransform(std::move(currenciesTransform)), _actionTransmitter(std::move(actionTransmitter)),
      _notificationConfig(std::move(notificationConfig)) {
    // The window is not checked here; the methods below test it before each use instead.
    if (!_commandsService || !_sceneTransition || !_analytics || !_lobbyService || !_currencies || !_profile ||
        !_lockButtons || !_presentations || !_currenciesTransform || !_actionTransmitter || !_notificationConfig)
        throw std::invalid_argument("LobbyWindowPresenter is missing a collaborator");
}

tasks::Task<Windows::Common::IPresenter*> LobbyWindowPresenter::ConstructWindow() {
    if (auto* view = WindowInstance.Get()) {
        // The hooks keep a plain reference to the view, so they are built only when there is one
        // and dropped again in DeconstructWindow.
        _tutorial.emplace(*view);
        _currenciesTransform->SetupSoftTarget(view->softRoot);
        // Soft currency and resources fly to the same target; hard currency has its own.
        _currenciesTransform->SetupResourcesTarget(view->softRoot);
        _currenciesTransform->SetupHardTarget(view->hardRoot);
        DrawCurrencies();
        view->SetPlanetText(Model->PlanetLabel());
        // Play stays off if the window is built while a run is already starting.
        view->SetPlayInteractable(!_playStarted);
        UpdateFeatureButtons();
        for (auto* button : view->PresentationButtons()) _lockButtons->RegisteringViews(*button);
        for (auto* button : view->FeatureButtons())
            if (auto* note = button->lockNotification.Get())
                note->SetDescription(_notificationConfig->GetDescription(button->featureType));
        // Draws the starting state of these four; the subscription below then handles whichever
        // type is reported.
        for (auto type : {FeatureType::Missions, FeatureType::Craft, FeatureType::Talents, FeatureType::Shop})
            UpdateBadge(type);
        _subscriptions.push_back(
            _lobbyService->OnFeatureBadgeChanged().Subscribe([this](FeatureType type) { UpdateBadge(type); }));

        // The handlers capture this, so their subscriptions are kept and cleared together when the
        // window is taken apart.
        _subscriptions.push_back(view->PlayButtonListener().Subscribe([this] { Play(); }));
        _actionTransmitter->Configure(*view);
        for (auto* button : view->FeatureButtons())
            _subscriptions.push_back(
                button->OnClick().Subscribe([this](FeatureType type, bool locked) { OnFeatureClick(type, locked); }));
        _subscriptions.push_back(_currencies->OnWalletUpdate().Subscribe([this] { DrawCurrencies(); }));
        _subscriptions.push_back(_profile->OnUnlockAllFeatures().Subscribe([this] { UpdateFeatureButtons(); }));
        _subscriptions.push_back(
            _presentations->OnLockButtonPresentationFinished().Subscribe([this] { UpdateFeatureButtons(); }));
        // The player has closed the window already, so only the selection is reset; ReturnToLobby
        // would also ask the service to hide windows.
        _subscriptions.push_back(_lobbyService->OnManualClosingWindow().Subscribe([this] {
            Model->SetSelectedFeatureType(FeatureType::Lobby);
            UpdateFeatureButtons();
        }));
        if (auto* gift = _lobbyService->GiftOffer()) {
            _subscriptions.push_back(gift->OnShowGift().Subscribe([this] {
                if (auto* v = WindowInstance.Get()) v->SetGiftVisible(true);
                // The offer is fetched again rather than captured, and the flag keeps a repeated
                // show event from restarting a running countdown.
                if (auto* g = _lobbyService->GiftOffer(); g && !_giftCounting) {
                    g->StartCountdown(g->StartBundleDuration());
                    _giftCounting = true;
                }
            }));
            _subscriptions.push_back(gift->OnHideGift().Subscribe([this] { HideGift(); }));
            _subscriptions.push_back(view->GiftButtonListener().Subscribe([this] {
                if (auto* g = _lobbyService->GiftOffer()) g->ShowOfferWindow().Forget();
            }));
        }
        TryShowOfferButton();
    }
    return BasePresenter::ConstructWindow();
}

tasks::Task<void> LobbyWindowPresenter::DeconstructWindow() {
    // Goes first, so no event calls into the window while the rest is torn down.
    _subscriptions.clear();
    if (auto* gift = _lobbyService->GiftOffer(); gift && _giftCounting) gift->StopCountdown();
    _giftCounting = false;
    _actionTransmitter->Clear();
    *_alive = false;
    // Running coroutines keep the old flag, now false. A new one is needed for the next
    // ConstructWindow: setting the old one back to true would let them carry on in a rebuilt
    // window.
    _alive = std::make_shared<bool>(true);
    _tutorial.reset();
    return BasePresenter::DeconstructWindow();
}

void LobbyWindowPresenter::UpdateFeatureButtons() {
    if (auto* view = WindowInstance.Get()) view->UpdateFeatureButtons(Model->GetFeatureButtonViewDatas());
    UpdateBadge(FeatureType::Missions);
}

void LobbyWindowPresenter::TryShowOfferButton() {
    auto* view = WindowInstance.Get();
    auto* gift = _lobbyService->GiftOffer();
    // The null test comes first, so a true result also proves that gift can be used without a
    // check below.
    const bool show = gift && _profile->IsCanShowOfferButton() && _profile->IsBundleOffersStarted() &&
                      !gift->IsStartBundlePurchased() && gift->StartBundleDuration() > 0;
    if (view) view->SetGiftVisible(show);
    if (!show) return;
    gift->StartCountdown(gift->StartBundleDuration());
    _giftCounting = true;
    // The count must exceed two: at 2 only the gift button appears, at 3 the offer window opens
    // too, unless the profile already marks it as forced.
    if (_profile->GetPlanetSessionCount(ForcedOfferPlanet) > 2 && !_profile->IsForcedWindow()) {
        gift->ShowOfferWindow().Forget();
        _profile->SetForceWindowState();
    }
}

void LobbyWindowPresenter::HideGift() {
    if (auto* view = WindowInstance.Get()) view->SetGiftVisible(false);
    if (auto* gift = _lobbyService->GiftOffer(); gift && _giftCounting) gift->StopCountdown();
    _giftCounting = false;
}

void LobbyWindowPresenter::UpdateBadge(FeatureType type) {
    if (auto* view = WindowInstance.Get()) view->SetFeatureBadge(type, _lobbyService->IsFeatureBadgeShown(type));
}

void LobbyWindowPresenter::DrawCurrencies() {
    if (auto* view = WindowInstance.Get())
        view->SetCurrencies(_currencies->GetCoinsCount(), _currencies->GetHardCount());
}

void LobbyWindowPresenter::Play() {
    if (_playStarted) return;
    // Both dereferences further down rely on this check; the fallback inside value_or is evaluated
    // even when a completed planet exists.
    if (!Model->NewestOpenedPlanet()) {
        GameLogs::GameDebug::LogError<GameLogs::BaseLogs>("[Lobby] No opened planet to play");
        return;
    }
    // Applies to every way out below; only the popup path turns the button on again, once the
    // popup's task ends.
    if (auto* view = WindowInstance.Get()) view->SetPlayInteractable(false);
    if (Model->TrySetPlanetIdToLoad()) {
        // Set before the coroutine starts, so a second Play during its delay returns at the first
        // check.
        _playStarted = true;
        PlayAsync().Forget();
        return;
    }
    if (!_lobbyService->HasPlanetPopup()) {
        // No popup to choose in: an owned planet still to complete is played first, so a
        // completed one is replayed only when every owned planet is completed.
        const std::string planet = *Model->PlanetToPlayWithoutPopup();
        GameLogs::GameDebug::LogWarning<GameLogs::BaseLogs>("[Lobby] No planet popup; playing " + planet);
        Model->SetPlanetIdToLoad(planet);
        _playStarted = true;
        PlayAsync().Forget();
        return;
    }
    // Reached only when the newest opened planet is completed. The popup gets the last entry of
    // the completed list, which may be another planet if they were completed in a different order.
    const std::string completed = Model->NewestCompletedPlanet().value_or(*Model->NewestOpenedPlanet());
    ShowPlanetPopupAsync(completed).Forget();
}

tasks::Task<void> LobbyWindowPresenter::PlayAsync() {
    // Only shared collaborators after the wait: the window may be gone by then.
    auto analytics = _analytics;
    auto sceneTransition = _sceneTransition;
    auto commands = _commandsService;
    co_await tasks::Delay(Models::LobbyWindowModel::DelayBeforePlay);
    // No planet is passed along here: Play stored it in the profile before starting this
    // coroutine.
    analytics->SendStartLevelEvent(StartPoint);
    auto command = commands->GetAsyncCommand<Infrastructure::Commands::SceneCommands::LoadGameSceneCommand>();
    co_await sceneTransition->LoadScene(std::move(command));
}

// The id is taken by value because Play does not wait, and its local string is gone while the
// popup is still open.
tasks::Task<void> LobbyWindowPresenter::ShowPlanetPopupAsync(std::string planetId) {
    auto alive = _alive;
    auto lobbyService = _lobbyService;
    co_await lobbyService->ShowPlanetPopup(planetId);
    // Uses the local copy of the flag, since the presenter itself may no longer exist at this
    // point.
    if (!*alive) co_return;
    if (auto* view = WindowInstance.Get()) view->SetPlayInteractable(true);
}

void LobbyWindowPresenter::OnFeatureClick(FeatureType type, bool locked) {
    auto* view = WindowInstance.Get();
    // Comes before the switch, so a locked button of any feature shows its notification and opens
    // nothing.
    if (locked) {
        if (view) view->ShowLockNotification(type);
        return;
    }
    switch (type) {
        case FeatureType::Lobby:
            // A click on Lobby during a switch is dropped, not queued.
            if (!_isWindowSwitching) ReturnToLobby();
            return;
        case FeatureType::Shop:
            // Run now, the switch would open its window and the back-to-lobby popup
            // under the shop afterwards.
            if (_isWindowSwitching) {
                // Several shop clicks during one switch leave a single pending opening.
                if (!_shopAfterSwitch) OpenShopAfterSwitch().Forget();
                return;
            }
            // The selection goes back to Lobby, so the shop opens without its button being drawn
            // as selected. The hiding started here is not awaited, unlike in OpenFeatureTab.
            ReturnToLobby();
            _lobbyService->ShowFeatureWindow(FeatureType::Shop).Forget();
            return;
        // The model never marks these two as enabled, so an unlocked click has nothing to open.
        case FeatureType::Shuttles:
        case FeatureType::Boosters:
            return;
        default:
            OpenFeatureTab(type).Forget();
    }
}

void LobbyWindowPresenter::ReturnToLobby() {
    // The button states are computed from the model, so the selection must change before the
    // redraw.
    Model->SetSelectedFeatureType(FeatureType::Lobby);
    UpdateFeatureButtons();
    _lobbyService->TryHideBackLobbyWindow();
    _lobbyService->TryHidePreviousWindow().Forget();
}

tasks::Task<void> LobbyWindowPresenter::OpenFeatureTab(FeatureType type) {
    if (_isWindowSwitching) co_return;
    // Tested before the flag and the selection change, so a feature without a window leaves the
    // lobby as it was.
    if (!_lobbyService->HasFeatureWindow(type)) {
        GameLogs::GameDebug::LogWarning<GameLogs::BaseLogs>("[Lobby] No window for feature " +
                                                            std::to_string(static_cast<int>(type)));
        co_return;
    }
    // No co_await lies between the test of this flag and setting it, so two clicks handled on one
    // thread cannot both get through.
    _isWindowSwitching = true;
    auto alive = _alive;
    auto lobbyService = _lobbyService;
    Model->SetSelectedFeatureType(type);
    UpdateFeatureButtons();
    // Awaited, so the previous window's hiding has finished before the next one is shown.
    co_await lobbyService->TryHidePreviousWindow();
    if (!*alive) co_return;
    // Shown before the feature window because it has to lie beneath it.
    lobbyService->TryShowBackLobbyWindow();
    // A failed show must not leave the lobby switching for good.
    std::exception_ptr failure;
    try {
        co_await lobbyService->ShowFeatureWindow(type);
    } catch (...) {
        // Held rather than thrown on at once, so the flag below is cleared first.
        failure = std::current_exception();
    }
    // The window may have closed during the show, so the flag is tested again; a failure is passed
    // on in either case.
    if (*alive) _isWindowSwitching = false;
    if (failure) std::rethrow_exception(failure);
}

tasks::Task<void> LobbyWindowPresenter::OpenShopAfterSwitch() {
    _shopAfterSwitch = true;
    auto alive = _alive;
    // Named, not a temporary of the co_await: the compiler would destroy that twice.
    std::function<bool()> switching = [this, alive] { return *alive && _isWindowSwitching; };
    // The wait ends when the switch is over or when the window is gone, and the next line tells
    // the two apart. Testing alive first in the condition keeps it from reading a member of a
    // destroyed presenter.
    co_await tasks::WaitWhile(switching);
    if (!*alive) co_return;
    // Cleared before the shop opens, so a shop click during a later switch can be queued again.
    _shopAfterSwitch = false;
    ReturnToLobby();
    // Nothing after the last wait touches the presenter, so the flag need not be tested again.
    auto lobbyService = _lobbyService;
    co_await lobbyService->ShowFeatureWindow(FeatureType::Shop);
}

}  // namespace Meta::Lobby::Presenters
