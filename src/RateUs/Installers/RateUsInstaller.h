#pragma once

#include "RateUs/Configs/RateUsConfig.h"
#include "platform/di/Installer.h"

#include <memory>

namespace RateUs::Installers {

/// The rate-us service, the store-page launcher and the config, one each for the application.
class RateUsInstaller : public di::Installer {
public:
    explicit RateUsInstaller(std::shared_ptr<Configs::RateUsConfig> config);
    void InstallBindings(di::Container& container) override;

private:
    std::shared_ptr<Configs::RateUsConfig> _config;
};

}  // namespace RateUs::Installers
