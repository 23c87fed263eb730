#pragma once

namespace Game::Blocks::View {
class IHealthOwner;
}  // namespace Game::Blocks::View

namespace Game::Health::Ecs::Components {

// Points at the block part behind the entity (not owned), set by code and never authored.
struct HealthOwner {
    Game::Blocks::View::IHealthOwner* Owner = nullptr;
};

}  // namespace Game::Health::Ecs::Components
