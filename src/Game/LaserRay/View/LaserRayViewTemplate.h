#pragma once

namespace engine {
class GameObject;
}

namespace Game::LaserRay::View {

/// The laser ray's template: the view on the root, the moving root with the damage
/// collider and the beam, the charge glow and the growing charge ball. The body and
/// its collider are not made here: they belong to the run's physics world, which the
/// pool hands to each copy.
class LaserRayViewTemplate {
public:
    static constexpr const char* Path = "prefabs/laser_ray";

    /// Registers the template at Path.
    static void Register();
    static void Build(engine::GameObject& root);
};

}  // namespace Game::LaserRay::View
