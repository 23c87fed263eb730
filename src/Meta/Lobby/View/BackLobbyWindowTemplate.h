#pragma once

namespace engine {
class GameObject;
}

namespace Meta::Lobby::View {

/// The popup under an open feature window: a dim backdrop over the lobby.
class BackLobbyWindowTemplate {
public:
    static constexpr const char* Path = "popups/back_lobby_popup";

    static void Register();
    static void Build(engine::GameObject& root);
};

}  // namespace Meta::Lobby::View
