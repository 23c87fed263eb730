#pragma once

#include "platform/di/Installer.h"

namespace Analytics::Installers {

/// The game's statistics: events go through IGameAnalytics and the event commands to
/// the statistics service, whose networks run on the stand-in SDKs of platform/sdk.
class GameAnalyticsInstaller : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Analytics::Installers
