#pragma once

#include "Meta/Lobby/Services/ILobbyGiftOffer.h"
#include "Meta/LockButton/FeatureType.h"
#include "packages/windows/Common/IPresenter.h"
#include "packages/windows/IWindowService.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/tasks/Task.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Meta::Lobby::Services {

/// Keeps one feature window open over the lobby at a time, with the back-to-lobby popup
/// under it. Feature windows are registered by their feature type: the lobby opens them
/// through here without knowing their classes.
class LobbyService : public di::IInitializable, public di::IDisposable {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Args<std::shared_ptr<Windows::IWindowService>>;
    using Opener = std::function<tasks::Task<void>()>;
    using PresenterMatch = std::function<bool(const Windows::Common::IPresenter&)>;

    explicit LobbyService(std::shared_ptr<Windows::IWindowService> windowService);
    ~LobbyService() override;

    void Initialize() override;
    void Dispose() override;

    /// `open` shows the feature's window; `isFeatureWindow` tells its presenters apart, so
    /// the service tracks them when they open. A second registration for a type replaces it.
    void RegisterFeatureWindow(LockButton::FeatureType type, Opener open, PresenterMatch isFeatureWindow);
    /// The same, for a window whose presenter is TPresenter or derived from it.
    template <class TPresenter>
    void RegisterFeatureWindow(LockButton::FeatureType type, Opener open) {
        RegisterFeatureWindow(type, std::move(open), [](const Windows::Common::IPresenter& presenter) {
            return dynamic_cast<const TPresenter*>(&presenter) != nullptr;
        });
    }
    bool HasFeatureWindow(LockButton::FeatureType type) const;
    /// Shows the registered window; completes at once, opening nothing, for a type with none.
    tasks::Task<void> ShowFeatureWindow(LockButton::FeatureType type);

    /// The planet popup, opened by Play on a completed planet; registered by the popup's feature.
    using PlanetPopupOpener = std::function<tasks::Task<void>(const std::string& planetId)>;
    void RegisterPlanetPopup(PlanetPopupOpener open) { _planetPopup = std::move(open); }
    bool HasPlanetPopup() const { return static_cast<bool>(_planetPopup); }
    /// Completes at once, opening nothing, when no popup is registered.
    tasks::Task<void> ShowPlanetPopup(const std::string& planetId);

    /// The start-bundle gift's offers; the lobby hides the gift without them.
    void RegisterGiftOffer(std::shared_ptr<ILobbyGiftOffer> offer) { _giftOffer = std::move(offer); }
    ILobbyGiftOffer* GiftOffer() const { return _giftOffer.get(); }

    /// A feature button's badge: `isShown` is asked on every refresh. The feature that owns
    /// the rule calls RefreshFeatureBadge when its answer may have changed. A second
    /// registration for a type replaces the first.
    using BadgeCheck = std::function<bool()>;
    void RegisterFeatureBadge(LockButton::FeatureType type, BadgeCheck isShown);
    /// False for a feature without a badge rule.
    bool IsFeatureBadgeShown(LockButton::FeatureType type) const;
    void RefreshFeatureBadge(LockButton::FeatureType type) { _onFeatureBadgeChanged.Raise(type); }
    core::Event<LockButton::FeatureType>& OnFeatureBadgeChanged() { return _onFeatureBadgeChanged; }

    void TryShowBackLobbyWindow();
    void TryHideBackLobbyWindow();
    /// Hides the tracked feature window, if any, and forgets it.
    tasks::Task<void> TryHidePreviousWindow();
    /// A feature window closed by its own close button (or the end of an unlock presentation).
    void ManualClosingWindow();
    /// The same, from the window that closed: the tracked window is forgotten only when it
    /// is that one, so a stale close does not lose the window that is open now.
    void ManualClosingWindow(const Windows::Common::IPresenter& closing);

    Windows::Common::IPresenter* LastPresenter() const { return _lastPresenter.get(); }
    Windows::Common::IPresenter* BackLobbyPresenter() const { return _backLobbyPresenter.get(); }
    core::Event<>& OnManualClosingWindow() { return _onManualClosingWindow; }

private:
    struct FeatureWindow {
        Opener open;
        PresenterMatch matches;
    };

    void OnPopupOpenHandler(const std::shared_ptr<Windows::Common::IPresenter>& presenter);
    bool IsFeatureWindow(const Windows::Common::IPresenter& presenter) const;

    std::shared_ptr<Windows::IWindowService> _windowService;
    std::map<LockButton::FeatureType, FeatureWindow> _featureWindows;
    PlanetPopupOpener _planetPopup;
    std::shared_ptr<ILobbyGiftOffer> _giftOffer;
    std::map<LockButton::FeatureType, BadgeCheck> _badges;
    core::Event<LockButton::FeatureType> _onFeatureBadgeChanged;
    std::shared_ptr<Windows::Common::IPresenter> _lastPresenter;
    std::shared_ptr<Windows::Common::IPresenter> _backLobbyPresenter;
    core::Subscription _popupOpen;
    core::Event<> _onManualClosingWindow;
};

}  // namespace Meta::Lobby::Services
