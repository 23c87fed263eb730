/*
 * Empty one-shot request; EnableInputSystem applies it to the input entities and then removes it.
 */
#pragma once

namespace Game::Input::Ecs::Components {

struct EnableInputRequest {};

}  // namespace Game::Input::Ecs::Components
