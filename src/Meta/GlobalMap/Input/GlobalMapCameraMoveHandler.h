#pragma once

#include "Game/Camera/Providers/CamerasProvider.h"
#include "Meta/GlobalMap/Services/IGlobalMapBoundariesService.h"
#include "Meta/MetaInput/Services/IMetaInputService.h"
#include "Meta/GlobalMap/Configs/GlobalMapInputHandlerConfig.h"
#include "Meta/GlobalMap/Input/GlobalMapInputHandlerBase.h"
#include "UI/Components/DrawableBoundaries.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <memory>
#include <optional>

namespace Meta::GlobalMap::Input {

/// Drags the map: the map point grabbed at pointer down follows the finger, smoothed,
/// with the camera kept inside the map's bounds. A pinch or wheel turn re-grabs the
/// point under the finger at the next drag, so the camera does not jump after a zoom.
class GlobalMapCameraMoveHandler final : public GlobalMapInputHandlerBase {
public:
    using Interfaces = di::Interfaces<IGlobalMapInputHandler>;
    using Inject = di::Args<std::shared_ptr<Game::Camera::Providers::CamerasProvider>,
                            std::shared_ptr<MetaInput::Services::IMetaInputService>,
                            std::shared_ptr<Services::IGlobalMapBoundariesService>,
                            std::shared_ptr<Configs::GlobalMapInputHandlerConfig>>;
    GlobalMapCameraMoveHandler(std::shared_ptr<Game::Camera::Providers::CamerasProvider> cameras,
                               std::shared_ptr<MetaInput::Services::IMetaInputService> input,
                               std::shared_ptr<Services::IGlobalMapBoundariesService> boundaries,
                               std::shared_ptr<const Configs::GlobalMapInputHandlerConfig> config);

    void Initialize() override;

    bool IsInitialized() const { return _isInitialized; }
    const UI::Components::Bounds& CameraBounds() const { return _cameraBounds; }
    /// The last drag target.
    engine::Vector3 NewPosition() const { return _newPos; }

private:
    void OnPointerDown(engine::Vector2 screenPoint);
    void OnDrag(engine::Vector2 screenPoint);
    /// The point of the drag plane under a screen point.
    std::optional<engine::Vector3> PlanePoint(engine::Vector2 screenPoint);

    std::shared_ptr<MetaInput::Services::IMetaInputService> _input;
    std::shared_ptr<Services::IGlobalMapBoundariesService> _boundaries;
    std::shared_ptr<const Configs::GlobalMapInputHandlerConfig> _config;
    engine::Vector3 _newPos;
    engine::Vector3 _previousPointer;
    UI::Components::Bounds _cameraBounds;
    bool _isInitialized = false;
    bool _regrab = false;
};

}  // namespace Meta::GlobalMap::Input
