#pragma once

namespace Meta::RewardsClaim {

/// A scene with the reward claim popup over five freshly rolled module cards, to look at.
class RewardClaimDemo {
public:
    static constexpr const char* SceneName = "RewardClaimDemo";
    static void Register();
};

}  // namespace Meta::RewardsClaim
