#pragma once

namespace engine {
class GameObject;
}

namespace Meta::Lobby::View {

/// The lobby window's template: the wallet, the feature buttons around the planet
/// of the next run, the gift button and Play.
class LobbyWindowTemplate {
public:
    static constexpr const char* Path = "windows/lobby_window";

    static void Register();
    static void Build(engine::GameObject& root);
};

}  // namespace Meta::Lobby::View
