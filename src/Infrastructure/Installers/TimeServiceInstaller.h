#pragma once

#include "platform/di/Installer.h"

namespace Infrastructure::Installers {

/// The trusted clock and the persistent timers, for every scene.
class TimeServiceInstaller : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Infrastructure::Installers
