#pragma once

namespace engine {
class GameObject;
}

namespace Game::ResultScreen::View {

/// The result screen's templates: the popup and its two kinds of line.
class ResultScreenWindowTemplate {
public:
    static constexpr const char* Path = "windows/result_screen_window";
    static constexpr const char* ResourceLinePath = "prefabs/result_screen_resource_view";
    static constexpr const char* RewardLinePath = "prefabs/result_screen_reward_view";

    static void Register();
    static void Build(engine::GameObject& root);
    static void BuildResourceLine(engine::GameObject& root);
    static void BuildRewardLine(engine::GameObject& root);
};

}  // namespace Game::ResultScreen::View
