#pragma once

#include "packages/ads/Configs/AdsModuleConfig.h"
#include "platform/di/Installer.h"

#include <memory>

namespace Infrastructure::Installers {

/// The ads for the whole application: configuration, mediation adapter, units, loaders,
/// presenters, show rules, the ads service under the game's decorator, and the ad
/// statistics events. Nothing here starts them: the consent step does.
class AdsServiceInstaller : public di::Installer {
public:
    /// The shipped configuration ("configs/AdsModuleConfig") unless another is given.
    explicit AdsServiceInstaller(std::shared_ptr<::Ads::Configs::AdsModuleConfig> config = nullptr);
    void InstallBindings(di::Container& container) override;

private:
    std::shared_ptr<::Ads::Configs::AdsModuleConfig> _config;
};

}  // namespace Infrastructure::Installers
