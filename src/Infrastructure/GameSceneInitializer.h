#pragma once

#include "platform/core/Event.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <functional>
#include <memory>

namespace di {
class Container;
}
namespace Ecs {
class EcsBootstrap;
}
namespace Game::Camera::Providers {
class CamerasProvider;
}
namespace Game::Hud::View {
class GameWindow;
}
namespace Game::Planet::Services {
class PlanetLevelFactory;
class PlanetUnavailableError;
}  // namespace Game::Planet::Services
namespace Meta::Quests::Services {
class QuestsWrapper;
}
namespace Windows {
class IWindowService;
class WindowsContainer;
}  // namespace Windows

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}

namespace Infrastructure {

/// Starts the planet run once every binding of the "Game" container exists: the frame
/// rate, the quest report of the session's start, the ECS world, the UI camera and the
/// HUD window.
class GameSceneInitializer : public di::IInitializable {
public:
    using Interfaces = di::Interfaces<>;
    static constexpr int TargetFrameRate = 60;
    static constexpr const char* NoUiCameraMessage = "No ui camera found.";

    /// Hands the scene's services to the HUD window once it exists.
    using GameWindowInjector = std::function<void(Game::Hud::View::GameWindow&)>;
    /// Starts the way back to the lobby (through the scene transition) without waiting.
    using LeaveToLobby = std::function<void()>;

    GameSceneInitializer(std::shared_ptr<Ecs::EcsBootstrap> ecsBootstrap,
                         std::shared_ptr<Windows::IWindowService> windowService,
                         std::shared_ptr<Windows::WindowsContainer> windowsContainer,
                         std::shared_ptr<Game::Camera::Providers::CamerasProvider> camerasProvider,
                         std::shared_ptr<Meta::Quests::Services::QuestsWrapper> questsWrapper,
                         std::shared_ptr<UserProfile::ExtendedUserProfile> userProfile,
                         GameWindowInjector injectGameWindow = {}, LeaveToLobby leaveToLobby = {},
                         std::shared_ptr<Game::Planet::Services::PlanetLevelFactory> levelFactory = nullptr);

    /// Built from the scene's container, whose services the HUD window receives.
    static std::shared_ptr<GameSceneInitializer> FromContainer(di::Container& container);

    /// Throws "No ui camera found." when the world made no UI camera; the HUD window
    /// is then not shown. A run whose planet cannot be played, at the start or once its
    /// build fails on the way, logs the planet's id and goes back to the lobby.
    void Initialize() override;

private:
    void LeaveWithoutPlanet(const Game::Planet::Services::PlanetUnavailableError& error);
    void InitializeProjectSettings();
    void ReportSessionStart();
    void SetupUiCamera();
    void LoadGameWindow();

    std::shared_ptr<Ecs::EcsBootstrap> _ecsBootstrap;
    std::shared_ptr<Windows::IWindowService> _windowService;
    std::shared_ptr<Windows::WindowsContainer> _windowsContainer;
    std::shared_ptr<Game::Camera::Providers::CamerasProvider> _camerasProvider;
    std::shared_ptr<Meta::Quests::Services::QuestsWrapper> _questsWrapper;
    std::shared_ptr<UserProfile::ExtendedUserProfile> _userProfile;
    GameWindowInjector _injectGameWindow;
    LeaveToLobby _leaveToLobby;
    std::shared_ptr<Game::Planet::Services::PlanetLevelFactory> _levelFactory;
    core::Subscription _planetUnavailable;
};

}  // namespace Infrastructure
