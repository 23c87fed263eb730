/*
 * Coordinates the lobby's popups through the window service. Features register openers, matches
 * and badge rules by type; when a popup opens, the handler subscribed in Initialize puts its
 * presenter in the back-lobby slot, the feature slot or neither. The hide and manual-close methods
 * empty those two slots. Until Initialize has run, opened popups are not tracked.
 */
#include "Meta/Lobby/Services/LobbyService.h"

#include "Meta/Lobby/Presenters/BackLobbyWindowPresenter.h"
#include "packages/windows/Common/BaseWindow.h"
#include "packages/windows/Common/BaseWindowModel.h"

#include <stdexcept>
#include <utility>

namespace Meta::Lobby::Services {

LobbyService::LobbyService(std::shared_ptr<Windows::IWindowService> windowService)
    : _windowService(std::move(windowService)) {
    if (!_windowService) throw std::invalid_argument("LobbyService needs the window service");
}

LobbyService::~LobbyService() = default;

void LobbyService::Initialize() {
    _popupOpen = _windowService->OnPopupOpen().Subscribe(
        [this](const std::shared_ptr<Windows::Common::IPresenter>& presenter) { OnPopupOpenHandler(presenter); });
}

// Feature presenters hold this service; dropping them here ends that cycle when the
// lobby goes with a window still open.
void LobbyService::Dispose() {
    _popupOpen.Reset();
    _lastPresenter = nullptr;
    _backLobbyPresenter = nullptr;
}

void LobbyService::RegisterFeatureWindow(LockButton::FeatureType type, Opener open, PresenterMatch isFeatureWindow) {
    if (!open || !isFeatureWindow) throw std::invalid_argument("A feature window needs its opener and its match");
    _featureWindows[type] = FeatureWindow{std::move(open), std::move(isFeatureWindow)};
}

bool LobbyService::HasFeatureWindow(LockButton::FeatureType type) const { return _featureWindows.contains(type); }

tasks::Task<void> LobbyService::ShowFeatureWindow(LockButton::FeatureType type) {
    const auto it = _featureWindows.find(type);
    if (it == _featureWindows.end()) return tasks::Task<void>::Completed();
    return it->second.open();
}

tasks::Task<void> LobbyService::ShowPlanetPopup(const std::string& planetId) {
    if (!_planetPopup) return tasks::Task<void>::Completed();
    return _planetPopup(planetId);
}

void LobbyService::RegisterFeatureBadge(LockButton::FeatureType type, BadgeCheck isShown) {
    if (!isShown) throw std::invalid_argument("A feature badge needs its rule");
    _badges[type] = std::move(isShown);
    // Raised after the rule is stored, so a listener that calls IsFeatureBadgeShown at once gets
    // the new answer.
    _onFeatureBadgeChanged.Raise(type);
}

bool LobbyService::IsFeatureBadgeShown(LockButton::FeatureType type) const {
    const auto it = _badges.find(type);
    return it != _badges.end() && it->second();
}

void LobbyService::TryShowBackLobbyWindow() {
    // The slot is filled by OnPopupOpenHandler when the popup reports itself open, not by this
    // method.
    if (_backLobbyPresenter) return;
    _windowService
        ->Show<Windows::Common::BaseWindow, Windows::Common::BaseWindowModel, Presenters::BackLobbyWindowPresenter>(
            Windows::WindowMode::Popup)
        .Forget();
}

void LobbyService::TryHideBackLobbyWindow() {
    // The slot is emptied before the hide starts, so a second call finds null and does not hide
    // the same popup again.
    if (auto presenter = std::exchange(_backLobbyPresenter, nullptr))
        _windowService->HidePopupWindow(*presenter).Forget();
}

tasks::Task<void> LobbyService::TryHidePreviousWindow() {
    // Forgotten before the wait: nothing of `this` is touched after it, the scene may be gone.
    auto presenter = std::exchange(_lastPresenter, nullptr);
    if (!presenter) co_return;
    // The local copy keeps the window service alive across the wait, just as `presenter` keeps the
    // window's presenter.
    auto windowService = _windowService;
    co_await windowService->HidePopupWindow(*presenter);
}

// Forgets the feature window without hiding it, since it is closing by itself; only the popup
// under it is hidden. Listeners are told last, after both slots have been emptied.
void LobbyService::ManualClosingWindow() {
    TryHideBackLobbyWindow();
    _lastPresenter = nullptr;
    _onManualClosingWindow.Raise();
}

void LobbyService::ManualClosingWindow(const Windows::Common::IPresenter& closing) {
    // Example: A was tracked, then B opened and took the slot; A's late close returns here and B
    // stays tracked. With nothing tracked, the close goes through and still hides the back-lobby
    // popup.
    if (_lastPresenter && _lastPresenter.get() != &closing) return;
    ManualClosingWindow();
}

void LobbyService::OnPopupOpenHandler(const std::shared_ptr<Windows::Common::IPresenter>& presenter) {
    if (!presenter) return;
    // Tested before the feature matches, so the back-lobby popup does not land in
    // `_lastPresenter`, however broad a registered match is.
    if (dynamic_cast<const Presenters::BackLobbyWindowPresenter*>(presenter.get())) {
        _backLobbyPresenter = presenter;
        return;
    }
    if (IsFeatureWindow(*presenter)) _lastPresenter = presenter;
}

bool LobbyService::IsFeatureWindow(const Windows::Common::IPresenter& presenter) const {
    for (const auto& [type, window] : _featureWindows)
        if (window.matches(presenter)) return true;
    return false;
}

}  // namespace Meta::Lobby::Services
