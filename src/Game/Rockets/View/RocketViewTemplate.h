#pragma once

namespace engine {
class GameObject;
}

namespace Game::Rockets::View {

/// The rocket's template: the view on the root, the scale transform with the picture,
/// the damage view and the exhaust trail. The body and its collider belong to the run's
/// physics world, which the pool hands to each copy.
class RocketViewTemplate {
public:
    static constexpr const char* Path = "prefabs/rocket";

    /// Registers the template at Path.
    static void Register();
    static void Build(engine::GameObject& root);
};

}  // namespace Game::Rockets::View
