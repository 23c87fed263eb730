/*
 * Empty tag for an input entity that is switched on; the counterpart of DisableInput.
 */
#pragma once

namespace Game::Input::Ecs::Components {

struct EnableInput {};

}  // namespace Game::Input::Ecs::Components
