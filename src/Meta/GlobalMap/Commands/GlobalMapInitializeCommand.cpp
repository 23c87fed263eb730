/*
 * Brings the map up in one coroutine: it waits for the profile's data, awaits five services one
 * after another, then wires their results together without another wait. The constructor refuses
 * null services, so the coroutine uses them unchecked. The map service's size goes to the
 * boundaries, and the two camera views go to the camera provider and the windows. An exception
 * from a step leaves the coroutine there: later steps do not run, and earlier ones are not undone.
 */
#include "Meta/GlobalMap/Commands/GlobalMapInitializeCommand.h"

#include "Game/Camera/Providers/CamerasProvider.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/GlobalMap/Input/IGlobalMapInputHandler.h"
#include "Meta/GlobalMap/Services/IGlobalMapBoundariesService.h"
#include "Meta/GlobalMap/Services/IGlobalMapCameraService.h"
#include "Meta/GlobalMap/Services/IGlobalMapService.h"
#include "Meta/GlobalMap/Services/IGlobalMapUiCameraService.h"
#include "Meta/GlobalMap/View/GlobalMapCamera.h"
#include "Meta/GlobalMap/View/GlobalMapUiCamera.h"
#include "Meta/MotherShip/Services/IMotherShipService.h"
#include "packages/windows/WindowsContainer.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/Canvas.h"

#include <stdexcept>
#include <utility>

namespace Meta::GlobalMap::Commands {

GlobalMapInitializeCommand::GlobalMapInitializeCommand(
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
    std::shared_ptr<Services::IGlobalMapService> globalMap,
    std::shared_ptr<MotherShip::Services::IMotherShipService> motherShip,
    std::shared_ptr<Services::IGlobalMapCameraService> camera,
    std::shared_ptr<Services::IGlobalMapUiCameraService> uiCamera,
    std::shared_ptr<Services::IGlobalMapBoundariesService> boundaries,
    std::shared_ptr<Game::Camera::Providers::CamerasProvider> camerasProvider,
    std::shared_ptr<Windows::WindowsContainer> windowsContainer,
    std::vector<std::shared_ptr<Input::IGlobalMapInputHandler>> inputHandlers)
    : _profile(std::move(profile)), _globalMap(std::move(globalMap)), _motherShip(std::move(motherShip)),
      _camera(std::move(camera)), _uiCamera(std::move(uiCamera)), _boundaries(std::move(boundaries)),
      _camerasProvider(std::move(camerasProvider)), _windowsContainer(std::move(windowsContainer)),
      _inputHandlers(std::move(inputHandlers)) {
    // The handler list is left out of the test because an empty one is valid: the loop that starts
    // the handlers then does nothing.
    if (!_profile || !_globalMap || !_motherShip || !_camera || !_uiCamera || !_boundaries || !_camerasProvider ||
        !_windowsContainer)
        throw std::invalid_argument("GlobalMapInitializeCommand needs the profile, the map services and the windows");
}

tasks::Task<> GlobalMapInitializeCommand::AsyncExecute() {
    // Nothing of `this` after the first wait: the scene, which owns the command, may be
    // gone by then; the services stay alive through these copies.
    auto profile = _profile;
    auto globalMap = _globalMap;
    auto motherShip = _motherShip;
    auto camera = _camera;
    auto uiCamera = _uiCamera;
    auto boundaries = _boundaries;
    auto camerasProvider = _camerasProvider;
    auto windowsContainer = _windowsContainer;
    auto inputHandlers = _inputHandlers;

    // When the data is already there, the wait is skipped and the services start at once.
    if (!profile->DataInitialized()) {
        // Named, not written in the awaiting statement: g++ 12 destroys the captures of a
        // lambda made there twice (scripts/check-awaits.sh rejects it).
        auto initialized = [profile] { return profile->DataInitialized(); };
        co_await tasks::WaitUntil(initialized);
    }

    co_await globalMap->Initialize();
    co_await motherShip->Initialize();
    co_await camera->Initialize();
    co_await uiCamera->Initialize();
    co_await boundaries->Initialize();

    // Needs both services initialized, and must come before the input handlers start: the move
    // handler copies the camera box once, in its own Initialize.
    boundaries->SetBoundaries(globalMap->GetGlobalMapSize());

    // Fetched after the last wait, so these raw pointers are not held across a suspension.
    View::GlobalMapCamera* mapCameraView = camera->GetCamera();
    View::GlobalMapUiCamera* uiCameraView = uiCamera->GetCamera();
    // Both are tested before either is registered, so a missing camera does not leave the provider
    // with only one of the pair.
    if (!mapCameraView || !uiCameraView) throw std::runtime_error("[GLOBAL MAP]: the map cameras were not made");
    camerasProvider->RegisterCamera(Game::Camera::CamerasType::GlobalMapCamera, mapCameraView);
    camerasProvider->RegisterCamera(Game::Camera::CamerasType::GlobalMapUiCamera, uiCameraView);

    windowsContainer->SetUiCamera(uiCameraView->UICamera());
    // Comes after the windows have their camera, so the canvases update with it in place.
    engine::ui::Canvas::UpdateAll();

    // Runs last because handlers may look for the cameras and the camera box as they start: the
    // move handler subscribes to nothing when its camera lookup finds none.
    for (const auto& handler : inputHandlers) handler->Initialize();
}

}  // namespace Meta::GlobalMap::Commands
