#pragma once

#include "Meta/LockButton/Configs/LockButtonNotificationConfig.h"
#include "Meta/LockButton/Configs/LockButtonPresentationConfig.h"
#include "platform/di/Installer.h"

#include <memory>

namespace Meta::LockButton::Installers {

/// The two lock-button assets, where the feature buttons are and the service that presents
/// unlocked features.
class LockButtonInstaller : public di::Installer {
public:
    /// With the game's assets.
    LockButtonInstaller();
    LockButtonInstaller(std::shared_ptr<Configs::LockButtonPresentationConfig> presentationConfig,
                        std::shared_ptr<Configs::LockButtonNotificationConfig> notificationConfig);

    void InstallBindings(di::Container& container) override;

private:
    std::shared_ptr<Configs::LockButtonPresentationConfig> lockButtonPresentationConfig;
    std::shared_ptr<Configs::LockButtonNotificationConfig> lockButtonNotificationConfig;
};

}  // namespace Meta::LockButton::Installers
