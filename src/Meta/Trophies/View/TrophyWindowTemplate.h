#pragma once

namespace engine {
class GameObject;
}

namespace Meta::Trophies::View {

/// The trophy window built in code: the rank, the experience meter and the card column.
class TrophyWindowTemplate {
public:
    static constexpr const char* Path = "windows/trophy_window";

    static void Register();
    static void Build(engine::GameObject& root);
};

}  // namespace Meta::Trophies::View
