#pragma once

#include "Game/Camera/Providers/CamerasProvider.h"
#include "Meta/MetaInput/Services/IMetaInputService.h"
#include "Meta/GlobalMap/Configs/GlobalMapInputHandlerConfig.h"
#include "Meta/GlobalMap/Input/GlobalMapInputHandlerBase.h"
#include "Meta/GlobalMap/Input/IAsteroidClickAction.h"
#include "Meta/GlobalMap/Input/IPlanetClickAction.h"
#include "platform/core/Event.h"
#include "platform/di/All.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"
#include "platform/math/Vector2.h"

#include <memory>
#include <string>
#include <vector>

namespace Meta::GlobalMap::Input {

/// Taps on planets and asteroids of the map. A tap is a press released within
/// tapMoveThreshold pixels of where it went down, with no pinch or wheel turn between:
/// a drag that starts on a planet only moves the map.
class GlobalMapElementsClickInputHandler final : public GlobalMapInputHandlerBase {
public:
    using Interfaces = di::Interfaces<IGlobalMapInputHandler>;
    using Inject = di::Args<std::shared_ptr<Game::Camera::Providers::CamerasProvider>,
                            std::shared_ptr<MetaInput::Services::IMetaInputService>,
                            std::shared_ptr<Configs::GlobalMapInputHandlerConfig>, di::All<IPlanetClickAction>,
                            di::All<IAsteroidClickAction>>;
    GlobalMapElementsClickInputHandler(std::shared_ptr<Game::Camera::Providers::CamerasProvider> cameras,
                                       std::shared_ptr<MetaInput::Services::IMetaInputService> input,
                                       std::shared_ptr<const Configs::GlobalMapInputHandlerConfig> config,
                                       std::vector<std::shared_ptr<IPlanetClickAction>> planetActions,
                                       std::vector<std::shared_ptr<IAsteroidClickAction>> asteroidActions);

    void Initialize() override;

    /// A planet was tapped, after its click actions ran (tutorials listen).
    core::Event<std::string>& OnPlanetClicked() { return _onPlanetClicked; }

private:
    void OnPointerDown(engine::Vector2 screenPoint);
    void OnMove(engine::Vector2 screenPoint);
    void OnPointerUp(engine::Vector2 screenPoint);
    bool WithinThreshold(engine::Vector2 screenPoint) const;
    void Tap(engine::Vector2 screenPoint);

    std::shared_ptr<MetaInput::Services::IMetaInputService> _input;
    std::shared_ptr<const Configs::GlobalMapInputHandlerConfig> _config;
    std::vector<std::shared_ptr<IPlanetClickAction>> _planetActions;
    std::vector<std::shared_ptr<IAsteroidClickAction>> _asteroidActions;
    core::Event<std::string> _onPlanetClicked;
    engine::Vector2 _pressPosition;
    bool _tapPending = false;
};

}  // namespace Meta::GlobalMap::Input
