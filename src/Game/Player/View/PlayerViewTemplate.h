#pragma once

namespace engine {
class GameObject;
}

namespace Game::Player::View {

/// The ship's template, built from the sprite descriptions in "sprites/ship": hull by
/// drone level, the drill looks ("base" 0, "gold" 1) with their animation and glow,
/// the trail look ("base" 0), the attachment points and the idle hover (off).
/// The body is not made here: physics bodies belong to the run's physics world,
/// which the ship's creation hands to `rb`.
class PlayerViewTemplate {
public:
    static constexpr const char* Path = "prefabs/ship";

    /// Registers the template at Path.
    static void Register();
    static void Build(engine::GameObject& root);
};

}  // namespace Game::Player::View
