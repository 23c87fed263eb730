#pragma once

namespace engine {
class GameObject;
}

namespace Meta::Talents::View {

/// The talents popup built in code: the scrolled board, the exit button and the info panel.
class TalentsWindowTemplate {
public:
    static constexpr const char* Path = "windows/talents_window";

    static void Register();
    static void Build(engine::GameObject& root);
};

}  // namespace Meta::Talents::View
