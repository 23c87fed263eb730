/*
 * Owns the step that turns the configured UI camera template into a live view. Initialize has to
 * run before GetCamera gives anything; until then callers get null.
 */
#pragma once

#include "Meta/GlobalMap/Configs/GlobalMapUiCameraServiceConfig.h"
#include "Meta/GlobalMap/Services/IGlobalMapUiCameraService.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Handle.h"

#include <memory>

namespace Meta::GlobalMap::Services {

class GlobalMapUiCameraService final : public IGlobalMapUiCameraService {
public:
    using Interfaces = di::Interfaces<IGlobalMapUiCameraService>;
    using Inject = di::Args<std::shared_ptr<Configs::GlobalMapUiCameraServiceConfig>>;
    // The injected pointer is to a mutable config and converts to this pointer to const, so the
    // service can read the shared config but not change it.
    explicit GlobalMapUiCameraService(std::shared_ptr<const Configs::GlobalMapUiCameraServiceConfig> config);

    /// Throws for a missing template or one without the camera.
    tasks::Task<> Initialize() override;
    View::GlobalMapUiCamera* GetCamera() const override { return _camera.Get(); }

private:
    std::shared_ptr<const Configs::GlobalMapUiCameraServiceConfig> _config;
    engine::Handle<View::GlobalMapUiCamera> _camera;
};

}  // namespace Meta::GlobalMap::Services
