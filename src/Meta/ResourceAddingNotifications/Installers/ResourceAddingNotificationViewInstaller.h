#pragma once

#include "platform/di/Installer.h"

#include <memory>

namespace Meta::ResourceAddingNotifications::Configs {
struct ResourceAddingNotificationViewConfig;
}

namespace Meta::ResourceAddingNotifications::Installers {

/// The notifications of resources added on the global map: the template, the pool of
/// views, the factory that warms it and the service. Needs the global map's service.
class ResourceAddingNotificationViewInstaller : public di::Installer {
public:
    /// The built-in template.
    ResourceAddingNotificationViewInstaller();
    explicit ResourceAddingNotificationViewInstaller(
        std::shared_ptr<Configs::ResourceAddingNotificationViewConfig> config);

    void InstallBindings(di::Container& container) override;

    std::shared_ptr<Configs::ResourceAddingNotificationViewConfig> config;
};

}  // namespace Meta::ResourceAddingNotifications::Installers
