/*
 * Defines an empty tag: it carries no data, only its presence.
 */
#pragma once

namespace Game::Common::Ecs::Components {

struct Complete {};

}  // namespace Game::Common::Ecs::Components
