#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace Game::Blocks::View {

/// What may hit a block, tested in this order: the ship's drill, an orb, a rocket, a
/// laser ray. The first one an object carries decides.
class BlockHitters {
public:
    enum class Kind { None, Drill, Orb, Rocket, LaserRay };
    static Kind KindOf(const engine::GameObject& object);
};

}  // namespace Game::Blocks::View
