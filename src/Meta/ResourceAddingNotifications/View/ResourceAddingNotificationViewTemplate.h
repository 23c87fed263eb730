#pragma once

namespace engine {
class GameObject;
}

namespace Meta::ResourceAddingNotifications::View {

/// Builds the notification: a resource icon with its amount beside it.
class ResourceAddingNotificationViewTemplate {
public:
    static constexpr const char* Path = "prefabs/resource_adding_notification";

    static void Build(engine::GameObject& root);
};

}  // namespace Meta::ResourceAddingNotifications::View
