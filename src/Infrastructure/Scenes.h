#pragma once

namespace Infrastructure {

/// The game's scenes by name and build index.
struct Scenes {
    static constexpr const char* Loading = "Loading";
    static constexpr int LoadingIndex = 0;
    static constexpr const char* Lobby = "Lobby";
    static constexpr int LobbyIndex = 1;
    static constexpr const char* Game = "Game";
    static constexpr int GameIndex = 2;
};

}  // namespace Infrastructure
