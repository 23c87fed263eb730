#pragma once

namespace engine {
class GameObject;
}

namespace Game::Orbs::View {

/// The orb's template: the view on the root, the rotation root with the damage view,
/// the scale transform and the spinning picture under it. The body and its collider
/// belong to the run's physics world, which the pool hands to each copy.
class OrbViewTemplate {
public:
    static constexpr const char* Path = "prefabs/orb";

    /// Registers the template at Path.
    static void Register();
    static void Build(engine::GameObject& root);
};

}  // namespace Game::Orbs::View
