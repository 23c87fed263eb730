/*
 * Declares the installer that carries the mothership config from its creator to the container.
 */
#pragma once

#include "Meta/MotherShip/Configs/MotherShipServiceConfig.h"
#include "platform/di/Installer.h"

#include <memory>

namespace Meta::MotherShip::Installers {

/// The map's mothership service and its config.
class MotherShipInstaller : public di::Installer {
public:
    // Null is accepted at this point; InstallBindings is what throws for it.
    explicit MotherShipInstaller(std::shared_ptr<Configs::MotherShipServiceConfig> serviceConfig)
        : _serviceConfig(std::move(serviceConfig)) {}
    void InstallBindings(di::Container& container) override;

private:
    // Shared with the container once bound, so both refer to the same config object.
    std::shared_ptr<Configs::MotherShipServiceConfig> _serviceConfig;
};

}  // namespace Meta::MotherShip::Installers
