#pragma once

#include "platform/di/Installer.h"

namespace Analytics::Installers {

/// The game's statistics: events go through IGameAnalytics to the analytics service.
/// Until the vendor services land, the service records the events in order.
class GameAnalyticsInstaller : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Analytics::Installers
