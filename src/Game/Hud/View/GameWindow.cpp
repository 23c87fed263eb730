/*
 * Runs the in-level HUD window: its visibility and fades, the pause panel and the way out of the
 * run. Construct supplies the services, and Awake and OnDestroy attach and detach the buttons.
 * Pausing freezes the player, core input and cooldowns through the ECS world, and resuming
 * reverses that. Leaving posts a request to the ECS world and shows the result screen only after
 * the run's result and rewards have been processed.
 */
#include "Game/Hud/View/GameWindow.h"

#include "Ecs/MainAspect.h"
#include "Ecs/MainAspectProvider.h"
#include "Ecs/Utils/EcsUtils.h"
#include "Game/DroneCapacity/View/DroneCapacityWidgetView.h"
#include "Game/Fuel/Providers/FuelConsumeProvider.h"
#include "Game/Fuel/View/FuelBarView.h"
#include "Game/LevelCompletion/Controllers/CompleteLevelController.h"
#include "Game/LevelCompletion/Ecs/Components/CompleteLevelRequest.h"
#include "Game/LevelCompletion/LevelResult.h"
#include "Game/ScreenEffects/Services/ScreenEffectsMediator.h"
#include "Game/ScreenEffects/View/FlashScreenEffect.h"
#include "Game/ScreenEffects/View/MoveCoreResourceEffect.h"
#include "Game/ResultScreen/Services/ResultScreenService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "platform/ecs/World.h"
#include "platform/tasks/Waits.h"
#include "platform/tween/Defaults.h"
#include "platform/tween/TweenRunner.h"

namespace Game::Hud::View {

namespace {

using ::Ecs::Utils::EcsUtils;

}  // namespace

void GameWindow::Construct(
    std::shared_ptr<ResultScreen::Services::ResultScreenService> resultScreenService,
    std::shared_ptr<Camera::Providers::CamerasProvider> camerasProvider,
    std::shared_ptr<::Ecs::MainAspectProvider> mainAspectProvider,
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> userProfile,
    std::shared_ptr<Fuel::Providers::FuelConsumeProvider> fuelConsumeProvider,
    std::shared_ptr<ScreenEffects::Services::ScreenEffectsMediator> screenEffectsMediator,
    std::shared_ptr<LevelCompletion::Controllers::CompleteLevelController> completeLevelController) {
    _resultScreenService = std::move(resultScreenService);
    _camerasProvider = std::move(camerasProvider);
    _mainAspectProvider = std::move(mainAspectProvider);
    _userProfile = std::move(userProfile);
    _completeLevelController = std::move(completeLevelController);
    // The bar and the widget get the member, since the mainAspectProvider parameter was moved from
    // above. The fuel provider is only passed on and not kept by the window.
    if (auto* bar = fuelBar.Get()) bar->Construct(std::move(fuelConsumeProvider), _mainAspectProvider);
    if (auto* widget = droneCapacityWidget.Get()) widget->Construct(_mainAspectProvider);
    // The mediator is not stored either; it is only told which effects belong to this window.
    if (screenEffectsMediator) {
        screenEffectsMediator->SetEffectReference(flashScreenEffect.Get());
        screenEffectsMediator->SetMoveResourceEffect(moveCoreResourceEffect.Get());
    }
    if (auto* effect = moveCoreResourceEffect.Get()) {
        effect->SetCamerasProvider(_camerasProvider);
        effect->Deactivate();
    }
}

// The listener ids are kept because OnDestroy needs them to detach. The pause panel is closed
// here, so a template saved with it open does not start the run paused.
void GameWindow::Awake() {
    BaseWindow::Awake();
    if (auto* button = pauseButton.Get()) _pauseListener = button->OnClick().AddListener([this] { OnPauseButton(); });
    if (auto* button = backButton.Get()) _backListener = button->OnClick().AddListener([this] { OnBackButton(); });
    if (auto* button = goToLobbyButton.Get())
        _lobbyListener = button->OnClick().AddListener([this] { OnGoToLobbyButton(); });
    SetPauseContainer(false);
}

void GameWindow::OnDestroy() {
    // Stops a pending wait in LeaveOnceTheRunHasEnded, whose condition reads this window's
    // members.
    _cts.Cancel();
    if (auto* button = pauseButton.Get()) button->OnClick().RemoveListener(_pauseListener);
    if (auto* button = backButton.Get()) button->OnClick().RemoveListener(_backListener);
    if (auto* button = goToLobbyButton.Get()) button->OnClick().RemoveListener(_lobbyListener);
}

void GameWindow::Draw(bool state) {
    // Only the canvas is switched: the game object stays active and the alpha set by fades is
    // untouched.
    if (auto* c = canvas.Get()) c->SetEnabled(state);
}

void GameWindow::FadeFromZero(float alpha, float duration) {
    // The alpha must be zeroed before Fade, which starts from the value the group has at that
    // time.
    if (auto* group = CanvasGroup()) group->SetAlpha(0.f);
    Fade(alpha, duration);
}

// Does nothing without a canvas group. The tween can outlast both the window and the group, so its
// callbacks hold handles and look the objects up on each use instead of keeping raw pointers.
void GameWindow::Fade(float alpha, float duration) {
    engine::Handle<engine::ui::CanvasGroup> group(CanvasGroup());
    if (!group.Get()) return;
    engine::Handle<GameWindow> self(this);
    tween::TweenRunner::Current()
        .To<float>([group] { return group.Get() ? group->Alpha() : 0.f; },
                   [group](float a) {
                       if (auto* g = group.Get()) g->SetAlpha(a);
                   },
                   alpha, duration)
        .SetEase(tween::Defaults::Ease)
        .SetLink([self] { return self.Get() != nullptr; })
        .SetTarget(group.Get());
}

void GameWindow::DrawPauseButton(bool state) {
    if (auto* button = pauseButton.Get()) button->GetGameObject()->SetActive(state);
}

// Needs a profile, because that is where the run's result is recorded; any result other than None
// means the level is over. A missing level controller counts as no core explosion.
bool GameWindow::CanPause() const {
    if (!_userProfile) return false;
    if (_userProfile->LevelResultData().LevelResult() != LevelCompletion::LevelResult::None) return false;
    return !(_completeLevelController && _completeLevelController->IsCoreStartExplosion());
}

// The panel's own active flag is the pause state, so there is no second flag to keep in step.
// Without a panel the window never counts as paused.
bool GameWindow::IsPaused() const {
    const auto* panel = pauseContainer.Get();
    return panel && panel->ActiveSelf();
}

void GameWindow::OnPauseButton() {
    // Checked on the click itself, since the button can still be visible after the level has ended
    // or while the core explodes.
    if (!CanPause()) return;
    SetPauseContainer(true);
    // Without an aspect only the panel opens. Each of the three calls has its counterpart in
    // OnBackButton, so a step added here needs one there as well.
    if (::Ecs::MainAspect* aspect = _mainAspectProvider ? _mainAspectProvider->GetMainAspect() : nullptr) {
        EcsUtils::FreezePlayerPhysicsAndRecordForce(*aspect);
        EcsUtils::DisableCoreInput(*aspect);
        EcsUtils::PauseCooldowns(*aspect);
    }
}

// Undoes the three steps of OnPauseButton. CanPause is not asked, so the player can resume even if
// pausing would no longer be allowed.
void GameWindow::OnBackButton() {
    SetPauseContainer(false);
    if (::Ecs::MainAspect* aspect = _mainAspectProvider ? _mainAspectProvider->GetMainAspect() : nullptr) {
        EcsUtils::DefrostPlayerPhysicsAndRestoreForce(*aspect);
        EcsUtils::EnableCoreInput(*aspect);
        EcsUtils::ResumeCooldowns(*aspect);
    }
}

void GameWindow::OnGoToLobbyButton() {
    SetPauseContainer(false);
    // Leaving happens once per window: a second click closes the panel but posts no further
    // request and starts no second wait.
    if (_leaving) return;
    _leaving = true;
    // The ship stays frozen and the input off: the run is over.
    if (::Ecs::MainAspect* aspect = _mainAspectProvider ? _mainAspectProvider->GetMainAspect() : nullptr) {
        ecs::Entity entity = ecs::NullEntity;
        // This only asks for the end of the run. The result reaches the profile later, which is
        // why the result screen is not opened here.
        aspect->CompleteLevelRequest.NewEntity(entity).result = LevelCompletion::LevelResult::ExitFromUI;
    }
    // Nobody awaits the task, so the token cancelled in OnDestroy is what ends it early.
    LeaveOnceTheRunHasEnded().Forget();
}

bool GameWindow::IsRunEndRecorded() const {
    ::Ecs::MainAspect* aspect = _mainAspectProvider ? _mainAspectProvider->GetMainAspect() : nullptr;
    // Returning true lets the wait finish, so the player can still leave when there is no world or
    // profile.
    if (!aspect || !_userProfile) return true;  // no run to wait for
    // All three conditions must hold. With ExitFromUI recorded but a coins request still queued
    // this stays false, because the result screen would otherwise read totals that lack those
    // coins.
    return _userProfile->LevelResultData().LevelResult() != LevelCompletion::LevelResult::None &&
           aspect->ApplyResourceBufferRequestIt.Empty() && aspect->ApplyCoinsBufferRequestIt.Empty();
}

// The result screen and the run's statistics read the recorded result and totals.
tasks::Task<void> GameWindow::LeaveOnceTheRunHasEnded() {
    // The condition is polled rather than checked once, as the run's systems need time to handle
    // the exit request.
    co_await tasks::WaitUntil([this] { return IsRunEndRecorded(); }, _cts.Token());
    if (_resultScreenService) _resultScreenService->TryShowResultScreen();
}

// Opens or closes the panel only; freezing and resuming the run is left to the button handlers.
void GameWindow::SetPauseContainer(bool visible) {
    if (auto* panel = pauseContainer.Get()) panel->SetActive(visible);
}

}  // namespace Game::Hud::View
