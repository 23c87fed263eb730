#pragma once

#include "platform/di/Installer.h"

namespace Loading::Installers {

/// Application-wide stand-ins for what the loading screen calls of consent, haptics and
/// the block pools, until their own installers bind the real services.
class LoadingServicesInstaller : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Loading::Installers
