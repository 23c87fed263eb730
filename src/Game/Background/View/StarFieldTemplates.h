#pragma once

namespace engine {
class GameObject;
}

namespace Game::Background::View {

/// The run's star field: one star template and the field object of the run scene.
class StarFieldTemplates {
public:
    static constexpr const char* StarPath = "prefabs/star";
    static constexpr const char* StarSprite = "background/star";

    static void Register();
    static void BuildStar(engine::GameObject& root);
    /// Adds the star field to the scene being built.
    static void CreateStarField();
};

}  // namespace Game::Background::View
