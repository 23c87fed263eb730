#pragma once

namespace Game::FX {

/// A scene that replays every authored effect kind in a grid, named, to look at them
/// (`--demo vfx`).
class VfxDemo {
public:
    static constexpr const char* SceneName = "VfxDemo";
    /// Registers the scene under SceneName (build index -1: not part of the game's flow).
    static void Register();
};

}  // namespace Game::FX
