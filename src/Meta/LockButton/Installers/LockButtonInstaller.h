#pragma once

#include "platform/di/Installer.h"

namespace Meta::LockButton::Installers {

/// Where the feature buttons are and the service that presents unlocked features.
class LockButtonInstaller : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Meta::LockButton::Installers
