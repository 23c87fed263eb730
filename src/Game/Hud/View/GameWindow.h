#pragma once

#include "packages/windows/Common/BaseWindow.h"
#include "platform/di/Args.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiEvent.h"

#include <functional>
#include <memory>

namespace Ecs {
class MainAspectProvider;
}
namespace Game::Camera::Providers {
class CamerasProvider;
}
namespace Game::ResultScreen::Services {
class ResultScreenService;
}
namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}

namespace Game::Hud::View {

/// The run's HUD window, open for the whole run: a pause button, and a pause panel
/// with resume and leave-for-the-lobby buttons. The run's services come from the
/// scene, injected once the window exists (Construct below).
class GameWindow : public Windows::Common::BaseWindow {
public:
    // Template set-up.
    engine::Handle<engine::ui::Canvas> canvas;
    engine::Handle<engine::ui::Button> pauseButton;
    engine::Handle<engine::ui::Button> backButton;
    engine::Handle<engine::ui::Button> goToLobbyButton;
    engine::Handle<engine::GameObject> pauseContainer;

    using BaseWindow::Construct;
    using ConstructArgs = di::Args<std::shared_ptr<ResultScreen::Services::ResultScreenService>,
                                   std::shared_ptr<Camera::Providers::CamerasProvider>,
                                   std::shared_ptr<::Ecs::MainAspectProvider>,
                                   std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>>;
    /// Keeps the run's services. The core's screen effects register with the run's
    /// mediator here too, once the window carries them.
    void Construct(std::shared_ptr<ResultScreen::Services::ResultScreenService> resultScreenService,
                   std::shared_ptr<Camera::Providers::CamerasProvider> camerasProvider,
                   std::shared_ptr<::Ecs::MainAspectProvider> mainAspectProvider,
                   std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> userProfile);
    /// Whether the core's final explosion has begun; until one is given, never.
    void SetCoreStartExplosionCheck(std::function<bool()> isCoreStartExplosion) {
        _isCoreStartExplosion = std::move(isCoreStartExplosion);
    }

    /// Enables or disables the window's canvas.
    void Draw(bool state);
    /// Tweens the canvas group's alpha from 0 to `alpha` over `duration` seconds.
    void FadeFromZero(float alpha, float duration);
    /// Tweens the alpha from its current value to `alpha`.
    void Fade(float alpha, float duration);
    void DrawPauseButton(bool state);

    /// Pause: only while the level runs and the core is not exploding.
    void OnPauseButton();
    void OnBackButton();
    void OnGoToLobbyButton();
    bool CanPause() const;
    bool IsPaused() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetPauseContainer(bool visible);

    std::shared_ptr<ResultScreen::Services::ResultScreenService> _resultScreenService;
    std::shared_ptr<Camera::Providers::CamerasProvider> _camerasProvider;
    std::shared_ptr<::Ecs::MainAspectProvider> _mainAspectProvider;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _userProfile;
    std::function<bool()> _isCoreStartExplosion;
    engine::ui::UiEvent<>::ListenerId _pauseListener{};
    engine::ui::UiEvent<>::ListenerId _backListener{};
    engine::ui::UiEvent<>::ListenerId _lobbyListener{};
};

}  // namespace Game::Hud::View
