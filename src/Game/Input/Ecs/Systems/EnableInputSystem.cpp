/*
 * Applies enable requests by swapping DisableInput for EnableInput on the entities with Movement,
 * after which DeviceInputSystem writes to them again. Movement itself is left alone, since
 * DisableInputSystem has already put its value at rest.
 */
#include "Game/Input/Ecs/Systems/EnableInputSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Input/Ecs/Components/DisableInput.h"
#include "Game/Input/Ecs/Components/EnableInput.h"
#include "Game/Input/Ecs/Components/EnableInputRequest.h"

namespace Game::Input::Ecs::Systems {

void EnableInputSystem::Run() {
    for (const ecs::Entity request : _aspect.EnableInputRequestIt) {
        for (const ecs::Entity input : _aspect.MovementIt) {
            if (_aspect.DisableInput.Has(input)) _aspect.DisableInput.Remove(input);
            _aspect.EnableInput.Ensure(input);
        }
        // Consumes the request; otherwise it would undo a later disable.
        _aspect.EnableInputRequest.Remove(request);
    }
}

}  // namespace Game::Input::Ecs::Systems
