/*
 * Supplies the default config, whose prefab pairs the template's path with the function that
 * builds it.
 */
#include "Meta/ResourceAddingNotifications/Configs/ResourceAddingNotificationViewConfig.h"

#include "Meta/ResourceAddingNotifications/View/ResourceAddingNotificationViewTemplate.h"
#include "platform/engine/Prefab.h"

namespace Meta::ResourceAddingNotifications::Configs {

ResourceAddingNotificationViewConfig ResourceAddingNotificationViewConfig::Default() {
    ResourceAddingNotificationViewConfig config;
    // Build is passed as a function pointer and is not called here. Each Default call makes its
    // own prefab, which copies of that config share.
    config.prefab = std::make_shared<engine::Prefab>(View::ResourceAddingNotificationViewTemplate::Path,
                                                     &View::ResourceAddingNotificationViewTemplate::Build);
    return config;
}

}  // namespace Meta::ResourceAddingNotifications::Configs
