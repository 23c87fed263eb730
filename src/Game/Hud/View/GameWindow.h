#pragma once

#include "packages/windows/Common/BaseWindow.h"
#include "platform/di/Args.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/CancellationSource.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiEvent.h"

#include <memory>

namespace Ecs {
class MainAspectProvider;
}
namespace Game::Camera::Providers {
class CamerasProvider;
}
namespace Game::DroneCapacity::View {
class DroneCapacityWidgetView;
}
namespace Game::Fuel::Providers {
class FuelConsumeProvider;
}
namespace Game::Fuel::View {
class FuelBarView;
}
namespace Game::LevelCompletion::Controllers {
class CompleteLevelController;
}
namespace Game::ScreenEffects::Services {
class ScreenEffectsMediator;
}
namespace Game::ScreenEffects::View {
class FlashScreenEffect;
class MoveCoreResourceEffect;
}  // namespace Game::ScreenEffects::View
namespace Game::ResultScreen::Services {
class ResultScreenService;
}
namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}

namespace Game::Hud::View {

/// The run's HUD window, open for the whole run: the fuel bar, the cargo widget, a
/// pause button, a pause panel with resume and leave-for-the-lobby buttons, and the
/// core's screen effects. The run's services come from the scene, injected once the
/// window exists (Construct below).
class GameWindow : public Windows::Common::BaseWindow {
public:
    // Template set-up.
    engine::Handle<engine::ui::Canvas> canvas;
    engine::Handle<engine::ui::Button> pauseButton;
    engine::Handle<engine::ui::Button> backButton;
    engine::Handle<engine::ui::Button> goToLobbyButton;
    engine::Handle<engine::GameObject> pauseContainer;
    engine::Handle<Fuel::View::FuelBarView> fuelBar;
    engine::Handle<DroneCapacity::View::DroneCapacityWidgetView> droneCapacityWidget;
    engine::Handle<ScreenEffects::View::FlashScreenEffect> flashScreenEffect;
    engine::Handle<ScreenEffects::View::MoveCoreResourceEffect> moveCoreResourceEffect;

    using BaseWindow::Construct;
    using ConstructArgs =
        di::Args<std::shared_ptr<ResultScreen::Services::ResultScreenService>,
                 std::shared_ptr<Camera::Providers::CamerasProvider>, std::shared_ptr<::Ecs::MainAspectProvider>,
                 std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                 std::shared_ptr<Fuel::Providers::FuelConsumeProvider>,
                 std::shared_ptr<ScreenEffects::Services::ScreenEffectsMediator>,
                 std::shared_ptr<LevelCompletion::Controllers::CompleteLevelController>>;
    /// Keeps the run's services, hands the bar and the widget theirs, and registers the
    /// core's screen effects with the run's mediator (the flight hidden until needed).
    void Construct(std::shared_ptr<ResultScreen::Services::ResultScreenService> resultScreenService,
                   std::shared_ptr<Camera::Providers::CamerasProvider> camerasProvider,
                   std::shared_ptr<::Ecs::MainAspectProvider> mainAspectProvider,
                   std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> userProfile,
                   std::shared_ptr<Fuel::Providers::FuelConsumeProvider> fuelConsumeProvider,
                   std::shared_ptr<ScreenEffects::Services::ScreenEffectsMediator> screenEffectsMediator,
                   std::shared_ptr<LevelCompletion::Controllers::CompleteLevelController> completeLevelController);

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
    /// The run's late systems have turned the exit request into its recorded result
    /// and applied its totals to the profile.
    bool IsRunEndRecorded() const;
    tasks::Task<void> LeaveOnceTheRunHasEnded();

    std::shared_ptr<ResultScreen::Services::ResultScreenService> _resultScreenService;
    std::shared_ptr<Camera::Providers::CamerasProvider> _camerasProvider;
    std::shared_ptr<::Ecs::MainAspectProvider> _mainAspectProvider;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _userProfile;
    std::shared_ptr<LevelCompletion::Controllers::CompleteLevelController> _completeLevelController;
    engine::ui::UiEvent<>::ListenerId _pauseListener{};
    engine::ui::UiEvent<>::ListenerId _backListener{};
    engine::ui::UiEvent<>::ListenerId _lobbyListener{};
    tasks::CancellationSource _cts;
    bool _leaving = false;
};

}  // namespace Game::Hud::View
