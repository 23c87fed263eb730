#pragma once

namespace engine {
class GameObject;
}

namespace Meta::RewardsClaim::View {

/// The reward claim popup: a dimmed background that closes it, a title, the cards and a button.
class RewardClaimWindowTemplate {
public:
    static constexpr const char* Path = "windows/reward_claim_window";

    static void Register();
    static void Build(engine::GameObject& root);
};

}  // namespace Meta::RewardsClaim::View
