#pragma once

namespace engine {
class GameObject;
}

namespace Meta::Asteroids::View {

/// The asteroid's part of the global map: spawn points around the map's centre, the
/// asteroid (tappable on the map's element layer, hidden until one spawns) and its
/// break-up burst.
class AsteroidGlobalMapTemplate {
public:
    static constexpr const char* Path = "prefabs/global_map/asteroid_global_map_controller";

    static void Register();
    static void Build(engine::GameObject& root);
};

}  // namespace Meta::Asteroids::View
