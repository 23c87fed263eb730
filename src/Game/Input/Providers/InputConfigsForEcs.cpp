/*
 * Takes a share in both configs and refuses to be built without them, which lets the accessors
 * dereference unchecked.
 */
#include "Game/Input/Providers/InputConfigsForEcs.h"

#include <stdexcept>
#include <utility>

namespace Game::Input::Providers {

InputConfigsForEcs::InputConfigsForEcs(std::shared_ptr<const Configs::InputConfig> inputConfig,
                                       std::shared_ptr<const Configs::CreateJoystickConfig> joystickConfig)
    : _inputConfig(std::move(inputConfig)), _joystickConfig(std::move(joystickConfig)) {
    // Tests the members, as the parameters have been moved from and are null by now.
    if (!_inputConfig || !_joystickConfig)
        throw std::invalid_argument("InputConfigsForEcs: missing input configuration");
}

}  // namespace Game::Input::Providers
