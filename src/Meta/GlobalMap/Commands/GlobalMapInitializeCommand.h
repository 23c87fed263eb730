/*
 * Starts the global map as one awaitable command that gets its dependencies through its
 * constructor. The Inject list names the constructor's parameters in the same order, so the two
 * must change together. The members share ownership of the services, and AsyncExecute copies them
 * into its own frame before it waits, so a run under way does not need the command to stay alive.
 */
#pragma once

#include "Game/Camera/Providers/CamerasProvider.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/GlobalMap/Input/IGlobalMapInputHandler.h"
#include "Meta/GlobalMap/Services/IGlobalMapBoundariesService.h"
#include "Meta/GlobalMap/Services/IGlobalMapCameraService.h"
#include "Meta/GlobalMap/Services/IGlobalMapService.h"
#include "Meta/GlobalMap/Services/IGlobalMapUiCameraService.h"
#include "Meta/MotherShip/Services/IMotherShipService.h"
#include "packages/windows/WindowsContainer.h"
#include "Infrastructure/Commands/IAsyncCommand.h"
#include "platform/di/All.h"
#include "platform/di/Args.h"

#include <memory>
#include <vector>

namespace Meta::GlobalMap::Commands {

/// Builds the lobby's map before the lobby window opens, in this order: the planets, the
/// mothership, the map camera, the UI camera and the camera box; then registers both
/// cameras, gives the windows their UI camera and starts the map's input handlers.
class GlobalMapInitializeCommand : public Infrastructure::Commands::IAsyncCommand {
public:
    using Inject = di::Args<
        std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>, std::shared_ptr<Services::IGlobalMapService>,
        std::shared_ptr<MotherShip::Services::IMotherShipService>, std::shared_ptr<Services::IGlobalMapCameraService>,
        std::shared_ptr<Services::IGlobalMapUiCameraService>, std::shared_ptr<Services::IGlobalMapBoundariesService>,
        std::shared_ptr<Game::Camera::Providers::CamerasProvider>, std::shared_ptr<Windows::WindowsContainer>,
        di::All<Input::IGlobalMapInputHandler>>;
    // Throws std::invalid_argument when a service pointer is null. The handler list may be empty,
    // and its entries are not tested.
    GlobalMapInitializeCommand(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                               std::shared_ptr<Services::IGlobalMapService> globalMap,
                               std::shared_ptr<MotherShip::Services::IMotherShipService> motherShip,
                               std::shared_ptr<Services::IGlobalMapCameraService> camera,
                               std::shared_ptr<Services::IGlobalMapUiCameraService> uiCamera,
                               std::shared_ptr<Services::IGlobalMapBoundariesService> boundaries,
                               std::shared_ptr<Game::Camera::Providers::CamerasProvider> camerasProvider,
                               std::shared_ptr<Windows::WindowsContainer> windowsContainer,
                               std::vector<std::shared_ptr<Input::IGlobalMapInputHandler>> inputHandlers);

    /// Ends with the first step's failure; the lobby window then stays closed.
    tasks::Task<> AsyncExecute() override;

private:
    // Gates the start: no service is initialized until its DataInitialized gives true.
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    // Initialized first; the map size it reports later sets the boundaries.
    std::shared_ptr<Services::IGlobalMapService> _globalMap;
    std::shared_ptr<MotherShip::Services::IMotherShipService> _motherShip;
    std::shared_ptr<Services::IGlobalMapCameraService> _camera;
    // Its camera is used twice: registered with the provider and handed to the windows.
    std::shared_ptr<Services::IGlobalMapUiCameraService> _uiCamera;
    // Gets the map size only once its own Initialize has finished.
    std::shared_ptr<Services::IGlobalMapBoundariesService> _boundaries;
    // Receives the two cameras under separate CamerasType keys, after both are known to exist.
    std::shared_ptr<Game::Camera::Providers::CamerasProvider> _camerasProvider;
    std::shared_ptr<Windows::WindowsContainer> _windowsContainer;
    // Started in list order after all other steps; their Initialize calls are not awaited.
    std::vector<std::shared_ptr<Input::IGlobalMapInputHandler>> _inputHandlers;
};

}  // namespace Meta::GlobalMap::Commands
