#pragma once

namespace Game::Blocks::View {
class IDamageable;
}  // namespace Game::Blocks::View

namespace Game::Damage::Ecs::Components {

// Points at the block part behind the entity (not owned), set by code and never authored.
struct DamageableComponent {
    Game::Blocks::View::IDamageable* Damageable = nullptr;
};

}  // namespace Game::Damage::Ecs::Components
