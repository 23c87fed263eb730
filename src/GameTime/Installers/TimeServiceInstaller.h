#pragma once

#include "platform/di/Installer.h"

namespace GameTime::Installers {

/// Application-wide clock and persistent timers: TimeService as itself, then
/// TimerService under its interfaces and itself (so it gets the per-frame tick), both
/// created when the container starts. Needs the save container (DataContainer) bound;
/// install it after the profile's installer, so the profile registers its saved records
/// (and so their files) in its own order before TimerService asks for TimersSaveData.
class TimeServiceInstaller : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameTime::Installers
