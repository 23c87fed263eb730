#pragma once

#include "platform/di/Installer.h"

namespace Ads::Installers {

/// The ad statistics events, each with its payload bound for it alone, then AdsAnalytics.
class AdsAnalyticsInstaller : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Ads::Installers
