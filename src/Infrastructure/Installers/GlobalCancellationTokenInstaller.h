#pragma once

#include "platform/di/Installer.h"

namespace Infrastructure::Installers {

/// One PoolsCancellationService per container it is installed in, for that container's
/// own pools: a scene's service must not end the application's pools' warm-ups.
class GlobalCancellationTokenInstaller : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Infrastructure::Installers
