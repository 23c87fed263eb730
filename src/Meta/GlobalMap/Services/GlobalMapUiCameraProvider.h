#pragma once

#include "Meta/GlobalMap/Services/IGlobalMapUiCameraService.h"
#include "UI/Components/DraggableViews/IUiCameraProvider.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace Meta::GlobalMap::Services {

/// Hands the lobby's UI camera to the drag panels, which convert pointer positions with it.
class GlobalMapUiCameraProvider final : public UI::Components::DraggableViews::IUiCameraProvider {
public:
    using Interfaces = di::Interfaces<UI::Components::DraggableViews::IUiCameraProvider>;
    using Inject = di::Args<std::shared_ptr<IGlobalMapUiCameraService>>;
    explicit GlobalMapUiCameraProvider(std::shared_ptr<IGlobalMapUiCameraService> service)
        : _service(std::move(service)) {}

    /// Null until the map's cameras are made.
    const engine::Camera* GetCamera() const override;

private:
    std::shared_ptr<IGlobalMapUiCameraService> _service;
};

}  // namespace Meta::GlobalMap::Services
