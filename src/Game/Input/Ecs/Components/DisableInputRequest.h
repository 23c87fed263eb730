/*
 * Empty one-shot request; DisableInputSystem applies it to the input entities and then removes it.
 */
#pragma once

namespace Game::Input::Ecs::Components {

struct DisableInputRequest {};

}  // namespace Game::Input::Ecs::Components
