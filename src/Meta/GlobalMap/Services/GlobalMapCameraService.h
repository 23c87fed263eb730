/*
 * Declares the service that creates the map camera and hands it out through
 * IGlobalMapCameraService; Initialize has to complete before GetCamera has anything to return.
 */
#pragma once

#include "Meta/GlobalMap/Configs/GlobalMapCameraServiceConfig.h"
#include "Meta/GlobalMap/Services/IGlobalMapCameraService.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Handle.h"

#include <memory>

namespace Meta::GlobalMap::Services {

class GlobalMapCameraService final : public IGlobalMapCameraService {
public:
    using Interfaces = di::Interfaces<IGlobalMapCameraService>;
    using Inject = di::Args<std::shared_ptr<Configs::GlobalMapCameraServiceConfig>>;
    explicit GlobalMapCameraService(std::shared_ptr<const Configs::GlobalMapCameraServiceConfig> config);

    /// Throws for a missing template or one without the camera.
    tasks::Task<> Initialize() override;
    // Null before a successful Initialize, so callers need to check it.
    View::GlobalMapCamera* GetCamera() const override { return _camera.Get(); }

private:
    std::shared_ptr<const Configs::GlobalMapCameraServiceConfig> _config;
    // A handle and not an owning pointer: dropping the service does not by itself destroy the
    // camera object.
    engine::Handle<View::GlobalMapCamera> _camera;
};

}  // namespace Meta::GlobalMap::Services
