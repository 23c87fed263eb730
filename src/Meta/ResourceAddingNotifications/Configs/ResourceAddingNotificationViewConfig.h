#pragma once

#include <memory>

namespace engine {
class Prefab;
}

namespace Meta::ResourceAddingNotifications::Configs {

/// The template the notification pool copies.
struct ResourceAddingNotificationViewConfig {
    std::shared_ptr<engine::Prefab> prefab;

    /// The built-in notification template.
    static ResourceAddingNotificationViewConfig Default();
};

}  // namespace Meta::ResourceAddingNotifications::Configs
