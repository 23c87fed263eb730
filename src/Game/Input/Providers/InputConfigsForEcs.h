/*
 * Carries both input configs to the run's systems as one service. CreateJoystickSystem takes the
 * template path from it and DeviceInputSystem the drag length, and each of them copes with the
 * service being absent.
 */
#pragma once

#include <memory>

#include "Ecs/IEcsInjectable.h"
#include "Game/Input/Configs/CreateJoystickConfig.h"
#include "Game/Input/Configs/InputConfig.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

namespace Game::Input::Providers {

/// The input and joystick configurations, handed to the run's input systems.
class InputConfigsForEcs final : public ::Ecs::IEcsInjectable {
public:
    using Interfaces = di::Interfaces<::Ecs::IEcsInjectable>;
    using Inject = di::Args<std::shared_ptr<Configs::InputConfig>, std::shared_ptr<Configs::CreateJoystickConfig>>;

    // Throws std::invalid_argument when either pointer is null.
    InputConfigsForEcs(std::shared_ptr<const Configs::InputConfig> inputConfig,
                       std::shared_ptr<const Configs::CreateJoystickConfig> joystickConfig);

    // The reference stays valid at least as long as this object, which holds a share in the
    // config.
    const Configs::InputConfig& InputConfig() const { return *_inputConfig; }
    const Configs::CreateJoystickConfig& CreateJoystickConfig() const { return *_joystickConfig; }

private:
    // Neither pointer is null after construction, and through them the configs can be read but not
    // changed.
    std::shared_ptr<const Configs::InputConfig> _inputConfig;
    std::shared_ptr<const Configs::CreateJoystickConfig> _joystickConfig;
};

}  // namespace Game::Input::Providers
