#pragma once

namespace engine {
class GameObject;
}

namespace Infrastructure::SceneTransition {

/// The overlay's template: an overlay canvas above everything with a shade whose hole
/// (the iris image) closes over the screen, and the ship in the middle.
class SceneTransitionPanel {
public:
    static constexpr const char* ResourcePath = "ui/scene_transition";
    static constexpr int SortingOrder = 1000;

    static void Build(engine::GameObject& root);
};

}  // namespace Infrastructure::SceneTransition
