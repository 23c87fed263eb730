/*
 * Builds the default tuning: a prefab made from the notification template's path and build
 * function, with the delay left at the struct's 0.3 seconds.
 */
#include "Meta/IdleResourceMining/Configs/IdleResourceMiningGlobalMapConfig.h"

#include "Meta/IdleResourceMining/View/IdleResourceMiningResultNotificationViewTemplate.h"
#include "platform/engine/Prefab.h"

namespace Meta::IdleResourceMining::Configs {

IdleResourceMiningGlobalMapConfig IdleResourceMiningGlobalMapConfig::Default() {
    IdleResourceMiningGlobalMapConfig config;
    // Held by shared pointer, so copies of the config refer to the same prefab.
    config.notificationViewPrefab =
        std::make_shared<engine::Prefab>(View::IdleResourceMiningResultNotificationViewTemplate::Path,
                                         &View::IdleResourceMiningResultNotificationViewTemplate::Build);
    return config;
}

}  // namespace Meta::IdleResourceMining::Configs
