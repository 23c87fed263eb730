#pragma once

#include "platform/di/Installer.h"

namespace GameTime::Installers {

/// Application-wide clock and persistent timers: TimeService as itself, then
/// TimerService under its interfaces and itself (so it gets the per-frame tick), both
/// created when the container starts. Needs the save container (DataContainer) bound.
class TimeServiceInstaller : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameTime::Installers
