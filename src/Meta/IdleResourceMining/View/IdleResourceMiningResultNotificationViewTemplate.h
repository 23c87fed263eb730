#pragma once

namespace engine {
class GameObject;
}

namespace Meta::IdleResourceMining::View {

/// Builds the mining notification: an item icon with its amount beside it.
class IdleResourceMiningResultNotificationViewTemplate {
public:
    static constexpr const char* Path = "prefabs/idle_mining_result_notification";

    static void Build(engine::GameObject& root);
};

}  // namespace Meta::IdleResourceMining::View
