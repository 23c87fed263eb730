/*
 * Marks a block that DestroyBlockSystem kills and then deletes.
 */
#pragma once

namespace Game::Damage::Ecs::Components {

struct DestroyBlockRequest {};

}  // namespace Game::Damage::Ecs::Components
