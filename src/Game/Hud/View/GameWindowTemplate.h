#pragma once

namespace engine {
class GameObject;
}

namespace Game::Hud::View {

/// The HUD window's template: a pause button in the top-right corner and a hidden
/// pause panel with resume and lobby buttons over a dimmed run.
class GameWindowTemplate {
public:
    static constexpr const char* Path = "windows/game_window";

    static void Register();
    static void Build(engine::GameObject& root);
};

}  // namespace Game::Hud::View
