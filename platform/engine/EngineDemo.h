#pragma once

#include <string>

namespace engine {

/// The engine's own test scene: a few generated sprites, a rotated textured quad, a
/// line of text and a particle fountain, seen by an orthographic camera.
class EngineDemo {
public:
    static constexpr const char* SceneName = "EngineDemo";
    /// Registers the scene under SceneName (build index -1: not part of the game's flow).
    static void Register();
};

}  // namespace engine
