/*
 * Creates the entity that the other input systems work on; it needs EnableInput from the start,
 * because DeviceInputSystem skips entities without it.
 */
#include "Game/Input/Ecs/Systems/SetupInputSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Input/Ecs/Components/EnableInput.h"
#include "Game/Input/Ecs/Components/Movement.h"

namespace Game::Input::Ecs::Systems {

void SetupInputSystem::Init() {
    const ecs::Entity input = _aspect.Movement.NewEntity();
    _aspect.EnableInput.Add(input);
}

}  // namespace Game::Input::Ecs::Systems
