#pragma once

namespace Meta::Asteroids {

/// A scene with the asteroid window over a sample load, to look at.
class AsteroidWindowDemo {
public:
    static constexpr const char* SceneName = "AsteroidWindowDemo";
    static void Register();
};

}  // namespace Meta::Asteroids
