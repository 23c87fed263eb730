#pragma once

#include "Analytics/Services/IGameAnalytics.h"
#include "Game/FlyCoins/Providers/CurrenciesTransformProvider.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/SceneTransition/ISceneTransition.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Lobby/Models/LobbyWindowModel.h"
#include "Meta/Lobby/Presenters/LobbyTutorialPresenter.h"
#include "Meta/Lobby/Services/LobbyActionTransmitter.h"
#include "Meta/Lobby/Services/LobbyService.h"
#include "Meta/Lobby/View/LobbyWindowView.h"
#include "Meta/LockButton/Configs/LockButtonNotificationConfig.h"
#include "Meta/LockButton/Providers/ILockButtonPresentationProvider.h"
#include "Meta/LockButton/Services/LockButtonPresentationService.h"
#include "packages/windows/Common/BasePresenter.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"

#include <memory>
#include <optional>
#include <vector>

namespace Meta::Lobby::Presenters {

/// Fills the lobby window, opens the feature windows through the lobby service one at a
/// time and starts a run on Play.
class LobbyWindowPresenter : public Windows::Common::BasePresenter<Models::LobbyWindowModel, View::LobbyWindowView> {
public:
    static constexpr const char* StartPoint = "play";
    /// The planet whose sessions decide the forced offer window.
    static constexpr const char* ForcedOfferPlanet = "p_2";

    using Inject =
        di::Args<Windows::IWindowService&, std::shared_ptr<Infrastructure::Commands::ICommandsService>,
                 std::shared_ptr<Infrastructure::SceneTransition::ISceneTransition>,
                 std::shared_ptr<Analytics::Services::IGameAnalytics>, std::shared_ptr<Services::LobbyService>,
                 std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider>,
                 std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                 std::shared_ptr<LockButton::Providers::ILockButtonPresentationProvider>,
                 std::shared_ptr<LockButton::Services::LockButtonPresentationService>,
                 std::shared_ptr<Game::FlyCoins::Providers::CurrenciesTransformProvider>,
                 std::shared_ptr<Services::LobbyActionTransmitter>,
                 std::shared_ptr<LockButton::Configs::LockButtonNotificationConfig>>;
    LobbyWindowPresenter(std::shared_ptr<Models::LobbyWindowModel> model, View::LobbyWindowView* window,
                         Windows::IWindowService& windowService,
                         std::shared_ptr<Infrastructure::Commands::ICommandsService> commandsService,
                         std::shared_ptr<Infrastructure::SceneTransition::ISceneTransition> sceneTransition,
                         std::shared_ptr<Analytics::Services::IGameAnalytics> analytics,
                         std::shared_ptr<Services::LobbyService> lobbyService,
                         std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> currencies,
                         std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                         std::shared_ptr<LockButton::Providers::ILockButtonPresentationProvider> lockButtons,
                         std::shared_ptr<LockButton::Services::LockButtonPresentationService> presentations,
                         std::shared_ptr<Game::FlyCoins::Providers::CurrenciesTransformProvider> currenciesTransform,
                         std::shared_ptr<Services::LobbyActionTransmitter> actionTransmitter,
                         std::shared_ptr<LockButton::Configs::LockButtonNotificationConfig> notificationConfig);

    tasks::Task<Windows::Common::IPresenter*> ConstructWindow() override;
    tasks::Task<void> DeconstructWindow() override;

    /// Starts a run on the newest opened planet, or opens the planet popup when that
    /// planet is completed. Ignored while a run is being started.
    void Play();
    /// A feature button's click; `locked` clicks show the lock notification.
    void OnFeatureClick(LockButton::FeatureType type, bool locked);
    /// Hides the open feature window first, then opens `type`'s; dropped while another opens.
    tasks::Task<void> OpenFeatureTab(LockButton::FeatureType type);
    void ReturnToLobby();

    /// The tutorials' hooks; none before the window is built.
    LobbyTutorialPresenter* Tutorial() { return _tutorial ? &*_tutorial : nullptr; }

    bool IsPlayStarted() const { return _playStarted; }
    bool IsWindowSwitching() const { return _isWindowSwitching; }

private:
    tasks::Task<void> PlayAsync();
    tasks::Task<void> ShowPlanetPopupAsync(std::string planetId);
    /// The shop's rule once the window that is opening has opened.
    tasks::Task<void> OpenShopAfterSwitch();
    void UpdateFeatureButtons();
    /// The badges that features report through the lobby service; all of them, or one.
    void DrawCurrencies();
    void UpdateBadge(LockButton::FeatureType type);
    /// Shows the start-bundle gift when the offers allow it, with its countdown; may open
    /// the offer window once for a player past two sessions on the second planet.
    void TryShowOfferButton();
    void HideGift();

    std::shared_ptr<Infrastructure::Commands::ICommandsService> _commandsService;
    std::shared_ptr<Infrastructure::SceneTransition::ISceneTransition> _sceneTransition;
    std::shared_ptr<Analytics::Services::IGameAnalytics> _analytics;
    std::shared_ptr<Services::LobbyService> _lobbyService;
    std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> _currencies;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<LockButton::Providers::ILockButtonPresentationProvider> _lockButtons;
    std::shared_ptr<LockButton::Services::LockButtonPresentationService> _presentations;
    std::shared_ptr<Game::FlyCoins::Providers::CurrenciesTransformProvider> _currenciesTransform;
    std::shared_ptr<Services::LobbyActionTransmitter> _actionTransmitter;
    std::shared_ptr<LockButton::Configs::LockButtonNotificationConfig> _notificationConfig;
    std::optional<LobbyTutorialPresenter> _tutorial;
    bool _giftCounting = false;
    std::vector<core::Subscription> _subscriptions;
    // Outlives the presenter in the coroutines, which stop touching it once it is false.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _playStarted = false;
    bool _isWindowSwitching = false;
    bool _shopAfterSwitch = false;
};

}  // namespace Meta::Lobby::Presenters
