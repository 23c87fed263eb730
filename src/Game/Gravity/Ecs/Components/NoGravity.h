/*
 * Empty marker component: it has no data, so only its presence counts.
 */
#pragma once

namespace Game::Gravity::Ecs::Components {

struct NoGravity {};

}  // namespace Game::Gravity::Ecs::Components
