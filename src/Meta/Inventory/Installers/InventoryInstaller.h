#pragma once

#include "Meta/Inventory/Configs/InventoryViewConfig.h"
#include "platform/di/Installer.h"

#include <memory>

namespace Meta::Inventory::Installers {

/// The inventory's tutorial transmitter, its view configuration and its lobby entry.
class InventoryInstaller : public di::Installer {
public:
    /// The authored view configuration.
    InventoryInstaller();
    explicit InventoryInstaller(std::shared_ptr<Configs::InventoryViewConfig> config);

    void InstallBindings(di::Container& container) override;

private:
    std::shared_ptr<Configs::InventoryViewConfig> _config;
};

}  // namespace Meta::Inventory::Installers
