#pragma once

#include "platform/di/Installer.h"

#include <memory>

namespace Meta::Shop::Configs {
class ShopConfig;
}

namespace Meta::Shop::Installers {

/// The shop window's services and configuration, and its place among the lobby's windows.
class ShopInstaller final : public di::Installer {
public:
    /// The authored configuration when none is given.
    explicit ShopInstaller(std::shared_ptr<Configs::ShopConfig> config = nullptr);
    void InstallBindings(di::Container& container) override;

private:
    std::shared_ptr<Configs::ShopConfig> _config;
};

}  // namespace Meta::Shop::Installers
