#pragma once

namespace engine {
class GameObject;
}

namespace Game::FlyCoins::View {

/// The flying icon's template: an image that never takes a touch.
class FlyResourceViewTemplate {
public:
    static constexpr const char* Path = "prefabs/fly_resource";

    static void Register();
    static void Build(engine::GameObject& root);
};

}  // namespace Game::FlyCoins::View
