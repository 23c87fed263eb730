#pragma once

namespace engine {
class GameObject;
}

namespace Meta::Lobby::View {

/// The lobby window's template: a starfield backdrop, the game's title, the planet
/// of the next run and the Play button.
class LobbyWindowTemplate {
public:
    static constexpr const char* Path = "windows/lobby_window";

    static void Register();
    static void Build(engine::GameObject& root);
};

}  // namespace Meta::Lobby::View
