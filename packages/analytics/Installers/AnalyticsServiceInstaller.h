#pragma once

#include "packages/analytics/Configs/AnalyticsConfig.h"
#include "platform/di/Installer.h"

#include <memory>

namespace Analytics::Installers {

/// The statistics service and its networks (statistics SDK, then social SDK). The SDKs
/// and the IAnalyticsDataProvider are bound by the application.
class AnalyticsServiceInstaller : public di::Installer {
public:
    explicit AnalyticsServiceInstaller(std::shared_ptr<Configs::AnalyticsConfig> analyticsConfig);
    void InstallBindings(di::Container& container) override;

private:
    std::shared_ptr<Configs::AnalyticsConfig> _analyticsConfig;
};

}  // namespace Analytics::Installers
