/*
 * Declares the zoom handler in the form the container builds: Inject lists the constructor
 * arguments and Interfaces the type it is bound under, while the camera lookup and the
 * subscription list live in the base.
 */
#pragma once

#include "Game/Camera/Providers/CamerasProvider.h"
#include "Meta/MetaInput/Services/IMetaInputService.h"
#include "Meta/GlobalMap/Configs/GlobalMapInputHandlerConfig.h"
#include "Meta/GlobalMap/Input/GlobalMapInputHandlerBase.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace Meta::GlobalMap::Input {

/// Zooms the map camera by pinch or wheel, between the configured limits.
class GlobalMapCameraPanHandler final : public GlobalMapInputHandlerBase {
public:
    using Interfaces = di::Interfaces<IGlobalMapInputHandler>;
    using Inject = di::Args<std::shared_ptr<Game::Camera::Providers::CamerasProvider>,
                            std::shared_ptr<MetaInput::Services::IMetaInputService>,
                            std::shared_ptr<Configs::GlobalMapInputHandlerConfig>>;
    // Throws std::invalid_argument for a null input or config; null cameras are rejected earlier,
    // by the base constructor.
    GlobalMapCameraPanHandler(std::shared_ptr<Game::Camera::Providers::CamerasProvider> cameras,
                              std::shared_ptr<MetaInput::Services::IMetaInputService> input,
                              std::shared_ptr<const Configs::GlobalMapInputHandlerConfig> config);

    /// Sets the start zoom and listens to pans.
    void Initialize() override;

private:
    void OnPan(float value);

    std::shared_ptr<MetaInput::Services::IMetaInputService> _input;
    // Read-only here, although Inject names the non-const type that the installer binds;
    // shared_ptr converts on the way in.
    std::shared_ptr<const Configs::GlobalMapInputHandlerConfig> _config;
};

}  // namespace Meta::GlobalMap::Input
