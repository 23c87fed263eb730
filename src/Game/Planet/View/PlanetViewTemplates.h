#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace Game::Planet::View {

/// The view templates a planet is made of: the pooled block and the core.
class PlanetViewTemplates {
public:
    static constexpr const char* BlockPath = "prefabs/block_part";
    static constexpr const char* CorePath = "prefabs/core_part";

    /// Registers both templates under their resource paths.
    static void Register();
    /// A block view: the part on the root, its damage view on a child, the sprite below.
    static void BuildBlock(engine::GameObject& root);
    static void BuildCore(engine::GameObject& root);
};

}  // namespace Game::Planet::View
