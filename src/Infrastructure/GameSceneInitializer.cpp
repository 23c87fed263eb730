/*
 * Starts a run when its scene is initialized: it sets the frame rate, reports the session to the
 * quests, builds the world, and then sets up the UI camera and opens the game window.
 * FromContainer gathers the services and wraps the container in two callbacks, one to wire the
 * window and one to leave for the lobby. If the planet is unavailable, reported by exception or by
 * event, LeaveWithoutPlanet logs it and calls the second callback.
 */
#include "Infrastructure/GameSceneInitializer.h"

#include "Ecs/EcsBootstrap.h"
#include "Game/Camera/Providers/CamerasProvider.h"
#include "Ecs/MainAspectProvider.h"
#include "Game/Hud/Services/GameHUDController.h"
#include "Game/Fuel/Providers/FuelConsumeProvider.h"
#include "Game/Hud/View/GameWindow.h"
#include "Game/LevelCompletion/Controllers/CompleteLevelController.h"
#include "Game/ResultScreen/Services/ResultScreenService.h"
#include "Game/Planet/Services/PlanetLevelFactory.h"
#include "Game/Planet/Services/PlanetUnavailableError.h"
#include "Game/ScreenEffects/Services/ScreenEffectsMediator.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/Commands/SceneCommands/LoadLobbySceneCommand.h"
#include "Infrastructure/SceneTransition/ISceneTransition.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "UI/Components/UiCameraView.h"
#include "packages/windows/Common/BasePresenter.h"
#include "packages/windows/Common/BaseWindowModel.h"
#include "packages/windows/IWindowService.h"
#include "packages/windows/WindowsContainer.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/ui/Canvas.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Infrastructure {

GameSceneInitializer::GameSceneInitializer(std::shared_ptr<Ecs::EcsBootstrap> ecsBootstrap,
                                           std::shared_ptr<Windows::IWindowService> windowService,
                                           std::shared_ptr<Windows::WindowsContainer> windowsContainer,
                                           std::shared_ptr<Game::Camera::Providers::CamerasProvider> camerasProvider,
                                           std::shared_ptr<Meta::Quests::Services::QuestsWrapper> questsWrapper,
                                           std::shared_ptr<UserProfile::ExtendedUserProfile> userProfile,
                                           GameWindowInjector injectGameWindow, LeaveToLobby leaveToLobby,
                                           std::shared_ptr<Game::Planet::Services::PlanetLevelFactory> levelFactory)
    : _ecsBootstrap(std::move(ecsBootstrap)), _windowService(std::move(windowService)),
      _windowsContainer(std::move(windowsContainer)), _camerasProvider(std::move(camerasProvider)),
      _questsWrapper(std::move(questsWrapper)), _userProfile(std::move(userProfile)),
      _injectGameWindow(std::move(injectGameWindow)), _leaveToLobby(std::move(leaveToLobby)),
      _levelFactory(std::move(levelFactory)) {
    // The two callbacks and the level factory are left out of this check: they may be empty and
    // are tested where they are used.
    if (!_ecsBootstrap || !_windowService || !_windowsContainer || !_camerasProvider || !_questsWrapper ||
        !_userProfile)
        throw std::invalid_argument("GameSceneInitializer: a service of the run is missing");
}

std::shared_ptr<GameSceneInitializer> GameSceneInitializer::FromContainer(di::Container& container) {
    // The window is built while Initialize runs, so the container is still there.
    GameWindowInjector inject = [&container](Game::Hud::View::GameWindow& window) {
        // Injection comes first, so the controller receives a window that already has its
        // dependencies.
        container.Inject(window);
        container.Resolve<Game::Hud::Services::GameHUDController>()->OnWindowBuilt(window);
    };
    // Holds the container by reference and resolves from it only when the run is left, which can
    // be well after Initialize, so the container must still be alive then.
    LeaveToLobby leave = [&container] {
        auto commands = container.Resolve<Commands::ICommandsService>();
        std::shared_ptr<Commands::IAsyncCommand> lobby =
            commands->GetAsyncCommand<Commands::SceneCommands::LoadLobbySceneCommand>();
        // Nothing waits for the scene load; the caller carries on at once.
        container.Resolve<SceneTransition::ISceneTransition>()->LoadScene(lobby).Forget();
    };
    // The level factory is resolved as optional: without a binding for it, Initialize skips the
    // subscription and only the exception path reports a missing planet.
    return std::make_shared<GameSceneInitializer>(
        container.Resolve<Ecs::EcsBootstrap>(), container.Resolve<Windows::IWindowService>(),
        container.Resolve<Windows::WindowsContainer>(), container.Resolve<Game::Camera::Providers::CamerasProvider>(),
        container.Resolve<Meta::Quests::Services::QuestsWrapper>(),
        container.Resolve<UserProfile::ExtendedUserProfile>(), std::move(inject), std::move(leave),
        container.TryResolve<Game::Planet::Services::PlanetLevelFactory>());
}

void GameSceneInitializer::Initialize() {
    InitializeProjectSettings();
    // Reported before the world is built, so a run that then goes back for want of a planet has
    // been reported too.
    ReportSessionStart();
    // Subscribed before the bootstrap runs, so a report raised during its Initialize is not
    // missed.
    if (_levelFactory)
        _planetUnavailable = _levelFactory->OnPlanetUnavailable().Subscribe(
            [this](const Game::Planet::Services::PlanetUnavailableError& e) { LeaveWithoutPlanet(e); });
    try {
        _ecsBootstrap->Initialize();
    } catch (const Game::Planet::Services::PlanetUnavailableError& e) {
        // Nothing to play and nothing to leave through the HUD: no window opens.
        LeaveWithoutPlanet(e);
        return;
    }
    // The camera must reach the windows container before the window is opened, since a camera
    // canvas is sized by it. Without a UI camera this throws and no window opens.
    SetupUiCamera();
    LoadGameWindow();
}

void GameSceneInitializer::LeaveWithoutPlanet(const Game::Planet::Services::PlanetUnavailableError& error) {
    // The world never plays without its planet, so the run goes back at once.
    _planetUnavailable.Reset();
    GameLogs::GameDebug::LogError<GameLogs::CoreLogs>(std::string(error.what()) + "; back to the lobby");
    if (_leaveToLobby) _leaveToLobby();
}

void GameSceneInitializer::InitializeProjectSettings() { engine::Application::SetTargetFrameRate(TargetFrameRate); }

void GameSceneInitializer::ReportSessionStart() {
    // The planet id is optional; when set, it goes along with the same progress of 1 so that the
    // quests can tell which planet was started.
    const auto& planetId = _userProfile->PlanetIdToLoad();
    if (planetId) {
        _questsWrapper->CheckProgress(Meta::Quests::QuestType::StartArcadeSession, 1.f, *planetId);
    } else {
        _questsWrapper->CheckProgress(Meta::Quests::QuestType::StartArcadeSession, 1.f);
    }
}

// Passes the scene's UI camera to the windows container, then forces a layout pass so that sizes
// are right before the window is built.
void GameSceneInitializer::SetupUiCamera() {
    UI::Components::UiCameraView* uiCamera = nullptr;
    if (!_camerasProvider->TryGetCamera(Game::Camera::CamerasType::UiCamera, uiCamera))
        throw std::runtime_error(NoUiCameraMessage);
    _windowsContainer->SetUiCamera(uiCamera->UICamera());
    // A camera canvas takes its size from the camera: lay everything out for it now.
    engine::ui::Canvas::UpdateAll();
}

void GameSceneInitializer::LoadGameWindow() {
    using Plain = Windows::Common::BasePresenter<Windows::Common::BaseWindowModel, Game::Hud::View::GameWindow>;
    // Copied so that the builder below owns its injector and does not depend on this object when
    // the service runs it.
    auto inject = _injectGameWindow;
    auto showing = _windowService->ShowBuilt(
        [inject](Windows::Common::PresentersFactory& factory) -> Windows::IWindowService::PresenterPtr {
            auto presenter = factory.Create<Plain, Game::Hud::View::GameWindow, Windows::Common::BaseWindowModel>();
            // The cast relies on the presenter having been created with GameWindow as its view
            // type just above.
            auto* window = static_cast<Game::Hud::View::GameWindow*>(presenter->GetWindowView());
            // Wiring happens before the presenter is returned, so the window service receives a
            // window that is ready for use.
            if (inject && window) inject(*window);
            return presenter;
        },
        Windows::WindowMode::Stacked);
    // Initialize does not wait for the window to finish showing.
    showing.Forget();
}

}  // namespace Infrastructure
