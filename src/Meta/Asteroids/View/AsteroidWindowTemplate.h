#pragma once

namespace engine {
class GameObject;
}

namespace Meta::Asteroids::View {

/// The asteroid window, built in code: the load's slots, three claim buttons and a close button.
class AsteroidWindowTemplate {
public:
    static constexpr const char* Path = "windows/asteroid_window";
    static constexpr int SlotsCount = 6;

    static void Register();
    static void Build(engine::GameObject& root);
};

}  // namespace Meta::Asteroids::View
