/*
 * Empty tag for an input entity that is switched off; DisableInputSystem adds it and
 * EnableInputSystem removes it.
 */
#pragma once

namespace Game::Input::Ecs::Components {

struct DisableInput {};

}  // namespace Game::Input::Ecs::Components
