#pragma once

namespace engine {
class GameObject;
}

namespace Meta::Trophies::View {

/// The trophy window's card built in code: the trophy's picture, id, reward and button.
class TrophyCardTemplate {
public:
    static constexpr const char* Path = "windows/trophy_card";
    static constexpr float Width = 880.f;
    static constexpr float Height = 170.f;

    static void Build(engine::GameObject& root);
};

}  // namespace Meta::Trophies::View
