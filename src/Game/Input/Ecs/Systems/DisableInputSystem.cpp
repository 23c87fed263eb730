/*
 * Applies disable requests by swapping EnableInput for DisableInput on the entities with Movement.
 * EnableInputSystem does the reverse, so if both kinds of request are waiting, the system that
 * runs later decides.
 */
#include "Game/Input/Ecs/Systems/DisableInputSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Input/Ecs/Components/DisableInput.h"
#include "Game/Input/Ecs/Components/DisableInputRequest.h"
#include "Game/Input/Ecs/Components/EnableInput.h"
#include "Game/Input/Ecs/Components/Movement.h"

namespace Game::Input::Ecs::Systems {

void DisableInputSystem::Run() {
    for (const ecs::Entity request : _aspect.DisableInputRequestIt) {
        for (const ecs::Entity input : _aspect.MovementIt) {
            if (_aspect.EnableInput.Has(input)) _aspect.EnableInput.Remove(input);
            // Ensure, because an earlier request may already have disabled this entity.
            _aspect.DisableInput.Ensure(input);
            auto& movement = _aspect.Movement.Get(input);
            // DeviceInputSystem writes only enabled entities, so from here on it would no longer
            // clear a leftover value.
            movement.Value = engine::Vector2::Zero();
            movement.HasTouch = false;
        }
        // Left in place, the request would be applied again on the next run.
        _aspect.DisableInputRequest.Remove(request);
    }
}

}  // namespace Game::Input::Ecs::Systems
