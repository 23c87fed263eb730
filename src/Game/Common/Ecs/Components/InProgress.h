/*
 * Defines an empty tag: it carries no data, only its presence.
 */
#pragma once

namespace Game::Common::Ecs::Components {

struct InProgress {};

}  // namespace Game::Common::Ecs::Components
